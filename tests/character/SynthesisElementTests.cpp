/*
 * Walks through one element level step of a character: opening the screen for a base, reading its
 * names and cost, tapping element_button, and then either the shortfall popup or the check popup,
 * whose button sends the request and starts the animation. After a successful step a new screen is
 * built for the same base, whereas a given-up step must leave the player's data untouched. The
 * remaining tests cover the base picker, the info and notice popups, and the ways to neighbouring
 * screens. The expected ids and numbers belong to the "synthesis" account, so a change to its data
 * changes them too.
 */
#include "CharacterTestSupport.h"
#include "character/CharaInfoPopup.h"
#include "character/CharacterListScene.h"
#include "character/LevelNotEnoughPopup.h"
#include "character/PointNotEnoughPopup.h"
#include "character/SynthesisElementAnimationPopup.h"
#include "character/SynthesisElementCheckPopup.h"
#include "character/SynthesisElementScene.h"
#include "character/SynthesisScene.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserMaterial.h"
#include "support/MovieAssets.h"
#include "popup/LevelMaxPopup.h"

namespace {

using charatest::CharacterScreenTest;

constexpr const char* kElementConf = "/item_data/character/element_synthesis_conf.php";

// The growth screens' account: see server/data/tables/fixture_synthesis.py. Its water characters
// take a ツチノコ (13) and two silver ores (15) per element level.
class SynthesisElementTest : public CharacterScreenTest {
protected:
    void SetUp() override {
        setUpScreens();
        if (HasFatalFailure()) return;
        play("synthesis");
    }
    // Takes the u_id of a copy the player owns, not a character id; the two number ranges overlap,
    // so mixing them up can still find something.
    SynthesisElementScene* element(int baseUId) {
        return open<SynthesisElementScene>("synthesis-element", {{"u_id", engine::Value(baseUId)}});
    }
    // Searches by type because the tests hold no pointer to the animation popup. An empty result
    // means that none is in the scene at this moment, so it has to be asked while the animation
    // may be playing.
    static bool anyFlash() {
        return !support::SceneQuery::findAll([](engine::Node* n) {
                    return dynamic_cast<SynthesisElementAnimationPopup*>(n);
                }).empty();
    }
};

TEST_F(SynthesisElementTest, TheTopLevelOpensTheMaxPopupAndOffersNothing) {
    SynthesisElementScene* screen = element(10);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getLevelMaxPopup(), nullptr);
    EXPECT_TRUE(screen->getLevelMaxPopup()->isOpen());
    EXPECT_EQ(text(screen->getLevelMaxPopup(), "background.title"), "属性Lvマックス");
    EXPECT_EQ(text(screen->getLayout(), "chara_frame.element_frame.element"), "水 +3");
    // At the top there is no next level, so the texts for it are empty and the cost is 0, not
    // values for a level that does not exist.
    EXPECT_EQ(text(screen->getLayout(), "chara_frame.next_element_frame.element"), "");
    EXPECT_EQ(text(screen->getLayout(), "chara_frame.correction_frame.next"), "");
    EXPECT_EQ(text(screen->getLayout(), "chara_frame.cost_frame.num"), "0");
    EXPECT_FALSE(enabled(screen->getLayout(), "element_button"));
    EXPECT_FALSE(enabled(screen->getLayout(), "base_frame.material_frame.chara_icon"));
    EXPECT_TRUE(screen->getLayout()->searchChild("base_frame.material_frame.chara_icon.node")->children().empty());
    EXPECT_TRUE(screen->getLayout()->searchChild("base_frame.material_frame.item_icon.node")->children().empty());
    // The disabled button is tapped all the same, to show that it does not react and does not
    // merely look disabled.
    tap(screen->getLayout(), "element_button");
    settle();
    EXPECT_FALSE(screen->getCheckPopup()->isOpen());
}

