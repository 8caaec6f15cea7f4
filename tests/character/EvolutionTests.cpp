/*
 * Plays character evolution and derivation from the selection list to the closing animations, on
 * accounts that stand at different points of an evolution. The createScene functions choose the
 * screen from the account: the selection opens a running evolution instead of the list, and the
 * quest entry opens the empty evolution screen, the quest list or the clear animation. A confirmed
 * request changes the account's rows, and the tests check the request, the rows and the screen
 * that follows. Refused requests are scripted as code 3 and must leave the evolution where it was.
 * The last tests need no screens.
 */
#include "CharacterTestSupport.h"
#include "character/CharaEvolutionList.h"
#include "character/DerivationAnimationScene.h"
#include "character/EvolutionAnimationScene.h"
#include "character/EvolutionBribeAnimationPopup.h"
#include "character/EvolutionBribePopup.h"
#include "character/EvolutionCancelPopup.h"
#include "character/EvolutionCheckPopup.h"
#include "character/EvolutionClearAnimationScene.h"
#include "character/EvolutionQuestScene.h"
#include "character/EvolutionQuestSceneLayer.h"
#include "character/EvolutionScene.h"
#include "character/EvolutionSelectScene.h"
#include "character/PointNotEnoughPopup.h"
#include "character/TableEvolutionQuest.h"
#include "data/ini/CharacterEvolutionIni.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserParty.h"
#include "data/user/UserQuest.h"
#include "lwf/Movie.h"
#include "lwf/Player.h"
#include "quest/QuestLeaveScene.h"
#include "quest/StoryManager.h"
#include "support/MovieAssets.h"
#include "ui/LWFNodeEx.h"

namespace {

using charatest::CharacterScreenTest;
using List = CharaEvolutionList;

constexpr const char* kEntry = "/item_data/character/evolution_entry.php";
constexpr const char* kDerivation = "/item_data/character/derivation_conf.php";
constexpr const char* kBribe = "/item_data/character/evolution_bribe.php";
constexpr const char* kCancel = "/item_data/character/evolution_cancel.php";
constexpr const char* kComplete = "/item_data/character/evolution_complete.php";
constexpr const char* kLevelMark = "thumbnail_font040.png";
constexpr const char* kMaterialMark = "thumbnail_font041.png";

// The evolution's accounts: see server/data/tables/fixture_evolution.py. `evolution` has nothing
// running; `evolution-running` evolves u_id 1 (6001 into 6011) on stage 6001 with quests 6001
// (cleared) and 6002 given; `evolution-cleared` has all three cleared.
class EvolutionTest : public CharacterScreenTest {
protected:
    // Calls setUpScreens and not the base SetUp, which would first play `roster`. The check after
    // it is needed because a failed ASSERT leaves only the function it stands in.
    void SetUp() override {
        setUpScreens();
        if (HasFatalFailure()) return;
        makers.install({"material-picker"});
        play("evolution");
    }
    void TearDown() override {
        // The picker is static and the installed lambda captures this fixture, so it has to go
        // before the fixture does.
        EvolutionScene::setMaterialPicker(nullptr);
        CharacterScreenTest::TearDown();
    }

    EvolutionScene* evolution(int uId, bool derive) {
        return open<EvolutionScene>("evolution", {{"u_id", engine::Value(uId)}, {"derive", engine::Value(derive ? 1 : 0)}});
    }
    template <class T>
    T* waitFor() {
        // Null when the screen never came, with the failure already recorded, so callers stop on
        // it. The switch must be over as well, so that a following tap meets the screen at rest.
        T* screen = nullptr;
        EXPECT_TRUE(stepUntil([&] { return (screen = running<T>()) != nullptr && SwitchScene::_sceneInstance == nullptr; }));
        return screen;
    }
    // The material picker as the warehouse installs it: the test chooses for the player.
    void installPicker() {
        // Keeps the material ids the screen offers and the callback for the choice, and returns a
        // plain screen in the picker's place. Nothing is chosen until a test calls pick.
        EvolutionScene::setMaterialPicker([this](const std::vector<int>& ids, std::function<void(int)> chosen) {
            pickerIds = ids;
            pick = std::move(chosen);
            return SceneBase::inPlainScene(charatest::BelowScreen::create());
        });
    }
    void chooseMaterial(EvolutionScene* screen, int materialId) {
        tap(screen->getLayout(), "base_frame.material_frame.select_button");
        ASSERT_TRUE(stepUntil([&] { return running<charatest::BelowScreen>() && SwitchScene::_sceneInstance == nullptr; }));
        ASSERT_TRUE(pick);
        // The choice is reported while the picker is still on top, and only then is the picker
        // popped, so the evolution screen has to take the material before it shows again.
        pick(materialId);
        running<charatest::BelowScreen>()->popSwitchScene(kTransitionAnimationLoading);
        ASSERT_TRUE(stepUntil([&] { return runningScreen() == screen && SwitchScene::_sceneInstance == nullptr; }));
        settle();
    }
    static void setMoney(int money) {
        // Shaped like a server reply but given to the client's UserData only; the server keeps its
        // own amount, so this serves for checks made before a request is sent.
        engine::ValueMap reply{{"game_money", engine::Value(money)}};
        UserData::getInstance()->setGameMoney(reply, "game_money");
    }
    void tapMovie(EvolutionMovieScene* scene) {
        touches.tapNode(scene->getMovie());
        frames.step();
        frames.step();
    }
    // Steps until the scene's movie reaches the state, a frame at a time.
    bool stepMovieUntil(const std::function<bool()>& done) { return stepUntil(done, 300); }

