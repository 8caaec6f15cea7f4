/*
 * Checks the small notice popups one at a time: their texts, the screens their buttons lead to,
 * and whether closing merely shuts a popup or also removes it. The tests put a popup into the
 * scene with show(), tap a button and step the frames its closing takes. Screen changes go to
 * recording makers, so no real screen is needed. The static flag SceneBase::_sceneReplaceScene
 * decides whether a change may still be asked for, and a test that clears it has to set it again.
 */
#include <gtest/gtest.h>

#include <string>

#include "PopupTestSupport.h"
#include "engine/Director.h"
#include "engine/ui/Text.h"
#include "popup/CharaOverPopup.h"
#include "popup/ConfirmGameEndPopup.h"
#include "popup/LevelMaxPopup.h"
#include "popup/NoticeScreens.h"
#include "popup/PopUpAvatarMax.h"
#include "popup/PopUpEquipmentMax.h"
#include "popup/StoryResumePopup.h"

namespace {

class NoticePopupTest : public popuptest::PopupTest {
protected:
    // Puts the popup into the scene before opening it and hands it back under its own type, so a
    // call can wrap create() directly. A null popup is recorded as a failure and returned as null.
    template <class T>
    T* show(T* popup) {
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        scene->addChild(popup);
        popup->open();
        return popup;
    }
    static std::string text(CSLoaderEx* popup, const std::string& path) {
        auto* label = popup->searchChild<engine::ui::Text>(path);
        return label ? label->string() : "<none>";
    }
};

TEST_F(NoticePopupTest, LevelMaxShowsTheTextsOfItsKindBrokenWhereTheMarksStand) {
    // 2 and -1 stand for kinds that have no texts, one above and one below the known ones.
    for (int kind : {static_cast<int>(LevelMaxPopup::CharacterLevel), 2, -1}) {
        // These popups are neither added to the scene nor opened: the texts are already in place
        // after create().
        engine::Handle<LevelMaxPopup> other(LevelMaxPopup::create(kind));
        ASSERT_NE(other.get(), nullptr);
        if (kind == LevelMaxPopup::CharacterLevel) {
            EXPECT_EQ(text(other.get(), "background.title"), "キャラクターLvマックス");
            // The line break in the expected text is where the mark stood in the source text.
            EXPECT_EQ(text(other.get(), "background.detail1"), "キャラクターLvが\n最大値に到達しました！");
            continue;
        }
        for (const char* path : {"background.title", "background.detail1", "background.detail2"}) {
            EXPECT_EQ(text(other.get(), path), "") << kind << " " << path;
        }
    }
    LevelMaxPopup* attribute = show(LevelMaxPopup::create(LevelMaxPopup::AttributeLevel));
    EXPECT_EQ(text(attribute, "background.title"), "属性Lvマックス");
    EXPECT_EQ(text(attribute, "background.detail1"), "属性Lvが\n最大値に到達しました！");
    EXPECT_EQ(text(attribute, "background.detail2"), "※これ以上経験値を獲得\nすることはできません。");
    tapButton(attribute, "close_button");
    frames.stepSeconds(0.6f);
    EXPECT_FALSE(attribute->isOpen());
    EXPECT_EQ(attribute->parent(), scene) << "the close button only closes";
}

TEST_F(NoticePopupTest, BoxFullPopupsSwitchToTheirListsThroughTheInstalledMakers) {
    // The makers record each call with its arguments, which is how the tests see where a button
    // leads.
    makers.install({NoticeScreens::kHome, NoticeScreens::kCharaList, NoticeScreens::kAvatarList,
                    NoticeScreens::kEquipList},
                   false);
    CharaOverPopup* chara = show(CharaOverPopup::create());
    tapButton(chara, "ShopButton");
    ASSERT_EQ(makers.count(NoticeScreens::kHome), 1);
    EXPECT_EQ(makers.calls.back().args.at("view").asInt(), 4);
    EXPECT_TRUE(chara->isOpen()) << "the popup stays until the screen goes";
    // Nothing has blocked a change yet, so another button of the same popup still reaches its
    // maker.
    touches.tapNode(chara->searchChild("CharaButton"));
    ASSERT_EQ(makers.count(NoticeScreens::kCharaList), 1);
    EXPECT_EQ(makers.calls.back().args.at("mode").asInt(), 0);
    EXPECT_EQ(makers.calls.back().args.at("limit").asInt(), 0);
    // Once the screen has asked for a change, no other is even made.
    SceneBase::_sceneReplaceScene = false;
    touches.tapNode(chara->searchChild("CharaButton"));
    EXPECT_EQ(makers.count(NoticeScreens::kCharaList), 1);
    // The flag is static, so it has to be true again or the next popup's button would do nothing.
    SceneBase::_sceneReplaceScene = true;
    // Taken out before the next popup comes, so that the following taps meet only one.
    chara->removeFromParent();

    PopUpAvatarMax* avatar = show(PopUpAvatarMax::create());
    tapButton(avatar, "add_button");
    ASSERT_EQ(makers.count(NoticeScreens::kAvatarList), 1);
    EXPECT_FALSE(makers.calls.back().args.at("warehouse").asBool());
    SceneBase::_sceneReplaceScene = false;
    // The same rule holds here: with the flag at false the count stays at 1.
    touches.tapNode(avatar->searchChild("add_button"));
    EXPECT_EQ(makers.count(NoticeScreens::kAvatarList), 1);
    SceneBase::_sceneReplaceScene = true;
    avatar->removeFromParent();

    PopUpEquipmentMax* equipment = show(PopUpEquipmentMax::create());
    tapButton(equipment, "add_button");
    ASSERT_EQ(makers.count(NoticeScreens::kEquipList), 1);
    EXPECT_EQ(makers.calls.back().args.at("mode").asInt(), 0);
    EXPECT_EQ(makers.calls.back().args.at("restriction").asInt(), 0);
}

// No makers are installed in this test. A button without a destination must leave both the flag
// and the popup as they were, and the close button must still work afterwards.
TEST_F(NoticePopupTest, WithoutAMakerTheButtonDoesNothing) {
    PopUpEquipmentMax* equipment = show(PopUpEquipmentMax::create());
    tapButton(equipment, "add_button");
    EXPECT_TRUE(SceneBase::_sceneReplaceScene) << "no change was asked for";
    EXPECT_TRUE(equipment->isOpen());
    tapButton(equipment, "close_button");
    frames.stepSeconds(0.6f);
    EXPECT_FALSE(equipment->isOpen());
    CharaOverPopup* chara = show(CharaOverPopup::create());
    tapButton(chara, "CloseButton");
    frames.stepSeconds(0.6f);
    EXPECT_FALSE(chara->isOpen());
}

TEST_F(NoticePopupTest, GameEndNoAndTheBackKeyRemoveThePopupAfterItsClose) {
    // The handle lets the test read the parent after the popup has been removed.
    engine::Handle<ConfirmGameEndPopup> byButton(show(ConfirmGameEndPopup::create()));
    tapButton(byButton.get(), "NoBtn");
    EXPECT_EQ(byButton->parent(), scene) << "still closing";
    frames.stepSeconds(0.6f);
    EXPECT_EQ(byButton->parent(), nullptr);

    engine::Handle<ConfirmGameEndPopup> byKey(show(ConfirmGameEndPopup::create()));
    // Gives the popup time to open before the back key is pressed.
    frames.stepSeconds(0.4f);
    touches.back();
    frames.stepSeconds(0.6f);
    EXPECT_EQ(byKey->parent(), nullptr);
    // Covers both ways out: neither the button nor the key may end the app.
    EXPECT_FALSE(engine::Director::shared().endRequested());
}

TEST_F(NoticePopupTest, GameEndYesTellsTheScreenItLeavesAndEndsTheApp) {
    // Stands in for the current screen and writes down its exit calls in the order they come. Each
    // override then calls the base class, so the normal exit handling still runs.
    struct Screen : SceneBase {
        static Screen* create() { return engine::createObject<Screen>(); }
        void onExitTransitionDidStart() override {
            order += "transition ";
            SceneBase::onExitTransitionDidStart();
        }
        void onExit() override {
            order += "exit";
            SceneBase::onExit();
        }
        std::string order;
    };
    Screen* screen = Screen::create();
    // The popup is given no pointer to the screen. It has to find it in the scene, which is why
    // the tag matters.
    scene->addChild(screen, 0, SceneBase::kSceneTag);
    ConfirmGameEndPopup* popup = show(ConfirmGameEndPopup::create());
    tapButton(popup, "YesBtn");
    // One string checks both that each call came once and that the transition call came first.
    EXPECT_EQ(screen->order, "transition exit");
    EXPECT_TRUE(engine::Director::shared().endRequested());
}

TEST_F(NoticePopupTest, StoryResumeOnlyClosesOnEitherButton) {
    // Either button closes the popup but leaves it in the scene, so whoever shows it has to remove
    // it.
    for (const char* button : {"button_resume", "button_withdrawal"}) {
        StoryResumePopup* popup = show(StoryResumePopup::create());
        tapButton(popup, button);
        frames.stepSeconds(0.6f);
        EXPECT_FALSE(popup->isOpen()) << button;
        EXPECT_EQ(popup->parent(), scene) << button;
    }
}

}  // namespace
