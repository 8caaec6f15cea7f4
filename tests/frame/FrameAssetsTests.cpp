/*
 * Loads the layouts, movies, pictures and font of the header, menu and footer directly and looks
 * up the names the code depends on. No screen is built, so a failure points to the asset and not
 * to the behaviour of the frame. ASSERT guards a pointer that is used afterwards and ends the
 * test; EXPECT lets the other names be checked too, so that one run lists as many gaps as
 * possible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "engine/BitmapFont.h"
#include "engine/FileSystem.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "lwf/Player.h"
#include "ui/CSLoaderEx.h"
#include "frame/Footer.h"
#include "frame/Header.h"
#include "frame/HeaderDeviceInfo.h"
#include "frame/HomeMenu.h"

namespace {

// The layouts, movies and pictures the frame names carry the nodes, tags and labels it binds.
class FrameAssetsTest : public frametest::FrameTest {
protected:
    // The file name goes into the failure message, as several tests load their layouts through
    // this helper. The caller still has to check for null before using the result.
    CSLoaderEx* layout(const std::string& file) {
        CSLoaderEx* node = CSLoaderEx::createNode(file);
        EXPECT_NE(node, nullptr) << file;
        return node;
    }
    // Looks for the node by its dotted path and as the given type, and names the layout and the
    // path when it is not found.
    template <class T>
    static void expectNode(CSLoaderEx* node, const std::string& path) {
        EXPECT_NE(node->searchChild<T>(path), nullptr) << node->file() << ": " << path;
    }
};

TEST_F(FrameAssetsTest, TheHeaderLayoutHasItsCountersGaugesCountdownAndPressArea) {
    CSLoaderEx* header = layout(Header::kLayoutFile);
    ASSERT_NE(header, nullptr);
    for (const char* path : {"base.stone_num", "base.game_money_num", "base.actpt_num"})
        expectNode<engine::ui::BitmapText>(header, path);
    // Two bars, since points above the maximum are drawn on a gauge of their own: 130 of 100 fills
    // the first and shows 30 on the other.
    for (const char* path : {"base.actpt_gauge", "base.actpt_over_gauge"}) expectNode<engine::ui::LoadingBar>(header, path);
    expectNode<engine::ui::Text>(header, "base.actpt_max");
    EXPECT_NE(dynamic_cast<engine::ui::BitmapText*>(header->findChild("Layer/base/actpt_after_time")), nullptr);
    // The press area is found by its tag among the direct children of the root, so moving it
    // deeper into the layout would break the lookup even with the tag kept.
    engine::Node* area = header->root()->childByTag(Header::kLongPressTag);
    ASSERT_NE(area, nullptr);
    // An area without width could never be hit by a touch.
    EXPECT_GT(area->contentSize().width, 0);
}

TEST_F(FrameAssetsTest, TheDeviceInfoLayoutHasTheClockAndThreeBatteryBars) {
    CSLoaderEx* info = layout(HeaderDeviceInfo::kLayoutFile);
    ASSERT_NE(info, nullptr);
    EXPECT_NE(dynamic_cast<engine::ui::BitmapText*>(info->findChild("//time_bmpfont")), nullptr);
    engine::Node* battery = info->findChild("//battery_icon");
    ASSERT_NE(battery, nullptr);
    int bars = 0;
    // The callback returns false to keep the search going; with true it would end at the first bar
    // and the count would stay at 1.
    battery->enumerateChildren("battery_lv.*", [&](engine::Node*) { return ++bars, false; });
    EXPECT_EQ(bars, 3);
}

TEST_F(FrameAssetsTest, TheMenuLayoutsGiveEveryEntryItsTag) {
    CSLoaderEx* button = layout(HomeMenu::kButtonLayoutFile);
    ASSERT_NE(button, nullptr);
    expectNode<engine::ui::Button>(button, "MenuBtn");
    EXPECT_NE(button->searchChild("MenuBtn.Light"), nullptr);

    CSLoaderEx* panel = layout(HomeMenu::kPanelLayoutFile);
    ASSERT_NE(panel, nullptr);
    // Each name is paired with the tag the menu knows the entry by. A button with the right name
    // and a wrong tag would look right and open something else, so both are checked.
    const std::pair<const char*, int> entries[] = {
        {"ProfileBtn", HomeMenu::kTagProfile}, {"SerialCodeBtn", HomeMenu::kTagSerialCode},
        {"LoginBonusBtn", HomeMenu::kTagLoginBonus}, {"OptionBtn", HomeMenu::kTagOption},
        {"FriendBtn", HomeMenu::kTagFriend}, {"HelpBtn", HomeMenu::kTagHelp},
        {"SupportBtn", HomeMenu::kTagSupport}, {"OtherBtn", HomeMenu::kTagOther},
        {"TitleBtn", HomeMenu::kTagTitle}, {"StoryBtn", HomeMenu::kTagStory},
        {"EventBtn", HomeMenu::kTagEvent}, {"ItemBtn", HomeMenu::kTagItem}};
    for (const auto& [name, tag] : entries) {
        auto* entry = panel->searchChild<engine::ui::Button>(name);
        // The tag is read from the entry on the next line, so a missing entry ends the test here
        // and the ones after it are not looked at.
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->tag(), tag) << name;
    }
    // The item entry has its button and its tag like the others, but the layout has to deliver it
    // hidden.
    EXPECT_FALSE(panel->searchChild("ItemBtn")->isVisible());
    EXPECT_NE(panel->searchChild("FriendBtn.Icon"), nullptr);
    expectNode<engine::ui::BitmapText>(panel, "FriendBtn.Num");
}

TEST_F(FrameAssetsTest, TheFooterMovieHasItsLabelsAndSevenIconsAndLabels) {
    std::string error;
    auto player = lwf::Player::load(Footer::kMovieFile, &error);
    ASSERT_NE(player, nullptr) << error;
    lwf::Movie* root = player->rootMovie();
    // Frames count from 1, so a result of 0 or less means that the movie lacks the label.
    for (const char* label : {Footer::kLabelWait, Footer::kLabelActive, Footer::kLabelEnd})
        EXPECT_GT(root->frameOfLabel(label), 0) << label;
    for (const char* clip : {"_root.icon", "_root.lable_mc"}) {
        lwf::Movie* movie = player->findMovie(clip);
        ASSERT_NE(movie, nullptr) << clip;
        // One frame for each button type from 1 to 7. With fewer, the last buttons would have no
        // picture of their own to stop on.
        EXPECT_EQ(movie->frameCount(), 7) << clip;
    }
}

TEST_F(FrameAssetsTest, TheLevelGaugeHeadingPicturesAndNumbersAreThere) {
    engine::FileSystem& files = engine::FileSystem::shared();
    std::string error;
    EXPECT_NE(lwf::Player::load(Header::kGaugeMovie, &error), nullptr) << error;
    // The prefix is joined to the names as it stands, so it has to bring its own separator at the
    // end.
    for (const char* image : {"foundation.png", "mask.png", "glass.png", "lv.png"})
        EXPECT_TRUE(files.fileExists(std::string(Header::kGaugeMaterial) + image)) << image;
    EXPECT_TRUE(files.fileExists(Header::kLevelDigits));
    // These pictures are named by plain text here and not through the header's constants, so a
    // renamed heading has to be changed in this list too.
    for (const char* heading : {"summons", "land", "equipment", "character", "house", "shop"})
        EXPECT_TRUE(files.fileExists(std::string("image/header/") + heading + ".png")) << heading;
    EXPECT_TRUE(files.fileExists("image/lock/unlock10.png")) << "the fixtures' land level";

    engine::BitmapFont* font = engine::BitmapFont::shared("fonts/header_number.fnt");
    ASSERT_NE(font, nullptr);
    // The font needs more than digits: the countdown is written like 02:55, or as --:-- when the
    // points are full. The characters are all plain ASCII, so the cast for the message loses
    // nothing.
    for (char32_t c : std::u32string(U"0123456789,:-/")) EXPECT_NE(font->glyph(c), nullptr) << static_cast<char>(c);
}

}  // namespace