    std::vector<int> pickerIds;
    std::function<void(int)> pick;
};

// ---- the selection ----

TEST_F(EvolutionTest, TheListHoldsTwoSectionsOfWhoCanEvolveOrDerive) {
    EvolutionSelectScene* screen = open<EvolutionSelectScene>("evolution-select");
    ASSERT_NE(screen, nullptr);
    List* list = screen->getList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getShownRows(List::kCateEvolution).size(), 13u);
    // The fields are section, kind of cell, theme and row. Kind 1 is the section's header, 0 a row
    // of icons and 2 a theme's header. With six icons to a row, thirteen need rows 0 to 2, the
    // last holding one.
    const std::vector<List::CellData> cells = {{0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 2},
                                               {1, 1, 0, 0}, {1, 0, 0, 0}};
    EXPECT_EQ(list->getCells(), cells) << "thirteen give a header and three rows; three derivations one row";
    EXPECT_EQ(list->getShownRows(List::kCateEvolution).size() % List::kIconMax, 1u) << "the last row holds one";
    for (const List::Rows* rows : {&list->getEvolutionRows(), &list->getDerivationRows()}) {
        for (const UserCharacterValueEx* row : *rows) EXPECT_NE(row->u_id(), 7) << "the invasion member is in neither";
    }
    // The party member comes first among the derivations.
    EXPECT_EQ(list->getShownRows(List::kCateDerivation).front()->u_id(), 3);
    // The frame counts the whole account, not the candidates listed below it.
    EXPECT_EQ(text(screen->getLayout(), "info_frame.now"), std::to_string(UserCharacter::getOrCreate()->getValueMax()));
    EXPECT_EQ(text(screen->getLayout(), "info_frame.max"), "60");
    EXPECT_FALSE(shown(screen->getLayout(), "list_frame.node.text"));
    EXPECT_TRUE(enabled(screen->getLayout(), "sort_button"));
    shoot("evolution-select");
    // Without the earth characters both sections fit in the view.
    screen->callbackSort({PHPDefine::kCharacterElementEarth}, CharaList::kSortRarity, 0);
    // The first argument of callbackSort names the elements to leave out. Four cells are a header
    // and one row for each section, so at most six candidates for evolution remain.
    EXPECT_EQ(list->getCells().size(), 4u);
    settle();
    shoot("evolution-select-both");
}

TEST_F(EvolutionTest, TheMarksTellWhatStandsInTheWay) {
    EvolutionSelectScene* screen = open<EvolutionSelectScene>("evolution-select");
    ASSERT_NE(screen, nullptr);
    List* list = screen->getList();
    // In these cases a character shows at most one mark, and the mark comes with the grey. The
    // level is reported whether or not the materials are there, as u_id 4 shows; the material mark
    // is for a character already at its top, as u_id 5 is.
    const struct {
        int uId;
        List::CateType section;
        bool grey, levelMark, materialMark;
        const char* what;
    } cases[] = {
        {1, List::kCateEvolution, false, false, false, "at its top with the materials: it blinks"},
        {1, List::kCateDerivation, false, false, false, "in both sections"},
        {16, List::kCateEvolution, true, true, false, "below its top level"},
        {16, List::kCateDerivation, true, true, false, "the level mark in both sections"},
        {4, List::kCateEvolution, true, true, false, "the level mark even with the materials at hand"},
        {5, List::kCateEvolution, true, false, true, "at its top, its horn missing: only the material mark"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CharaIconSprite* icon = nullptr;
        // The fixture's iconOf knows a u_id only, and a character such as 1 stands in both
        // sections, so the search is repeated here with the section.
        const size_t rows = list->numberOfCellsInTableView(list);
        for (size_t i = 0; i < rows && !icon; ++i) {
            icon = list->iconOf(c.uId, c.section);
            if (icon) break;
            // Row i is brought into view by the negated offset of its cell, held between the
            // container's lowest offset and 0 so that the list is not moved past its ends.
            list->setContentOffset({0, std::clamp(-list->offsetFromIndex(i).y, list->minContainerOffset().y, 0.0f)});
            frames.step();
        }
        // The loop can end after a scroll whose rows were not looked at yet, so they get one more
        // look.
        if (!icon) icon = list->iconOf(c.uId, c.section);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->color() == EngineUtils::kGrayScale, c.grey);
        EXPECT_EQ(hasChildImage(icon, kLevelMark), c.levelMark);
        EXPECT_EQ(hasChildImage(icon, kMaterialMark), c.materialMark);
    }
}

