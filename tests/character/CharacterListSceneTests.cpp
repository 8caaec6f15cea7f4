/*
 * Runs the character list in its different modes: the box, the choices for a party slot and for an
 * invasion, the equipment box and the replay list. Boxes are opened as a replaced scene, while
 * choices are pushed over a plain screen with a callback that records what was decided. Home and
 * the replay screens are doubles, so leaving for them is read from the recorded calls and their
 * arguments. The box opens the real detail and sale screens, and the tests then check that the
 * same box is back on top.
 */
#include "CharacterTestSupport.h"
#include "character/CharaSellCheckPopup.h"
#include "character/CharaSellListScene.h"
#include "character/CharacterDetailScene.h"
#include "character/CharacterListScene.h"
#include "story/RecollectionManager.h"
#include "ui/EngineUtils.h"

namespace {

using charatest::CharacterScreenTest;

class CharacterListSceneTest : public CharacterScreenTest {
protected:
    CharacterListScene* picker(CharacterListScene::ShowMode mode, int limit, const CharacterListScene::InitData& data = {}) {
        return pushOverBelow<CharacterListScene>(CharacterListScene::createScene(
            mode, limit, [this](const std::vector<int>& uIds) { decided.push_back(uIds); }, data));
    }
    // One entry for each time the callback ran, which keeps three outcomes apart: no entry means
    // nothing was reported, {{}} one report of an empty choice, and {{0}} one report of the u_id
    // 0.
    std::vector<std::vector<int>> decided;
};

TEST_F(CharacterListSceneTest, TheBoxShowsEveryCharacterWithItsMarksAndCount) {
    auto* box = open<CharacterListScene>("chara-list", {{"mode", engine::Value(0)}, {"limit", engine::Value(0)}});
    ASSERT_NE(box, nullptr);
    CSLoaderEx* layout = box->getLayout();
    EXPECT_FALSE(shown(layout, "decision_button"));
    EXPECT_FALSE(shown(layout, "return_button"));
    EXPECT_TRUE(shown(layout, "sell_button"));
    EXPECT_TRUE(shown(layout, "chara_return_button"));
    EXPECT_EQ(text(layout, "info_frame.now"), "16");
    EXPECT_EQ(text(layout, "info_frame.max"), "60");
    CharaList* list = box->getList();
    // A cell is a row of icons, so the 16 characters fill three cells.
    EXPECT_EQ(list->numberOfCellsInTableView(list), 3u);
    EXPECT_EQ(uIdsOf(list->getDisplayList()).front(), 1) << "party members first";
    EXPECT_TRUE(hasChildImage(iconOf(list, 1), CharaIconSprite::kPartyImage));
    EXPECT_TRUE(iconOf(list, 3)->getLockFlag()) << "the locked character's mark";
    shoot("box");

    tapIcon(list, 6);
    ASSERT_TRUE(stepUntil([] { return running<CharacterDetailScene>() != nullptr; }));
    EXPECT_EQ(running<CharacterDetailScene>()->getCharacter().u_id(), 6);
    EXPECT_TRUE(running<CharacterDetailScene>()->isEditable());
    tap(running<CharacterDetailScene>()->getLayout(), "return_button");
    // The same box must come back: it stayed below the pushed detail screen and was not made
    // again. Waiting for the switch to end keeps the next tap out of the transition.
    ASSERT_TRUE(stepUntil([box] { return runningScreen() == box && SwitchScene::_sceneInstance == nullptr; }));

    tap(layout, "chara_return_button");
    settle();
    ASSERT_EQ(makers.count("home"), 1);
    // The view argument tells home which of its views to open: 1 from this box, 2 from the
    // equipment box.
    EXPECT_EQ(makers.calls.back().args.at("view").asInt(), 1);
}

TEST_F(CharacterListSceneTest, ThePartySlotChoiceAndTheEmptyRemove) {
    CharacterListScene* screen = picker(CharacterListScene::kShowModePartySlot, 1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getMode(), CharacterListScene::kShowModeSelect) << "mode 2 becomes mode 1";
    EXPECT_TRUE(shown(screen->getLayout(), "remove_button"));
    EXPECT_FALSE(shown(screen->getLayout(), "decision_button"));
    tap(screen->getLayout(), "remove_button");
    ASSERT_TRUE(backBelow());
    // The party slot reports its removal as an empty list, the invasion as a list holding 0; a
    // caller has to expect the form of its own mode.
    EXPECT_EQ(decided, (std::vector<std::vector<int>>{{}}));
}

TEST_F(CharacterListSceneTest, TheInvasionChoiceGreysThePartyAndRemovesWithZero) {
    CharacterListScene* screen = picker(CharacterListScene::kShowModeInvasion, 0);
    ASSERT_NE(screen, nullptr);
    // The caller passed 0. The screen raises its own limit to 1 while the list goes on with 0, so
    // the two numbers must not be taken for each other.
    EXPECT_EQ(screen->getLimit(), 1);
    EXPECT_EQ(screen->getList()->getSelectMax(), 0) << "the list keeps the caller's limit";
    EXPECT_FALSE(shown(screen->getLayout(), "decision_button"));
    EXPECT_TRUE(shown(screen->getLayout(), "remove_button"));
    for (int member : {1, 2}) {
        CharaIconSprite* icon = iconOf(screen->getList(), member);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->color(), EngineUtils::kGrayScale);
        EXPECT_TRUE(hasChildImage(icon, "image/icon/thumbnail_font09.png"));
    }
    // The tap has to reach a greyed icon and be ignored, so time is given for a wrong report
    // before the record is checked.
    tapIcon(screen->getList(), 1);
    settle();
    EXPECT_TRUE(decided.empty()) << "a party member cannot be chosen";
    tap(screen->getLayout(), "remove_button");
    ASSERT_TRUE(backBelow());
    EXPECT_EQ(decided, (std::vector<std::vector<int>>{{0}}));
}

