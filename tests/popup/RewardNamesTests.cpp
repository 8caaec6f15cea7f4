/*
 * Checks how reward strings become names, counts and pictures in two places: a list popup filled
 * by setProducts, and a reward animation that takes a comma-separated string and moves on by
 * touch. SetUp installs the popup services and loads a character table with one record, so that
 * the reward "5:1001" has a name to find. The tests step frames by hand, because buttons, close
 * animations and touch handlers become ready some frames after a popup opens.
 */
#include <gtest/gtest.h>

#include <string>

#include "PopupTestSupport.h"
#include "data/master/CharacterMaster.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "ui/FlashRewardBase.h"
#include "ui/LWFNodeEx.h"
#include "ui/LabelEx.h"
#include "popup/ReceivedListPopup.h"
#include "popup/UiPopupServices.h"

namespace {

// The names and pictures of rewards, from the item rules: the received list and the reward
// animation.
class RewardNamesTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        UiPopupServices::install();
        popuptest::load<CharacterMaster>(qfn::JSON::decodeObjectFromString(
            R"({"1001": {"character_id": 1001, "character_root_id": 1001, "name": "見習い剣士アレン", "rarity": 2}})"));
    }
    void TearDown() override {
        // The maker is static and would outlive the test, so it is emptied here.
        FlashRewardBase::setItemLayoutMaker({});
        CharacterMaster::destroyInstance();
        PopupTest::TearDown();
    }
    static std::string rowText(engine::ui::Widget* row, const char* name) {
        auto* label = row->childByName<engine::ui::Text>(name);
        return label ? label->string() : "<none>";
    }
};

TEST_F(RewardNamesTest, TheReceivedListShowsNameCountAndMiniIconOfEachReward) {
    ReceivedListPopup* popup = ReceivedListPopup::create();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    ASSERT_NE(popup->listView(), nullptr);
    EXPECT_TRUE(popup->listView()->listItems().empty()) << "the layout's row is the template only";
    popup->setProducts({});
    EXPECT_TRUE(popup->listView()->listItems().empty());

    // The marker "#n" in a message is turned into a line break.
    popup->setMessage("受け取りました#nご確認ください");
    EXPECT_EQ(popup->searchChild<engine::ui::Text>("Popup.Msg")->string(), "受け取りました\nご確認ください");
    popup->setWarningVisible(false);
    EXPECT_FALSE(popup->searchChild("Popup.Warning")->isVisible());
    // The fields are kind, then id or amount, then count. "0:1500" is 1,500 gold, "5:1001" has no
    // count and reads as one character, and "8:12:3" is item 12 three times, with the id in its
    // picture's name.
    popup->setProducts({"0:1500", "5:1001", "8:12:3", "12"});
    const auto& rows = popup->listView()->listItems();
    ASSERT_EQ(rows.size(), 4u);

    EXPECT_EQ(rowText(rows[0], "Name"), "ゴールド");
    EXPECT_EQ(rowText(rows[0], "Num"), "1,500枚");
    auto* gold = rows[0]->childByName<engine::ui::ImageView>("Icon");
    EXPECT_TRUE(gold->isVisible());
    EXPECT_EQ(gold->imageName(), "image/item/mini/gold.png");
    EXPECT_EQ(rowText(rows[1], "Name"), "見習い剣士アレン");
    EXPECT_EQ(rowText(rows[1], "Num"), "1体");
    EXPECT_EQ(rows[1]->childByName<engine::ui::ImageView>("Icon")->imageName(), "image/item/mini/character.png");
    EXPECT_EQ(rowText(rows[2], "Num"), "3個");
    EXPECT_EQ(rows[2]->childByName<engine::ui::ImageView>("Icon")->imageName(), "image/item/mini/item12.png");
    // One field is no reward: no icon, no name, no counter word.
    EXPECT_FALSE(rows[3]->childByName<engine::ui::ImageView>("Icon")->isVisible());
    EXPECT_EQ(rowText(rows[3], "Name"), "");
    EXPECT_EQ(rowText(rows[3], "Num"), "0");
    EXPECT_LT(rows[1]->positionY(), rows[0]->positionY()) << "in order, from the top";
}

TEST_F(RewardNamesTest, ClosingTheReceivedListRunsTheCallbackThenRemovesIt) {
    ReceivedListPopup* popup = ReceivedListPopup::create();
    scene->addChild(popup);
    popup->open();
    int closed = 0;
    bool shownAtCallback = false;
    popup->_closeCallback = [&] {
        ++closed;
        shownAtCallback = popup->parent() != nullptr;
    };
    // The popup leaves the scene when it closes, so this handle keeps it alive for the parent
    // check at the end.
    engine::Handle<ReceivedListPopup> keep(popup);
    tapButton(popup, "CloseBtn");
    // A second tap while the popup is closing must not run the callback again; the count below
    // stays at 1.
    touches.tapNode(popup->searchChild("CloseBtn"));
    EXPECT_EQ(closed, 0) << "after the close animation";
    frames.stepSeconds(0.6f);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(shownAtCallback);
    EXPECT_EQ(popup->parent(), nullptr);
}

TEST_F(RewardNamesTest, TheRewardAnimationNamesEachRewardAndShowsItsPicture) {
    int ends = 0;
    auto* popup = FlashRewardBase::create(0, "クエスト報酬", "0:1500,5:1001", [&](engine::RefCounted*) { ++ends; });
    ASSERT_NE(popup, nullptr);
    popup->addParent(scene);
    ASSERT_NE(popup->animation(), nullptr);
    EXPECT_EQ(popup->itemNameLabel()->text(), "ゴールド 1,500枚");
    EXPECT_EQ(popup->animation()->imageMap().at(FlashRewardBase::kIconTexture), "image/item/gold/icon.png");

    // A touch handler being set is the sign that the animation accepts a tap, so each step waits
    // for it, for at most 200 frames.
    auto waitForTouch = [&] { return frames.stepUntil([&] { return static_cast<bool>(popup->getOnTouchEnded()); }, 200); };
    ASSERT_TRUE(waitForTouch());
    touches.tap(100, 100);
    touches.tap(100, 100);  // the second of two quick taps advances nothing more
    ASSERT_TRUE(waitForTouch());
    EXPECT_EQ(popup->itemNameLabel()->text(), "見習い剣士アレン");
    EXPECT_EQ(popup->animation()->imageMap().at(FlashRewardBase::kIconTexture), "image/chara/1001/_thum.png");
    // The list holds the rewards still to be shown, so it is empty while the last one is on the
    // screen.
    EXPECT_TRUE(popup->rewards().empty());
    touches.tap(100, 100);
    ASSERT_TRUE(frames.stepUntil([&] { return ends > 0; }, 200));
    // These extra frames would reveal a second run of the end callback.
    frames.step(30);
    EXPECT_EQ(ends, 1);
}

}  // namespace
