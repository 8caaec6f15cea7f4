#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Sprite.h"
#include "engine/TouchListener.h"
#include "ui/Banner.h"
#include "UiFixture.h"

using engine::Vec2;

namespace {

const char* const kThree =
    R"([{"image_file": "banner_01.png", "on_touch": 1, "on_touch_data": 0},
        {"image_file": "banner_02.png", "on_touch": 2, "on_touch_data": 0},
        {"image_file": "banner_03.png", "on_touch": 3, "on_touch_data": 17}])";

// A strip of 240 x 80 at (100, 100): pictures of the same size, so each stands at a multiple of
// 240 in the strip.
class BannerTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* behind = engine::TouchListener::create();
        behind->setBeganHandler([this](engine::Touch*, engine::Event*) {
            ++behindTouches;
            return true;
        });
        engine::Director::shared().eventDispatcher().addFixedListener(behind, 10);
    }

    Banner* addBanner(const std::string& json) {
        Banner* banner = Banner::create(240, 80, json);
        EXPECT_NE(banner, nullptr);
        if (!banner) return nullptr;
        banner->setPosition(100, 100);
        banner->_tapCallback = [this](Banner*, engine::Sprite* picture) {
            const Banner::BannerINI* row = Banner::rowOf(picture);
            tapped.push_back(row ? row->getImageFile() + ":" + std::to_string(row->getOnTouch()) + ":" +
                                       std::to_string(row->getOnTouchData())
                                 : "?");
        };
        scene->addChild(banner);
        return banner;
    }
    // The picture standing in the view, by its image.
    static std::string inView(Banner* banner) {
        for (engine::Sprite* picture : banner->pictures()) {
            if (std::abs(picture->positionX() - 120) < 0.01f) return Banner::rowOf(picture)->getImageFile();
        }
        return "<between pictures>";
    }

    std::vector<std::string> tapped;
    int behindTouches = 0;
};

TEST_F(BannerTest, RowsThatAreNotAnArrayOfCompleteRowsAreRefused) {
    EXPECT_EQ(Banner::create(240, 80, "[{"), nullptr);
    EXPECT_EQ(Banner::create(240, 80, ""), nullptr);
    EXPECT_EQ(Banner::create(240, 80, R"({"image_file": "banner_01.png"})"), nullptr);
    Banner* banner = Banner::create(240, 80, R"([
        {"image_file": "banner_01.png", "on_touch": 1, "on_touch_data": 0},
        {"image_file": "banner_02.png", "on_touch": 1},
        {"image_file": "banner_02.png", "on_touch": "1", "on_touch_data": 0},
        {"image_file": "../../other/public_key.der", "on_touch": 1, "on_touch_data": 0},
        {"image_file": "/etc/passwd", "on_touch": 1, "on_touch_data": 0},
        7,
        {"image_file": "banner_03.png", "on_touch": 3, "on_touch_data": 9}])");
    ASSERT_NE(banner, nullptr);
    ASSERT_EQ(banner->pictures().size(), 2u) << "incomplete rows and paths out of the folder are left out";
    EXPECT_EQ(Banner::rowOf(banner->pictures()[1])->getOnTouchData(), 9);
    EXPECT_FLOAT_EQ(banner->pictures()[1]->positionX(), 120 + 240);
}

TEST_F(BannerTest, PicturesCoverTheStrip) {
    Banner* banner = Banner::create(120, 60, kThree);
    ASSERT_NE(banner, nullptr);
    // 240 x 80 pictures in a 120 x 60 strip: the larger ratio, 0.75, so that both sides cover it.
    EXPECT_FLOAT_EQ(banner->pictures()[0]->scale(), 0.75f);
}