TEST_F(EvolutionTest, ExcludingEveryElementEmptiesBothSectionsWithoutTheNotice) {
    EvolutionSelectScene* screen = open<EvolutionSelectScene>("evolution-select");
    ASSERT_NE(screen, nullptr);
    screen->callbackSort({PHPDefine::kCharacterElementFire, PHPDefine::kCharacterElementWater,
                          PHPDefine::kCharacterElementThunder, PHPDefine::kCharacterElementEarth,
                          PHPDefine::kCharacterElementLight, PHPDefine::kCharacterElementDark},
                         CharaList::kSortLevel, 0);
    EXPECT_TRUE(screen->getList()->getCells().empty());
    // A list emptied by the filter is not the same as having no candidate: the notice is for the
    // second case and must stay hidden.
    EXPECT_FALSE(shown(screen->getLayout(), "list_frame.node.text"));
    EXPECT_EQ(text(screen->getLayout(), "sort_item_frame.text"), "レベル");
    // A theme chosen groups each section under its themes (the character of no theme drops out).
    screen->callbackSort({}, CharaList::kSortLevel, 2);
    std::vector<List::CellData> themed;
    for (const List::CellData& cell : screen->getList()->getCells()) {
        if (cell.type != List::kCellIcons) themed.push_back(cell);
    }
    // Each section gives its own header and then one for theme 1 and one for theme 2: {0, 2, 2, 0}
    // is the second theme's header in the first section. The icon rows were left out above, so the
    // number of characters in a theme does not matter.
    EXPECT_EQ(themed, (std::vector<List::CellData>{{0, 1, 0, 0}, {0, 2, 1, 0}, {0, 2, 2, 0}, {1, 1, 0, 0}, {1, 2, 1, 0},
                                                   {1, 2, 2, 0}}));
}

TEST_F(EvolutionTest, WithNoOneToEvolveTheNoticeShowsAndSortIsOff) {
    // A box of the material character alone.
    const engine::ValueMap row{{"u_id", engine::Value(6)}, {"own_id", engine::Value(6050)},
                               {"character_id", engine::Value(6021)}, {"lv", engine::Value(1)}};
    // The table is keyed by the u_id as a string. Setting it replaces the rows of the played
    // account, which the count of one below confirms.
    engine::ValueMap reply{{"character", engine::Value(engine::ValueMap{{"6", engine::Value(row)}})}};
    UserCharacter::getOrCreate()->setValue(reply, "character");
    ASSERT_EQ(UserCharacter::getOrCreate()->getValueMax(), 1);
    EvolutionSelectScene* screen = open<EvolutionSelectScene>("evolution-select");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(shown(screen->getLayout(), "list_frame.node.text"));
    EXPECT_TRUE(shown(screen->getLayout(), "list_frame.node.chara_card"));
    EXPECT_FALSE(enabled(screen->getLayout(), "sort_button"));
    EXPECT_TRUE(screen->getList()->getCells().empty());
}

TEST_F(EvolutionTest, ATapOpensTheEvolutionScreenOfItsSection) {
    EvolutionSelectScene* screen = open<EvolutionSelectScene>("evolution-select");
    ASSERT_NE(screen, nullptr);
    engine::Handle<EvolutionSelectScene> keep(screen);
    CharaIconSprite* icon = iconOf(screen->getList(), 3);
    ASSERT_NE(icon, nullptr);
    touches.tapNode(icon);
    EvolutionScene* next = waitFor<EvolutionScene>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getBase().u_id(), 3);
    EXPECT_TRUE(next->isDerivation()) << "the SR is in the derivation section only";
}

TEST_F(EvolutionTest, WhileAnEvolutionRunsTheMenuEntryOpensIt) {
    play("evolution-running");
    // With an evolution running, the selection's createScene returns a scene that holds an
    // EvolutionScene, which is why the wait is for that type.
    EvolutionScene* screen = show<EvolutionScene>(EvolutionSelectScene::createScene());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isInProgress());
    EXPECT_EQ(screen->getBase().u_id(), 1);
    EXPECT_EQ(screen->getTargetMaster().character_id(), 6011);
    // The base cannot change, and the action leads to the quests.
    tap(screen->getLayout(), "base_frame.select_frame.select_button");
    settle();
    EXPECT_EQ(runningScreen(), screen);
    EXPECT_TRUE(enabled(screen->getLayout(), "evolution_button"));
    tap(screen->getLayout(), "evolution_button");
    EXPECT_NE(waitFor<EvolutionQuestScene>(), nullptr);
}

