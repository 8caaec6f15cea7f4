/*
 * Builds whole frames from header, menu, footer, banner and status popup, lets their animations
 * run and saves pictures of the result. The tests also check what a program can judge: that the
 * file was written, that parts stand at their positions, and that single pixels have the expected
 * colour. The player's data is set before a frame is created, and pixels are read after a picture
 * has been taken.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FrameTestSupport.h"
#include "ui/Banner.h"
#include "ui/CSPopup.h"
#include "support/RenderShots.h"
#include "frame/Footer.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"
#include "frame/HomeMenu.h"

using frametest::kNow;

namespace {

// Draws the frame as a screen carries it and saves the last frame under the build's screenshot
// folder, for a person to look at.
class FrameRenderTest : public frametest::FrameTest {
protected:
    // The plain colour goes into the scene first and so lies under everything added later. Its
    // value (118, 150, 122) is what the pixel checks measure against.
    void SetUp() override {
        FrameTest::SetUp();
        // A screen's own background under the frame.
        scene->addChild(engine::ColorLayer::create({118, 150, 122, 255}));
        setFriendRequests({1, 1, 1});
        setPlayer(12345, 987654, 250, 30, "アリス");
        setStatus(24, 30, kNow - 100, 0, 12, 3400);
        qfn::Device::setBatteryLevel(0.5f);
    }

    std::string shoot(const std::string& name) { return shots.shoot(frames, "frame", name); }
    // The tests call this after shoot on the same RenderShots object; keep that order when adding
    // a check.
    engine::Color4 pixelAt(const engine::Vec2& point) const { return shots.pixelAt(point); }

    support::RenderShots shots;
};

TEST_F(FrameRenderTest, AHeaderWithTheOpenMenuAndItsFooter) {
    HeaderEx* frame = HeaderEx::create(Header::kHeadingCharacter, HeaderEx::kMenuTypeDimAndFooter, true);
    ASSERT_NE(frame, nullptr);
    scene->addChild(frame);
    frames.stepSeconds(0.5f);
    HomeMenu* menu = frame->getHomeMenu();
    // The point lies on the menu button in the upper right corner of the screen.
    touches.tap(540, 303);
    ASSERT_TRUE(menu->isOpen());
    frames.stepSeconds(0.6f);
    const std::string path = shoot("header_menu_open");
    EXPECT_TRUE(std::filesystem::exists(path));

    // The screen is dimmed behind the panel; the footer stands along the bottom.
    const engine::Color4 dimmed = pixelAt({200, 160});
    // The background's green is 150, so a value under 60 shows that the dimming layer covers this
    // spot and that the panel leaves it free.
    EXPECT_LT(dimmed.g, 60);
    ASSERT_NE(menu->footer(), nullptr);
    EXPECT_EQ(menu->footer()->position(), engine::Vec2(0, 0));
    EXPECT_EQ(menu->panel()->position(), engine::Vec2(0, 0));
}

TEST_F(FrameRenderTest, TheHomeFrameWithTheLevelGaugeABannerStripAndTheStatusPopup) {
    // This replaces the status from SetUp: 31 of 30 points is one above the maximum, and level 9
    // leaves the footer's land button locked. The experience of 2200 lies between the table's
    // entries of 2000 and 2500, so the level gauge is partly filled.
    setStatus(31, 30, kNow, 0, 9, 2200);
    setExpTable({{9, 2000}, {10, 2500}, {11, 3000}});
    HeaderEx* frame = HeaderEx::create(Header::kHeadingLevelGauge, HeaderEx::kMenuTypeDim, true);
    ASSERT_NE(frame, nullptr);
    scene->addChild(frame);
    // This menu type only dims the screen, so the scene gets its footer separately, with the home
    // button active.
    Footer* footer = Footer::create(Footer::kTypeHome);
    ASSERT_NE(footer, nullptr);
    scene->addChild(footer);
    Banner* banner = Banner::create(300, 100,
                                    R"([{"image_file": "banner_01.png", "on_touch": 2, "on_touch_data": 0},
                                        {"image_file": "banner_02.png", "on_touch": 1, "on_touch_data": 0},
                                        {"image_file": "banner_03.png", "on_touch": 3, "on_touch_data": 5}])");
    ASSERT_NE(banner, nullptr);
    // 134 is (568 - 300) / 2, which centres the strip: it covers x from 134 to 434 and y from 150
    // to 250.
    banner->setPosition(134, 150);
    scene->addChild(banner);
    // Half way through the first slide: two pictures share the strip, clipped at its edges.
    frames.stepSeconds(3.05f + 0.15f);
    const std::string path = shoot("home_frame_banner");
    EXPECT_TRUE(std::filesystem::exists(path));
    // x = 120 is 14 units left of the strip at half its height, where a sliding picture would show
    // if it were not clipped.
    EXPECT_EQ(pixelAt({120, 200}), engine::Color4(118, 150, 122, 255)) << "nothing of the strip outside it";

    frame->getHeader()->openPlayerStatusInfoPopup();
    // The popup needs this time to finish opening; isOpen is asked only afterwards.
    frames.stepSeconds(0.8f);
    ASSERT_TRUE(frame->getHeader()->statusPopup()->isOpen());
    EXPECT_TRUE(std::filesystem::exists(shoot("status_popup")));
}

}  // namespace