TEST_F(BannerTest, ThreePicturesAdvanceEveryThreeSecondsAndWrapAround) {
    Banner* banner = addBanner(kThree);
    EXPECT_EQ(inView(banner), "banner_01.png");
    frames.stepSeconds(3.4f);
    EXPECT_EQ(inView(banner), "banner_02.png");
    frames.stepSeconds(3.0f);
    EXPECT_EQ(inView(banner), "banner_03.png");
    frames.stepSeconds(3.0f);
    EXPECT_EQ(inView(banner), "banner_01.png");
    // The one before waits on the left, the next on the right.
    EXPECT_EQ(Banner::rowOf(banner->pictures().front())->getImageFile(), "banner_03.png");
    EXPECT_FLOAT_EQ(banner->pictures().front()->positionX(), 120 - 240);
    EXPECT_EQ(Banner::rowOf(banner->pictures().back())->getImageFile(), "banner_02.png");
    EXPECT_FLOAT_EQ(banner->pictures().back()->positionX(), 120 + 240);

    banner->_autoAdvance = false;
    frames.stepSeconds(3.4f);
    EXPECT_EQ(inView(banner), "banner_01.png");
}

TEST_F(BannerTest, TouchesAreIgnoredDuringASlide) {
    Banner* banner = addBanner(kThree);
    frames.stepSeconds(3.1f);
    ASSERT_NE(inView(banner), "banner_01.png") << "sliding";
    touches.tap(220, 140);
    EXPECT_TRUE(tapped.empty());
    EXPECT_EQ(behindTouches, 1);
    frames.stepSeconds(0.3f);
    touches.tap(220, 140);
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0], "banner_02.png:2:0");
}

TEST_F(BannerTest, OnePictureNeverMovesButReportsATap) {
    Banner* banner = addBanner(R"([{"image_file": "banner_03.png", "on_touch": 3, "on_touch_data": 17}])");
    frames.stepSeconds(7.0f);
    EXPECT_EQ(inView(banner), "banner_03.png");
    touches.drag({200, 140}, {60, 140});
    frames.stepSeconds(0.3f);
    EXPECT_EQ(inView(banner), "banner_03.png");
    EXPECT_TRUE(tapped.empty()) << "a drag is no tap";
    touches.tap(200, 140);
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0], "banner_03.png:3:17");
    touches.tap(50, 140);
    EXPECT_EQ(tapped.size(), 1u) << "outside the strip";
    EXPECT_EQ(behindTouches, 1);
}

TEST_F(BannerTest, ADragUnderHalfAPictureSnapsBackAndOverHalfGoesToTheNext) {
    Banner* banner = addBanner(kThree);
    touches.drag({300, 140}, {200, 140});
    frames.stepSeconds(0.25f);
    EXPECT_EQ(inView(banner), "banner_01.png");
    touches.drag({300, 140}, {150, 140});
    frames.stepSeconds(0.25f);
    EXPECT_EQ(inView(banner), "banner_02.png");
    // To the right, the last picture comes round in front of the first.
    touches.drag({150, 140}, {300, 140});
    frames.stepSeconds(0.25f);
    EXPECT_EQ(inView(banner), "banner_01.png");
    touches.drag({150, 140}, {300, 140});
    frames.stepSeconds(0.25f);
    EXPECT_EQ(inView(banner), "banner_03.png");
    EXPECT_TRUE(tapped.empty());
}

TEST_F(BannerTest, FiveUnitsOfMovementMakeADrag) {
    addBanner(kThree);
    touches.press(200, 140);
    touches.move(204, 140);
    touches.release();
    EXPECT_EQ(tapped.size(), 1u) << "4 units: a tap";
    touches.press(200, 140);
    touches.move(205, 140);
    touches.release();
    EXPECT_EQ(tapped.size(), 1u) << "5 units: a drag";
}

TEST_F(BannerTest, APressKeepsTheStripStillAndRestartsItsTimer) {
    Banner* banner = addBanner(kThree);
    frames.stepSeconds(2.5f);
    touches.press(200, 140);
    frames.stepSeconds(4.0f);
    EXPECT_EQ(inView(banner), "banner_01.png");
    touches.release();
    frames.stepSeconds(2.5f);
    EXPECT_EQ(inView(banner), "banner_01.png") << "the timer started again with the press";
    frames.stepSeconds(1.0f);
    EXPECT_EQ(inView(banner), "banner_02.png");
}

}  // namespace