// ---- the evolution screen ----

TEST_F(EvolutionTest, OneRouteShowsItsTargetAtOnce) {
    EvolutionScene* screen = evolution(1, false);
    ASSERT_NE(screen, nullptr);
    // 0 is the first route and -1 stands for none chosen; a single route is taken without the
    // picker.
    EXPECT_EQ(screen->getRouteIndex(), 0);
    EXPECT_EQ(screen->getTargetMaster().character_id(), 6011);
    EXPECT_EQ(screen->getMaterialUId(), 6) << "the free material character";
    EXPECT_EQ(text(screen->getLayout(), "chara_frame.expense.num"), "3,000") << "use_game_money R";
    EXPECT_EQ(text(screen->getLayout(), "chara_frame.level.max"), "50");
    EXPECT_TRUE(shown(screen->getLayout(), "chara_frame.rarity03"));
    EXPECT_TRUE(shown(screen->getLayout(), "base_frame.material_frame.icon01"));
    EXPECT_FALSE(shown(screen->getLayout(), "base_frame.material_frame.frame"));
    EXPECT_TRUE(enabled(screen->getLayout(), "evolution_button"));
    EXPECT_FALSE(shown(screen->getLayout(), "element_button"));
    shoot("evolution");
}

TEST_F(EvolutionTest, TwoRoutesWaitForTheMaterialItPicks) {
    installPicker();
    EvolutionScene* screen = evolution(1, true);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isRouteChoice());
    EXPECT_EQ(screen->getRouteIndex(), -1);
    EXPECT_TRUE(shown(screen->getLayout(), "base_frame.material_frame.frame")) << "the hint";
    // Until a material decides the route there is no target to price, so the expense is blank
    // rather than 0.
    EXPECT_EQ(text(screen->getLayout(), "chara_frame.expense.num"), "");
    chooseMaterial(screen, 6001);
    // The ids come in the order of the routes, so a pick translates into an index: 6001 is second,
    // which gives route 1 and character 6013, while 6002 would give route 0 and 6012.
    EXPECT_EQ(pickerIds, (std::vector<int>{6002, 6001}));
    EXPECT_EQ(screen->getRouteIndex(), 1);
    EXPECT_EQ(screen->getTargetMaster().character_id(), 6013);
    EXPECT_FALSE(shown(screen->getLayout(), "base_frame.material_frame.frame"));
    EXPECT_EQ(text(screen->getLayout(), "chara_frame.expense.num"), "6,000") << "derivation_use_game_money R";
    // 6003 was not among the offered ids. The route already chosen must survive it instead of
    // falling back to -1.
    chooseMaterial(screen, 6003);
    EXPECT_EQ(screen->getRouteIndex(), 1) << "a material of no route changes nothing";
}

TEST_F(EvolutionTest, TwoRoutesOfOneMaterialTakeTheFirst) {
    installPicker();
    EvolutionScene* screen = evolution(2, false);
    ASSERT_NE(screen, nullptr);
    // Both routes of u_id 2 ask for 6001, so the material cannot tell them apart and the first
    // match is taken.
    chooseMaterial(screen, 6001);
    EXPECT_EQ(screen->getRouteIndex(), 0);
    EXPECT_EQ(screen->getTargetMaster().character_id(), 6011);
}

TEST_F(EvolutionTest, TheEntryPostsTheRouteAndOpensTheQuests) {
    EvolutionScene* screen = evolution(1, false);
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "evolution_button");
    settle();
    ASSERT_TRUE(screen->getCheckPopup()->isOpen());
    EXPECT_EQ(text(screen->getCheckPopup(), "popup_frame.cost.num"), "3,000");
    // 6,000 in hand against a price of 3,000; the server takes the price, so 3,000 are left once
    // the reply is in.
    EXPECT_EQ(text(screen->getCheckPopup(), "popup_frame.possession.num"), "6,000");
    EXPECT_TRUE(shown(screen->getCheckPopup(), "popup_frame.warning_text"));
    EXPECT_FALSE(shown(screen->getCheckPopup(), "popup_frame.derivation_text"));
    tap(screen->getCheckPopup(), "decision_button");
    EvolutionQuestScene* quests = waitFor<EvolutionQuestScene>();
    ASSERT_NE(quests, nullptr);
    const engine::ValueMap entry = sent(kEntry);
    // base_u_id and material_u_id name rows of the account, while evolution_index is the position
    // of the route, not a character_id.
    EXPECT_EQ(entry.at("base_u_id").asInt(), 1);
    EXPECT_EQ(entry.at("evolution_index").asInt(), 0);
    EXPECT_EQ(entry.at("material_u_id").asInt(), 6);
    // The account's rows as the server changed them.
    EXPECT_EQ(UserCharacter::getOrCreate()->getEvolutionProgUID(), 1);
    EXPECT_EQ(UserCharacter::getOrCreate()->findValue(6), nullptr) << "the material character went";
    EXPECT_EQ(UserData::getInstance()->getValue()->getGameMoney(), 3000);
    EXPECT_TRUE(UserQuest::getOrCreate()->hasQuest(6001)) << "the stage's first quest is given";
    EXPECT_EQ(quests->getTable()->getQuestIds().front(), 6001);
}