TEST_F(SynthesisElementTest, TheElementNamesStepThroughTheLevels) {
    // The number after the element is the level less one: level 1 is plain 水 and level 3 is 水 +2.
    // The cost is a rate for the rarity times the level to be reached, so the R base going from 3
    // to 4 pays 200 x 4 = 800.
    const struct {
        int uId;
        const char* now;
        const char* next;
        const char* correctionNow;
        const char* correctionNext;
        int cost;
        const char* costText;
    } cases[] = {
        {9, "水", "水 +1", "100", "150", 1600, "1,600"},  // UR at level 1: 800 x 2
        {11, "水 +2", "水 +3", "50", "0", 800, "800"},    // R at level 3: 200 x 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uId);
        SynthesisElementScene* screen = element(c.uId);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(text(screen->getLayout(), "chara_frame.element_frame.element"), c.now);
        EXPECT_EQ(text(screen->getLayout(), "chara_frame.next_element_frame.element"), c.next);
        EXPECT_EQ(text(screen->getLayout(), "chara_frame.correction_frame.now"), c.correctionNow);
        EXPECT_EQ(text(screen->getLayout(), "chara_frame.correction_frame.next"), c.correctionNext);
        EXPECT_EQ(screen->getCost(), c.cost);
        EXPECT_EQ(text(screen->getLayout(), "chara_frame.cost_frame.num"), c.costText);
        EXPECT_TRUE(enabled(screen->getLayout(), "element_button"));
    }
}

TEST_F(SynthesisElementTest, OnlyAFreeCopyOfTheMaterialIsTaken) {
    // Copies 12 (free), 13 (invasion), 14 (locked), 15 (party 2) of ツチノコ.
    EXPECT_EQ(SynthesisElementScene::materialCopyOf(13), 12);
    SynthesisElementScene* screen = element(9);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isReady());
    // The material is named in two ways: 13 is the character id of ツチノコ, 12 the u_id of the copy
    // that will be used up. A copy with u_id 13 exists too, and it is one that must not be taken.
    EXPECT_EQ(screen->getMaterialCharacterId(), 13);
    EXPECT_EQ(screen->getMaterialUId(), 12);
    EXPECT_EQ(screen->getMaterialItemId(), 15);
    EXPECT_EQ(screen->getMaterialItemCount(), 2);
    tap(screen->getLayout(), "element_button");
    settle();
    SynthesisElementCheckPopup* check = screen->getCheckPopup();
    ASSERT_TRUE(check->isOpen());
    EXPECT_TRUE(shown(check, "popup_frame.sr_text")) << "a UR base";
    EXPECT_EQ(check->searchChild("popup_frame.icon01")->children().size(), 1u);
    EXPECT_EQ(check->searchChild("popup_frame.icon02")->children().size(), 1u);
    shoot("synthesis-element-check");
    tap(check, "synthesis_button");
    // Waits for the request and the animation together. The animation alone would not show that
    // the server was asked, and the request alone would not show that its answer was used.
    ASSERT_TRUE(stepUntil([&] { return !server->received(kElementConf).empty() && anyFlash(); }));
    EXPECT_EQ(sent(kElementConf)["base_id"].asInt(), 9);
    // The request has to carry the u_id of the copy, 12, and not the character id 13.
    EXPECT_EQ(sent(kElementConf)["material_id"].asInt(), 12);
    // The animation ends and the screen is built again for the same base.
    SynthesisElementScene* again = nullptr;
    ASSERT_TRUE(stepUntil([&] {
        // The old screen has the same type and may still be running, so it is told apart by its
        // address. The layout and the finished switch are part of the condition because the new
        // screen is read straight afterwards.
        again = running<SynthesisElementScene>();
        return again && again != screen && again->getLayout() && SwitchScene::_sceneInstance == nullptr;
    }));
    EXPECT_EQ(again->getBase().u_id(), 9);
}

TEST_F(SynthesisElementTest, TheNoticeFollowsTheBasesRarity) {
    SynthesisElementScene* screen = element(11);
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "element_button");
    settle();
    ASSERT_TRUE(screen->getCheckPopup()->isOpen());
    EXPECT_FALSE(shown(screen->getCheckPopup(), "popup_frame.sr_text")) << "an R base, an N material";
    tap(screen->getCheckPopup(), "close_button");
    settle();
    EXPECT_FALSE(screen->getCheckPopup()->isOpen());
    tap(screen->getLayout(), "element_button");
    settle();
    // The first opening already put an icon here. A count of 1 after the second shows that the old
    // icon is replaced and not added to.
    EXPECT_EQ(screen->getCheckPopup()->searchChild("popup_frame.icon01")->children().size(), 1u) << "opened twice";
}