TEST_F(CharacterListSceneTest, TheInvasionChoiceDecidesOnATap) {
    CharacterListScene* screen = picker(CharacterListScene::kShowModeInvasion, 0);
    ASSERT_NE(screen, nullptr);
    tapIcon(screen->getList(), 9);
    ASSERT_TRUE(backBelow());
    EXPECT_EQ(decided, (std::vector<std::vector<int>>{{9}}));
}

TEST_F(CharacterListSceneTest, ReturnReportsNothing) {
    CharacterListScene::InitData data;
    data.selectUid = {7, 9};
    CharacterListScene* screen = picker(CharacterListScene::kShowModeSelect, 3, data);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getList()->getSelectUID(), (std::vector<int>{7, 9})) << "preselected in order";
    // The badge is the place in the selection: 9 is second in {7, 9} and shows 2.
    EXPECT_EQ(iconOf(screen->getList(), 9)->getBadgeNumber(), 2);
    touches.back();
    ASSERT_TRUE(backBelow());
    // Leaving with 7 and 9 still selected must not run the callback.
    EXPECT_TRUE(decided.empty());
}

TEST_F(CharacterListSceneTest, TheEquipmentBoxReturnsToTheEquipmentView) {
    auto* box = open<CharacterListScene>("chara-list", {{"mode", engine::Value(4)}, {"limit", engine::Value(0)}});
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(shown(box->getLayout(), "return_button"));
    EXPECT_TRUE(shown(box->getLayout(), "chara_return_button"));
    auto* image = box->getLayout()->searchChild<engine::Sprite>("chara_return_button.font_image");
    ASSERT_NE(image, nullptr);
    EXPECT_NE(image->texture()->path().find("return_font05.png"), std::string::npos);
    tap(box->getLayout(), "chara_return_button");
    settle();
    ASSERT_EQ(makers.count("home"), 1);
    EXPECT_EQ(makers.calls.back().args.at("view").asInt(), 2);
}

TEST_F(CharacterListSceneTest, TheReplayListWithoutCharactersShowsItsNotice) {
    auto* box = open<CharacterListScene>("chara-list", {{"mode", engine::Value(5)}, {"limit", engine::Value(0)}});
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->getList()->isRecollectionMode());
    EXPECT_TRUE(box->getList()->getAllCharacters().empty()) << "the roster has seen no character quest";
    EXPECT_FALSE(shown(box->getLayout(), "info_frame"));
    EXPECT_FALSE(shown(box->getLayout(), "sell_button"));
    EXPECT_TRUE(hasChildImage(box->getLayout()->searchChild("list_frame"), CharacterListScene::kEmptyRecollectionImage));
    touches.back();
    settle();
    EXPECT_EQ(makers.count("recollection"), 1);
}

TEST_F(CharacterListSceneTest, TheReplayListOpensACharactersStories) {
    // Played before the list opens, so that the list is built from this account's quests.
    play("replay");
    auto* box = open<CharacterListScene>("chara-list", {{"mode", engine::Value(5)}, {"limit", engine::Value(0)}});
    ASSERT_NE(box, nullptr);
    // Alto's line has a replayable character quest: its lowest rarity stands for it.
    ASSERT_EQ(uIdsOf(box->getList()->getAllCharacters()), (std::vector<int>{-1}));
    EXPECT_EQ(box->getLayout()->searchChild("list_frame")->childByName("empty_image"), nullptr);
    // The row has u_id -1, which does not tell the next screen the character; the tap therefore
    // leaves character_id 1 in RecollectionManager.
    tapIcon(box->getList(), -1);
    settle();
    EXPECT_EQ(RecollectionManager::getOrCreate()->getCharacterQuestCharacterId(), 1);
    EXPECT_EQ(makers.count("recollection-chara"), 1);
}

TEST_F(CharacterListSceneTest, TheSellButtonPushesTheSaleAndTheCountFollowsOnReturn) {
    auto* box = open<CharacterListScene>("chara-list", {{"mode", engine::Value(0)}, {"limit", engine::Value(0)}});
    ASSERT_NE(box, nullptr);
    tap(box->getLayout(), "sell_button");
    ASSERT_TRUE(stepUntil([] { return running<CharaSellListScene>() && running<CharaSellListScene>()->getLayout(); }));
    CharaSellListScene* sell = running<CharaSellListScene>();
    settle();
    tapIcon(sell->getList(), 9);
    tap(sell->getLayout(), "sell_button");
    settle();
    tap(sell->getCheckPopup(), "sell_button");
    // The request must have arrived and its reply be worked through before the sale is left;
    // waitForIdle is asked only once the request is there.
    ASSERT_TRUE(stepUntil([&] { return !server->received("/item_data/character/sell_conf.php").empty() && waitForIdle(); }));
    settle(1.0f);
    tap(sell->getLayout(), "return_button");
    ASSERT_TRUE(stepUntil([box] { return runningScreen() == box && SwitchScene::_sceneInstance == nullptr; }));
    // 16 less the one sold. The box was built before the sale, so the number has to be refreshed
    // on its return.
    EXPECT_EQ(text(box->getLayout(), "info_frame.now"), "15");
    EXPECT_EQ(box->getList()->iconOf(9), nullptr);
}

}  // namespace