TEST_F(EvolutionTest, ADerivationWithoutMaterialCharacterPostsNoneAndPlays) {
    installPicker();
    EvolutionScene* screen = evolution(1, true);
    ASSERT_NE(screen, nullptr);
    chooseMaterial(screen, 6002);
    ASSERT_EQ(screen->getRouteIndex(), 0);
    // Derivations start from element_button, which the same screen hides when it is opened for an
    // evolution.
    tap(screen->getLayout(), "element_button");
    settle();
    ASSERT_TRUE(screen->getCheckPopup()->isOpen());
    EXPECT_TRUE(shown(screen->getCheckPopup(), "popup_frame.derivation_text"));
    EXPECT_FALSE(shown(screen->getCheckPopup(), "popup_frame.evolution_text"));
    tap(screen->getCheckPopup(), "decision_button");
    DerivationAnimationScene* animation = waitFor<DerivationAnimationScene>();
    ASSERT_NE(animation, nullptr);
    const engine::ValueMap derivation = sent(kDerivation);
    EXPECT_EQ(derivation.at("derivation_index").asInt(), 0);
    // This route needs a material but no material character, and that is sent as 0 rather than
    // left out. The route's index goes under a name of its own, so the evolution's name must be
    // absent.
    EXPECT_EQ(derivation.at("material_u_id").asInt(), 0);
    EXPECT_EQ(derivation.count("evolution_index"), 0u);
    EXPECT_EQ(UserCharacter::getOrCreate()->getValueFromPrimaryKey(1)->character_id(), 6012);
    // The movie carries image names of its own, and the map exchanges them for this character's
    // and this material's pictures.
    EXPECT_EQ(animation->getMovie()->imageMap().at("chara2.png"), "image/chara/6012/chara.png");
    EXPECT_EQ(animation->getMovie()->imageMap().at("graphic_icon.png"), "image/material/6002/icon.png");
}

TEST_F(EvolutionTest, TheGoldCheckLetsTheExactPriceThrough) {
    EvolutionScene* screen = evolution(3, true);
    ASSERT_NE(screen, nullptr);
    // The price is read from the game's data and then pinned to 20000, so a change of the data
    // shows up as that and not as a wrong gold check.
    const int price = CharacterEvolutionIni::getOrCreate()->getDerivationUseGameMoney(3);
    EXPECT_EQ(screen->getCost(), price) << "a rarity-3 derivation costs derivation_use_game_money SR";
    EXPECT_EQ(price, 20000);
    // One short of the price, 19,999 against 20,000, opens the notice; the exact amount opens the
    // confirmation. The two amounts pin the comparison to its edge.
    setMoney(price - 1);
    tap(screen->getLayout(), "element_button");
    settle();
    EXPECT_TRUE(screen->getPointNotice()->isOpen());
    EXPECT_EQ(text(screen->getPointNotice(), "popup_frame.cost.num"), "20,000");
    EXPECT_FALSE(screen->getCheckPopup()->isOpen());
    screen->getPointNotice()->close();
    settle();
    setMoney(price);
    tap(screen->getLayout(), "element_button");
    settle();
    EXPECT_TRUE(screen->getCheckPopup()->isOpen());
    // Opening the confirmation sends nothing; the request waits for its decision button.
    EXPECT_TRUE(server->received(kDerivation).empty());
}

TEST_F(EvolutionTest, AGivenUpEntryLeavesTheScreenAsItWas) {
    EvolutionScene* screen = evolution(1, false);
    ASSERT_NE(screen, nullptr);
    engine::Handle<EvolutionScene> keep(screen);
    tap(screen->getLayout(), "evolution_button");
    settle();
    tapAndGiveUp(screen->getCheckPopup(), "decision_button", kEntry);
    // The popup closes once the request is given up. The wait for idle makes sure no late reply
    // can still change the rows read below.
    ASSERT_TRUE(stepUntil([&] { return !screen->getCheckPopup()->isOpen() && waitForIdle(); }));
    // The error popup's way out starts the game over; until then the screen stays as it was.
    EXPECT_EQ(running<EvolutionQuestScene>(), nullptr);
    EXPECT_EQ(UserCharacter::getOrCreate()->getEvolutionProgUID(), 0);
    EXPECT_EQ(screen->getTargetMaster().character_id(), 6011);
    EXPECT_TRUE(enabled(screen->getLayout(), "evolution_button"));
}