TEST_F(SynthesisElementTest, GoldBelowTheCostOpensTheShortfall) {
    SynthesisElementScene* screen = element(9);
    ASSERT_NE(screen, nullptr);
    // One below the cost of 1,600, the closest value that must be refused. It is set after the
    // screen was built, so the comparison has to use the gold held at the time of the tap.
    engine::ValueMap reply{{"game_money", engine::Value(1599)}};
    UserData::getInstance()->setGameMoney(reply, "game_money");
    tap(screen->getLayout(), "element_button");
    settle();
    ASSERT_TRUE(screen->getMoneyPopup()->isOpen());
    EXPECT_EQ(text(screen->getMoneyPopup(), "popup_frame.possession.num"), "1,599");
    EXPECT_EQ(text(screen->getMoneyPopup(), "popup_frame.cost.num"), "1,600");
    EXPECT_FALSE(screen->getCheckPopup()->isOpen());
    EXPECT_TRUE(server->received(kElementConf).empty());
}

TEST_F(SynthesisElementTest, AGivenUpStepLeavesEverythingAsItWas) {
    SynthesisElementScene* screen = element(9);
    ASSERT_NE(screen, nullptr);
    // Holds a reference to the screen, because its popup is still read after the step has been
    // given up.
    engine::Handle<SynthesisElementScene> keep(screen);
    tap(screen->getLayout(), "element_button");
    settle();
    tapAndGiveUp(screen->getCheckPopup(), "synthesis_button", kElementConf);
    ASSERT_TRUE(stepUntil([&] { return !screen->getCheckPopup()->isOpen() && waitForIdle(); }));
    settle();
    EXPECT_FALSE(anyFlash()) << "nothing plays";
    // Reads back what the step would have changed. Had it gone through, the base would be at level
    // 2, copy 12 would be used up, and 18 ores would be left of 20.
    EXPECT_EQ(UserCharacter::getOrCreate()->getValueFromPrimaryKey(9)->element_lv(), 1);
    EXPECT_NE(UserCharacter::getOrCreate()->findValue(12), nullptr) << "the material character is back";
    EXPECT_EQ(UserMaterial::getOrCreate()->getValueFromPrimaryKey(15)->getNum(), 20);
}

TEST_F(SynthesisElementTest, TheInfoPopupShowsTheCharactersOwnEvent) {
    SynthesisElementScene* screen = element(9);
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "base_frame.material_frame.chara_icon");
    settle();
    CharaInfoPopup* info = screen->getInfoPopup();
    ASSERT_TRUE(info->isOpen());
    EXPECT_EQ(text(info, "popup_frame.name.text"), "ツチノコ");
    // Counts all four copies, 12 to 15, including the three that cannot serve as material. The
    // number tells what the player owns, not what is available.
    EXPECT_EQ(text(info, "popup_frame.possession.num"), "4");
    EXPECT_TRUE(shown(info, "popup_frame.event_name"));
    EXPECT_FALSE(shown(info, "popup_frame.other_text"));
    EXPECT_EQ(text(info, "popup_frame.event_name"), "星祭り") << "event 2, not event row 1";
    EXPECT_TRUE(hasChildImage(info->searchChild("popup_frame.banner_node"), "image/banner/ev_banner_02.png"));
    shoot("chara-info");
    tap(info, "close_button");
    settle();
    EXPECT_FALSE(info->isOpen());

    // A character without an event, and one the player owns none of.
    info->open(16);
    settle();
    EXPECT_FALSE(shown(info, "popup_frame.event_name"));
    EXPECT_TRUE(shown(info, "popup_frame.other_text"));
    EXPECT_EQ(text(info, "popup_frame.possession.num"), "5");
    // The same popup showed a banner just before, so an empty node means that the earlier banner
    // was taken out when it opened for a character without an event.
    EXPECT_TRUE(info->searchChild("popup_frame.banner_node")->children().empty());
    info->close();
    settle();
    info->open(12);
    settle();
    EXPECT_EQ(text(info, "popup_frame.possession.num"), "1");
    info->close();
    settle();
    // The argument is a character id. The player owns no character 4, although 4 also occurs as a
    // u_id in the picker's hidden list, and the count must be 0.
    info->open(4);
    settle();
    EXPECT_EQ(text(info, "popup_frame.possession.num"), "0");
}