// ---- the quests ----

TEST_F(EvolutionTest, TheGivenQuestsListLastFirstAndATapDeparts) {
    play("evolution-running");
    makers.install({"friend-select", "story"});
    EvolutionQuestScene* screen = show<EvolutionQuestScene>(EvolutionQuestScene::createScene());
    ASSERT_NE(screen, nullptr);
    TableEvolutionQuest* table = screen->getTable();
    ASSERT_NE(table, nullptr);
    // The stage has three quests, but only the two given so far are listed, the latest first, and
    // the largest number shown in a row counts those two.
    EXPECT_EQ(table->numberOfCellsInTableView(table), 2u);
    EXPECT_EQ(table->getQuestIdFromCellIdx(0), 6002);
    EXPECT_EQ(table->getQuestIdFromCellIdx(1), 6001);
    const struct {
        long row;
        const char* number;
        bool cleared;
    } rows[] = {{0, "2", false}, {1, "1", true}};
    for (const auto& r : rows) {
        CSLoaderEx* cell = CSTableView::layoutOf(table->cellAtIndex(static_cast<size_t>(r.row)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(text(cell, "background.now_num"), r.number);
        EXPECT_EQ(text(cell, "background.max_num"), "2");
        EXPECT_EQ(shown(cell, "background.clear_icon"), r.cleared);
    }
    EXPECT_EQ(text(screen->getBribePopup(), "popup_frame.cost.num"), "2") << "bribe_use_item R";
    EXPECT_EQ(text(screen->getBribePopup(), "popup_frame.possession.num"), "50");
    shoot("evolution-quest");

    // Set beforehand so that the check below proves the tap clears it; left at false it could pass
    // by itself.
    StoryManager::getOrCreate()->_characterQuestFlg = true;
    touches.tapNode(table->cellAtIndex(0));
    QuestLeaveScene* departure = waitFor<QuestLeaveScene>();
    ASSERT_NE(departure, nullptr);
    StoryManager* story = StoryManager::getOrCreate();
    EXPECT_EQ(story->getQuestId(), 6002);
    EXPECT_EQ(story->getStageId(), 6001);
    EXPECT_TRUE(story->_evolutionQuestFlg);
    EXPECT_FALSE(story->_characterQuestFlg);
    EXPECT_EQ(story->getEventId(), 0);
    settle(1.0f);
    departure->callbackReturnButton(nullptr);
    EXPECT_NE(waitFor<EvolutionQuestScene>(), nullptr) << "the departure's return comes back";
}

TEST_F(EvolutionTest, AClearedStageCompletesOnceThroughBothAnimations) {
    play("evolution-cleared");
    // show() does not fit here: it waits for a layout on the very scene it is given, while this
    // chain starts with the clear animation and moves on by itself.
    engine::Scene* next = EvolutionQuestScene::createScene();
    ASSERT_NE(next, nullptr);
    engine::Handle<engine::Scene> held(next);
    ASSERT_TRUE(waitForSwitch());
    SceneBase::_sceneReplaceScene = true;
    SceneBase::replaceScene(next, kTransitionAnimationLoading);
    EvolutionAnimationScene* animation = nullptr;
    // The completion has to be answered and the clear animation has to play first, which is why
    // this wait is given a limit of its own.
    ASSERT_TRUE(stepUntil([&] { return (animation = running<EvolutionAnimationScene>()) && animation->getMovie(); }, 600));
    EXPECT_EQ(server->received(kComplete).size(), 1u);
    EXPECT_EQ(UserCharacter::getOrCreate()->getValueFromPrimaryKey(1)->character_id(), 6011);
    EXPECT_EQ(UserCharacter::getOrCreate()->getEvolutionProgUID(), 0);
    // Rarity 3: "sr_result" on "main", and the touch only once it has ended.
    tapMovie(animation);
    EXPECT_FALSE(animation->isTouchEnabled());
    ASSERT_TRUE(stepMovieUntil([&] { return animation->getMovie()->getCurrentLabel("main") == "sr_result"; }));
    EXPECT_FALSE(animation->isTouchEnabled());
    tapMovie(animation);
    EXPECT_EQ(runningScreen(), animation);
    ASSERT_TRUE(stepMovieUntil([&] { return animation->isTouchEnabled(); }));
    tapMovie(animation);
    // The accepted tap switches the touch off again, so a second one cannot start the leaving
    // twice.
    EXPECT_FALSE(animation->isTouchEnabled());
    EvolutionScene* end = waitFor<EvolutionScene>();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->getBase().u_id(), 0) << "every chain ends on the evolution screen without a base";
    EXPECT_EQ(server->received(kComplete).size(), 1u);
}

TEST_F(EvolutionTest, ABribeCompletesWithNoCompletionRequest) {
    play("evolution-running");
    EvolutionQuestScene* screen = show<EvolutionQuestScene>(EvolutionQuestScene::createScene());
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "bribe_button");
    settle();
    ASSERT_TRUE(screen->getBribePopup()->isOpen());
    tap(screen->getBribePopup(), "shop_button");
    EXPECT_EQ(runningScreen(), screen) << "the shop button does nothing";
    tap(screen->getBribePopup(), "decision_button");
    // The bribe's animation is a popup and not a screen of its own, so it is looked for among the
    // nodes instead of with running.
    ASSERT_TRUE(stepUntil([&] {
        return !support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<EvolutionBribeAnimationPopup*>(n); })
                    .empty();
    }));
    // 50 in hand less the bribe of 2.
    EXPECT_EQ(UserData::getInstance()->getValue()->getRealMoneyPoint(), 48);
    EvolutionAnimationScene* animation = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (animation = running<EvolutionAnimationScene>()) != nullptr; }, 900));
    EXPECT_EQ(server->received(kBribe).size(), 1u);
    // The bribe's own reply finishes the evolution; a completion sent as well would be a second
    // one for the same evolution.
    EXPECT_TRUE(server->received(kComplete).empty());
}