TEST_F(SynthesisElementTest, TheButtonsLeadToSynthesisAndHome) {
    SynthesisElementScene* screen = element(9);
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "synthesis_button");
    SynthesisScene* synthesis = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (synthesis = running<SynthesisScene>()) && synthesis->getLayout(); }));
    // The base is not carried over: this screen was reached from base 9 and starts with 0, which
    // stands for no base. The way back behaves alike, so element_button is disabled there.
    EXPECT_EQ(synthesis->getBaseUId(), 0);
    settle();
    tap(synthesis->getLayout(), "element_button");
    SynthesisElementScene* none = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (none = running<SynthesisElementScene>()) && none->getLayout(); }));
    EXPECT_EQ(none->getBase().u_id(), 0);
    EXPECT_FALSE(enabled(none->getLayout(), "element_button"));
    settle();
    // The key needs a press and a release to count as one stroke.
    touches.pressKey(engine::KeyCode::Back);
    touches.releaseKey(engine::KeyCode::Back);
    ASSERT_TRUE(stepUntil([&] { return makers.count("home") == 1; }));
    EXPECT_EQ(makers.calls.back().args["view"].asInt(), 1);
}

TEST_F(SynthesisElementTest, TheBasePickerHidesInvasionTeamsAndKindFive) {
    SynthesisElementScene* screen = open<SynthesisElementScene>("synthesis-element");
    ASSERT_NE(screen, nullptr);
    // The list is checked at its source and again in the picker's data, so a mismatch shows
    // whether the rule or the handing over is at fault.
    EXPECT_EQ(SynthesisScene::baseHiddenUIds(), (std::vector<int>{4, 13, 16, 21}));
    tap(screen->getLayout(), "base_frame.chara_frame.select_button");
    CharacterListScene* picker = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (picker = running<CharacterListScene>()) && picker->getLayout() &&
                                       SwitchScene::_sceneInstance == nullptr; }));
    settle();
    EXPECT_EQ(picker->getInitData().hideUid, (std::vector<int>{4, 13, 16, 21}));
    tapIcon(picker->getList(), 11);
    // The picker was pushed over the screen, so the very same object must come back with the new
    // base, unlike after a finished step, where a new screen takes its place.
    ASSERT_TRUE(stepUntil([&] { return runningScreen() == screen && SwitchScene::_sceneInstance == nullptr; }));
    settle();
    EXPECT_EQ(screen->getBase().u_id(), 11);
    EXPECT_EQ(text(screen->getLayout(), "base_frame.chara_frame.name"), "シズク");
    shoot("synthesis-element");
}

// ---- the notices on their own ----

TEST_F(SynthesisElementTest, TheNoticesShowTheirNumbersInOrder) {
    auto* gold = PointNotEnoughPopup::create();
    auto* level = LevelNotEnoughPopup::create();
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(level, nullptr);
    scene->addChild(gold);
    scene->addChild(level);
    // The arguments are what the player has and then what is needed. The two numbers differ in
    // each popup, so an exchanged pair would be noticed.
    gold->open(1200, 3400);
    level->open(12, 30);
    settle();
    EXPECT_EQ(text(gold, "popup_frame.possession.num"), "1,200");
    EXPECT_EQ(text(gold, "popup_frame.cost.num"), "3,400");
    EXPECT_EQ(text(level, "popup_frame.now_level.num"), "12");
    EXPECT_EQ(text(level, "popup_frame.need_level.num"), "30");
    tap(level, "synthesis_button");
    ASSERT_TRUE(stepUntil([&] { return running<SynthesisScene>() != nullptr; }));
}

// Uses no fixture, since it only loads the animation file and looks for images in it; no screen or
// account is needed.
TEST(SynthesisElementAssetsTest, TheAnimationCarriesItsImages) {
    support::MovieAssets movie(SynthesisElementAnimationPopup::kFile);
    ASSERT_TRUE(movie.loaded()) << movie.error();
    EXPECT_TRUE(movie.hasImage("chara_new.png"));
    EXPECT_TRUE(movie.hasImage("graphic_detail.png"));
}

}  // namespace