TEST_F(EvolutionTest, AGivenUpBribePlaysNothing) {
    play("evolution-running");
    EvolutionQuestScene* screen = show<EvolutionQuestScene>(EvolutionQuestScene::createScene());
    ASSERT_NE(screen, nullptr);
    engine::Handle<EvolutionQuestScene> keep(screen);
    tap(screen->getLayout(), "bribe_button");
    settle();
    tapAndGiveUp(screen->getBribePopup(), "decision_button", kBribe);
    ASSERT_TRUE(stepUntil([&] { return !screen->getBribePopup()->isOpen() && waitForIdle(); }));
    // Nothing is expected to happen, so time passes first; otherwise an animation about to start
    // would be missed.
    settle(2.0f);
    EXPECT_EQ(running<EvolutionClearAnimationScene>(), nullptr);
    EXPECT_EQ(running<EvolutionAnimationScene>(), nullptr);
    EXPECT_TRUE(support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<EvolutionBribeAnimationPopup*>(n); })
                    .empty());
    EXPECT_EQ(UserCharacter::getOrCreate()->getEvolutionProgUID(), 1);
}

TEST_F(EvolutionTest, CancellingLeadsToTheScreenWithoutABase) {
    play("evolution-running");
    EvolutionQuestScene* screen = show<EvolutionQuestScene>(EvolutionQuestScene::createScene());
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "cancel_button");
    settle();
    ASSERT_TRUE(screen->getCancelPopup()->isOpen());
    tap(screen->getCancelPopup(), "stop_button");
    EvolutionScene* next = waitFor<EvolutionScene>();
    ASSERT_NE(next, nullptr);
    // 0 stands for no base: the cancelled character is not carried over to the new screen.
    EXPECT_EQ(next->getBase().u_id(), 0);
    EXPECT_FALSE(next->isInProgress());
    EXPECT_EQ(server->received(kCancel).size(), 1u);
    EXPECT_EQ(UserCharacter::getOrCreate()->getEvolutionProgUID(), 0);
}

TEST_F(EvolutionTest, WithoutAnEvolutionTheQuestEntryOpensTheEmptyScreenAndSendsNothing) {
    // The quest entry also chooses its screen from the account; with nothing running it holds an
    // EvolutionScene without a base, and no completion may be asked for.
    EvolutionScene* screen = show<EvolutionScene>(EvolutionQuestScene::createScene());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getBase().u_id(), 0);
    settle();
    EXPECT_TRUE(server->received(kComplete).empty());
}

TEST_F(EvolutionTest, AFailedCompletionPlaysNothingAndKeepsTheEvolution) {
    play("evolution-cleared");
    // Scripted before the scene is made, so that the completion meets the refusal whichever step
    // sends it.
    ASSERT_TRUE(server->script(kComplete, R"([{"code": 3}])"));
    engine::Scene* next = EvolutionQuestScene::createScene();
    ASSERT_NE(next, nullptr);
    engine::Handle<engine::Scene> held(next);
    // The clear animation is taken from its scene before it runs, so its movie can be examined
    // whatever screen is on top later.
    auto* clear = dynamic_cast<EvolutionClearAnimationScene*>(next->childByTag(SceneBase::kSceneTag));
    ASSERT_NE(clear, nullptr);
    ASSERT_TRUE(waitForSwitch());
    SceneBase::_sceneReplaceScene = true;
    SceneBase::replaceScene(next, kTransitionAnimationLoading);
    ASSERT_TRUE(stepUntil([] { return unexpectedErrorShown(); }));
    settle(2.0f);
    EXPECT_EQ(clear->getMovie(), nullptr) << "the clear waits for the completion and does not play";
    EXPECT_EQ(running<EvolutionAnimationScene>(), nullptr);
    EXPECT_EQ(UserCharacter::getOrCreate()->getEvolutionProgUID(), 1) << "the evolution still runs";
    EXPECT_EQ(server->received(kComplete).size(), 1u);
}

// ---- the animations ----

TEST_F(EvolutionTest, TheDerivationLoopsUntilATouchAfterItsLoopBegins) {
    DerivationAnimationScene* scene = nullptr;
    // From character 6001 to 6012 with material 6002. The scene is built directly, so no
    // derivation has to be requested first.
    engine::Scene* next = DerivationAnimationScene::createScene(6001, 6012, 6002);
    engine::Handle<engine::Scene> held(next);
    ASSERT_TRUE(waitForSwitch());
    SceneBase::_sceneReplaceScene = true;
    SceneBase::replaceScene(next, kTransitionAnimationLoading);
    ASSERT_TRUE(stepUntil([&] { return (scene = running<DerivationAnimationScene>()) && scene->getMovie() &&
                                       SwitchScene::_sceneInstance == nullptr; }));
    tapMovie(scene);
    EXPECT_FALSE(scene->isTouchEnabled()) << "a touch before loop_end does nothing";
    EXPECT_NE(scene->getMovie()->getCurrentLabel(LWFNodeEx::kRoot), "end");
    ASSERT_TRUE(stepMovieUntil([&] { return scene->isTouchEnabled(); }));
    // The touch is open now, yet nobody taps: the movie must stay in its loop and not run on to
    // the end.
    settle(2.5f);
    EXPECT_EQ(runningScreen(), scene) << "the loop repeats";
    tapMovie(scene);
    EXPECT_FALSE(scene->isTouchEnabled());
    // A second tap during the end part finds the touch switched off and must not disturb the
    // change of screen.
    tapMovie(scene);
    EvolutionScene* end = waitFor<EvolutionScene>();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->getBase().u_id(), 0);
}

TEST(EvolutionAnimationTest, ARarityWithoutAPartOfItsOwnPlaysTheFirst) {
    // Rarities 2 to 5 have a part each. Below that range, as with 1 and 0, the result falls back
    // to that of rarity 2, so a label that exists in the movie is played.
    EXPECT_EQ(EvolutionAnimationScene::resultLabel(2), "r_result");
    EXPECT_EQ(EvolutionAnimationScene::resultLabel(3), "sr_result");
    EXPECT_EQ(EvolutionAnimationScene::resultLabel(4), "ur_result");
    EXPECT_EQ(EvolutionAnimationScene::resultLabel(5), "lr_result");
    EXPECT_EQ(EvolutionAnimationScene::resultLabel(1), "r_result");
    EXPECT_EQ(EvolutionAnimationScene::resultLabel(0), "r_result");
}

TEST(EvolutionAssetsTest, TheMoviesCarryWhatTheCodeBinds) {
    // Labels and events are bound by their text, so one missing from a movie would not stop the
    // build; here the files themselves are read.
    support::MovieAssets derived(DerivationAnimationScene::kFile);
    ASSERT_TRUE(derived.loaded());
    for (const char* label : {"loop", "end"}) EXPECT_TRUE(support::MovieAssets::hasLabel(derived.root(), label)) << label;
    for (const char* event : {"loop_end", "end_end"}) EXPECT_TRUE(support::MovieAssets::events(derived.root()).count(event));
    support::MovieAssets evolution(EvolutionAnimationScene::kFile);
    ASSERT_TRUE(evolution.loaded());
    EXPECT_TRUE(support::MovieAssets::hasLabel(evolution.root(), "end"));
    for (const char* event : {"start_action_end", "end_end"}) {
        EXPECT_TRUE(support::MovieAssets::events(evolution.root()).count(event)) << event;
    }
    // The result labels are not on the root but in a movie placed in it, so the search goes one
    // level down.
    const lwf::MovieData* main = support::MovieAssets::instance(evolution.root(), EvolutionAnimationScene::kResultMovie);
    ASSERT_NE(main, nullptr);
    for (const std::string label : {"r_result", "sr_result", "ur_result", "lr_result"}) {
        EXPECT_TRUE(support::MovieAssets::hasLabel(*main, label)) << label;
        // The end of each part is told by an event named after its label, such as r_result_end for
        // r_result.
        EXPECT_TRUE(support::MovieAssets::events(*main).count(label + "_end")) << label;
    }
    EXPECT_TRUE(support::MovieAssets(EvolutionClearAnimationScene::kFile).loaded());
    EXPECT_TRUE(support::MovieAssets(EvolutionBribeAnimationPopup::kFile).loaded());
}

}  // namespace
