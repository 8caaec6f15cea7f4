/*
 * Covers the skill screens: the set skill, the list to change it, the detail, the chaos words, and
 * the layouts these and the status screens bind. Control goes from EsotericScene through its
 * change button to the list, where a tap sets a skill and pops while a hold opens the detail,
 * whose set button also sets and pops. A set is written to the local record at once and confirmed
 * by a request, so cases check the screen, then the request, and after a failure the restored
 * record.
 */
#include "MainCharacterTestSupport.h"
#include "data/master/ChaosWordMaster.h"
#include "data/master/EsotericMaster.h"
#include "data/user/UserChaosWord.h"
#include "data/user/UserEsoteric.h"
#include "frame/HeaderEx.h"
#include "room/ChaosWordList.h"
#include "room/ChaosWordListScene.h"
#include "room/EsotericDetailScene.h"
#include "room/EsotericDetailSceneLayer.h"
#include "room/EsotericList.h"
#include "room/EsotericListScene.h"
#include "room/EsotericListSceneLayer.h"
#include "room/EsotericScene.h"
#include "room/EsotericSceneLayer.h"
#include "room/MainCharacterEquipmentSceneLayer.h"
#include "room/MainCharacterEquipmentTable.h"
#include "room/MainCharacterStatusSceneLayer.h"
#include "room/PopUpMainCharacterForgetConf.h"
#include "room/PopUpMainCharacterStatusConf.h"
#include "room/PopUpMainCharacterStatusConfEnd.h"
#include "room/PopUpMainCharacterStatusReset.h"
#include "room/PopUpEsotericSetError.h"
#include "room/PopUpEsotericSort.h"
#include "support/MovieAssets.h"

namespace {

using roomtest::MainCharacterTest;

class EsotericTest : public MainCharacterTest {
protected:
    void SetUp() override {
        MainCharacterTest::SetUp();
        // Every case starts from the id order.
        EngineUtils::removeFile(std::string(CSSortPopUp::kSaveFilePath) + PopUpEsotericSort::kSaveFileUuid);
        // UserEsoteric is shared between cases and keeps its sort kind in memory, so deleting the
        // saved choice alone would not bring the order back.
        UserEsoteric::getOrCreate()->setSortKindFromString("");
    }
    EsotericScene* esotericScreen() { return open<EsotericScene>(EsotericScene::kScreenName); }
    // The list pushed from the set skill's screen, as its change button pushes it.
    EsotericListScene* listOver(EsotericScene* below) {
        tap(below->getLayout(), "change_button");
        EsotericListScene* list = nullptr;
        // The assignment runs anew on each poll, so the pointer is the running list once its
        // layout exists and the switch is over. EXPECT is used because ASSERT cannot return from a
        // function with a result; callers check for null.
        EXPECT_TRUE(stepUntil([&] { return (list = running<EsotericListScene>()) && list->getLayout() && waitForSwitch(); }));
        settle();
        return list;
    }
    // Looks the running screen up afresh instead of relying on an older pointer, and waits until
    // its layout is there and the switch has ended before handing it out.
    template <class T>
    T* arrive() {
        T* screen = nullptr;
        EXPECT_TRUE(stepUntil([&] { return (screen = running<T>()) && screen->getLayout() && waitForSwitch(); }));
        settle();
        return screen;
    }
    // Reads the list's data by index, not its drawn cells, so the ids come out in the current
    // order whether or not a row is on screen.
    std::vector<int> listedIds(EsotericList* list) {
        std::vector<int> ids;
        for (size_t i = 0; i < list->numberOfCellsInTableView(list); ++i) ids.push_back(list->getData(i).esoteric_id());
        return ids;
    }
    // An id that is not listed gives the list's size, one past the last row, so ask for ids the
    // list holds.
    size_t indexOf(EsotericList* list, int id) {
        const std::vector<int> ids = listedIds(list);
        return static_cast<size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
    }
    CSLoaderEx* rowOf(EsotericList* list, int id) {
        return support::ScreenSteps(frames, touches).row(list, indexOf(list, id));
    }
};

TEST_F(EsotericTest, TheSetSkillIsShownWithItsWordsAndIcons) {
    EsotericScene* screen = esotericScreen();
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    EXPECT_EQ(text(layout, "esoteric_frame.name"), "蒼き雷");
    EXPECT_EQ(text(layout, "esoteric_frame.simple_comment.text"), "知力8で設定できる");
    EXPECT_EQ(text(layout, "kind.text"), "攻撃系");
    EXPECT_EQ(text(layout, "chant.text"), "早い");
    EXPECT_EQ(text(layout, "target.text"), "全体");
    EXPECT_EQ(text(layout, "inte.text"), "8");
    EXPECT_TRUE(shown(layout, "esoteric_frame.rank_icon1"));
    EXPECT_FALSE(shown(layout, "esoteric_frame.rank_icon2"));
    // Level 4: one plain icon and no silver one.
    EXPECT_TRUE(shown(layout, "level.icon1"));
    EXPECT_FALSE(shown(layout, "level.icon1.silver"));
    EXPECT_FALSE(shown(layout, "level.icon2"));
    EXPECT_FALSE(shown(layout, "level.icon3"));
    EXPECT_TRUE(shown(layout, "change_button.icon")) << "skill 6402 is new";
}

TEST_F(EsotericTest, WithNothingSetTheScreenShowsEmptyTextsSlowAndNoIcons) {
    // The account is changed before the screen is built, so the screen reads a record without a
    // skill.
    play("main-character-bare");
    EsotericScene* screen = esotericScreen();
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    for (const char* path : {"esoteric_frame.name", "esoteric_frame.name_kana", "esoteric_frame.simple_comment.text",
                             "kind.text", "target.text"}) {
        EXPECT_EQ(text(layout, path), "") << path;
    }
    // With no skill the chant still gets a word and the cost a figure, while the name, kind and
    // target go empty.
    EXPECT_EQ(text(layout, "chant.text"), "遅い");
    EXPECT_EQ(text(layout, "inte.text"), "0");
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(shown(layout, "esoteric_frame.rank_icon" + std::to_string(i)));
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(shown(layout, "level.icon" + std::to_string(i)));
}

TEST_F(EsotericTest, TheListMarksTheSetSkillGreysTheOutOfReachAndClearsTheNewMarksOnce) {
    EsotericScene* below = esotericScreen();
    ASSERT_NE(below, nullptr);
    EsotericListScene* screen = listOver(below);
    ASSERT_NE(screen, nullptr);
    EsotericList* list = screen->getList();
    EXPECT_EQ(listedIds(list), (std::vector<int>{6401, 6402, 6403, 6404}));
    // Opening the list sends the request that clears the new marks; the flag is checked once the
    // answer is in.
    ASSERT_TRUE(stepUntil([&] { return sentCount(kNewFlgConf) == 1 && waitForIdle(); }));
    EXPECT_FALSE(UserEsoteric::getOrCreate()->isNewRelease());
    shootRoom("esoteric-list");
    CSLoaderEx* set = rowOf(list, 6401);
    EXPECT_TRUE(shown(set, "background.frame"));
    EXPECT_FALSE(shown(set, "background.new_icon"));
    // Cost 30 is beyond 10 + 4: grey.
    EXPECT_EQ(set->searchChild("background")->color(), (engine::Color3{255, 255, 255}));
    // The reach is 14, the base 10 plus 4 from the worn avatars: skill 6403 costs 30 and is grey,
    // while 6402 costs 12 and stays white.
    EXPECT_EQ(rowOf(list, 6403)->searchChild("background")->color(), EngineUtils::kGrayScale);
    // Level 3: three silver icons.
    CSLoaderEx* three = rowOf(list, 6402);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(shown(three, "background.level_icon" + std::to_string(i) + ".silver"));
    EXPECT_EQ(rowOf(list, 6402)->searchChild("background")->color(), (engine::Color3{255, 255, 255}));

    // Back and in again: nothing new, nothing sent.
    tap(screen->getLayout(), "return_button");
    below = arrive<EsotericScene>();
    ASSERT_NE(below, nullptr);
    EXPECT_FALSE(shown(below->getLayout(), "change_button.icon")) << "the new mark goes with the last new skill";
    listOver(below);
    settle();
    // The count runs over the whole case, so 1 means that the second opening added no request.
    EXPECT_EQ(sentCount(kNewFlgConf), 1);
}

TEST_F(EsotericTest, ASkillWithinBasePlusAvatarsIsSetAndOneBeyondOpensTheErrorAndStays) {
    EsotericScene* below = esotericScreen();
    ASSERT_NE(below, nullptr);
    EsotericListScene* screen = listOver(below);
    ASSERT_NE(screen, nullptr);
    // Opening the list can send the new-mark request; waiting for it to finish keeps it apart from
    // the set request counted later.
    ASSERT_TRUE(stepUntil([&] { return waitForIdle(); }));
    tapRow(screen->getList(), indexOf(screen->getList(), 6403));
    settle();
    PopUpEsotericSetError* error = screen->getSetErrorPopup();
    ASSERT_TRUE(error->isOpen());
    EXPECT_EQ(text(error, "background.use_data.point"), "30");
    EXPECT_EQ(text(error, "background.have_data.point"), "14");
    EXPECT_EQ(running<EsotericListScene>(), screen);
    EXPECT_EQ(sentCount(kSetConf), 0);
    tap(error, "close_button");
    settle();

    // Cost 12: above the base 10, within 10 + 4.
    tapRow(screen->getList(), indexOf(screen->getList(), 6402));
    // Setting pops the list without waiting for the server, so the name is compared before the
    // request is awaited.
    below = arrive<EsotericScene>();
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(text(below->getLayout(), "esoteric_frame.name"), "癒しの風") << "read from the record written at once";
    ASSERT_TRUE(stepUntil([&] { return sentCount(kSetConf) == 1 && waitForIdle(); }));
    EXPECT_EQ(sent(kSetConf).at("id").asInt(), 6402);
    // Entering the account anew makes the check rest on what was stored for it, not on the record
    // written locally.
    play("main-character");
    EXPECT_EQ(status().getEsotericId(), 6402) << "the account keeps it";
}

TEST_F(EsotericTest, TappingTheSetSkillSendsNothingAndPops) {
    EsotericScene* below = esotericScreen();
    ASSERT_NE(below, nullptr);
    EsotericListScene* screen = listOver(below);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(stepUntil([&] { return waitForIdle(); }));
    // Skill 6401 is already set, so there is nothing to send, yet the list still closes as after a
    // real change.
    tapRow(screen->getList(), indexOf(screen->getList(), 6401));
    EXPECT_NE(arrive<EsotericScene>(), nullptr);
    settle();
    EXPECT_EQ(sentCount(kSetConf), 0);
}

TEST_F(EsotericTest, ASetGivenUpAfterTheListPoppedRedrawsTheSkillFromTheRestoredRecord) {
    EsotericScene* below = esotericScreen();
    ASSERT_NE(below, nullptr);
    // The list pops before the failure is dealt with, and the handle keeps the screen below valid
    // through the error and its popup.
    engine::Handle<EsotericScene> keep(below);
    EsotericListScene* screen = listOver(below);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(stepUntil([&] { return waitForIdle(); }));
    // The scripted answer must be waiting before the row is tapped, since that tap sends the
    // request.
    ASSERT_TRUE(server->script(kSetConf, R"([{"code": 3}])"));
    tapRow(screen->getList(), indexOf(screen->getList(), 6404));
    ASSERT_TRUE(stepUntil([] { return unexpectedErrorShown(); }));
    makers.install({"title"}, false);
    settle();
    auto* error = dynamic_cast<CSPopup*>(
        support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<UnexpectedErrorPopup*>(n); }).front());
    ASSERT_NE(error, nullptr);
    tap(error, "button_title");
    // The same screen must be running again, not a new one, with its name redrawn from 6401 after
    // 6404 had been written locally.
    ASSERT_TRUE(stepUntil([&] { return running<EsotericScene>() == below && waitForIdle() && waitForSwitch(); }));
    settle();
    EXPECT_EQ(status().getEsotericId(), 6401);
    EXPECT_EQ(text(below->getLayout(), "esoteric_frame.name"), "蒼き雷");
}

TEST_F(EsotericTest, TheSortOrdersByRankHighestFirstAndByChantLowestFirst) {
    EsotericScene* below = esotericScreen();
    ASSERT_NE(below, nullptr);
    EsotericListScene* screen = listOver(below);
    ASSERT_NE(screen, nullptr);
    // Both sorts give 6402, 6404, 6403, 6401 with these skills: the ranks 4, 3, 2, 1 fall while
    // the chants 5, 12, 15, 25 rise. The caption is what tells the two apart.
    const struct {
        const char* button;
        std::vector<int> ids;
        const char* caption;
    } cases[] = {
        // Ranks 1, 4, 2, 3.
        {"background.rank_button", {6402, 6404, 6403, 6401}, "ランク"},
        // Chants 25, 5, 15, 12.
        {"background.chant_button", {6402, 6404, 6403, 6401}, "詠唱"},
    };
    for (const auto& sort : cases) {
        SCOPED_TRACE(sort.button);
        tap(screen->getLayout(), "sort_button");
        settle();
        tap(screen->getSortPopup(), sort.button);
        tap(screen->getSortPopup(), "add_button");
        settle();
        EXPECT_EQ(listedIds(screen->getList()), sort.ids);
        EXPECT_EQ(text(screen->getLayout(), "sort_frame1.text"), sort.caption);
    }
    // A name that matches no sort falls back to the id order, and the open list follows without
    // its popup being used.
    UserEsoteric::getOrCreate()->setSortKindFromString("no_such_button");
    EXPECT_EQ(listedIds(screen->getList()), (std::vector<int>{6401, 6402, 6403, 6404})) << "back to the id order";
}

TEST_F(EsotericTest, BeforeTheEsotericLessonARowTapDoesNothingButAHoldOpensTheDetail) {
    play("main-character-bare");
    // As the departure's esoteric button pushes it.
    EsotericListScene* screen = pushOverBelow<EsotericListScene>(SceneBase::makeScene<EsotericListScene>());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(stepUntil([&] { return waitForIdle(); }));
    // Rows count from 0, so row 1 is skill 6402 in the id order, the id the detail is checked for
    // below.
    tapRow(screen->getList(), 1);
    settle();
    EXPECT_EQ(running<EsotericListScene>(), screen);
    EXPECT_EQ(sentCount(kSetConf), 0);
    holdRow(screen->getList(), 1);
    EsotericDetailScene* detail = arrive<EsotericDetailScene>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getEsotericId(), 6402);
}

TEST_F(EsotericTest, TheDetailWritesOutOwnedWordsHidesUnusedSlotsAndOffersTheSetOnlyWhenItCan) {
    EsotericDetailScene* detail = open<EsotericDetailScene>(EsotericDetailScene::kScreenName, {{"id", engine::Value(6404)}});
    ASSERT_NE(detail, nullptr);
    CSLoaderEx* layout = detail->getLayout();
    // "6403:6407": the unowned 6403 keeps the layout's text, the owned 6407 shows its word.
    EXPECT_TRUE(shown(layout, "chaos_word.word1"));
    EXPECT_EQ(text(layout, "chaos_word.word1.text"), "？？？？");
    EXPECT_EQ(text(layout, "chaos_word.word2.text"), "縫");
    // Two word ids belong to 6404, so slots 3 to 5 are hidden; a slot whose word is not owned
    // stays visible, as slot 1 does.
    for (int i = 3; i <= 5; ++i) EXPECT_FALSE(shown(layout, "chaos_word.word" + std::to_string(i)));
    EXPECT_EQ(text(layout, "base.name"), "影縫い");
    EXPECT_EQ(text(layout, "target.text"), "単体");
    EXPECT_TRUE(enabled(layout, "set_button"));
    // The search is confined to the detail's own nodes, so a header elsewhere in the scene tree
    // would not count.
    EXPECT_TRUE(support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<HeaderEx*>(n) != nullptr; },
                                             detail).empty())
        << "no screen frame";

    // The button is off for the skill already set and for a cost above 14; 6402 at cost 12 is
    // neither.
    const struct {
        int id;
        bool settable;
    } cases[] = {{6401, false} /* the set skill */, {6403, false} /* cost 30 */, {6402, true}};
    for (const auto& skill : cases) {
        SCOPED_TRACE(skill.id);
        // Building the layer alone spares a scene switch for each id; the handle holds it until
        // the round ends.
        engine::Handle<EsotericDetailSceneLayer> other(EsotericDetailSceneLayer::create(skill.id));
        ASSERT_NE(other.get(), nullptr);
        EXPECT_EQ(enabled(other.get(), "set_button"), skill.settable);
    }
    engine::Handle<EsotericDetailSceneLayer> none(EsotericDetailSceneLayer::create(6402));
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(shown(none.get(), "chaos_word.word" + std::to_string(i))) << "no words";
}

TEST_F(EsotericTest, TheDetailsSetButtonSetsTheSkillAndPops) {
    EsotericScene* below = esotericScreen();
    ASSERT_NE(below, nullptr);
    EsotericListScene* screen = listOver(below);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(stepUntil([&] { return waitForIdle(); }));
    holdRow(screen->getList(), indexOf(screen->getList(), 6404));
    EsotericDetailScene* detail = arrive<EsotericDetailScene>();
    ASSERT_NE(detail, nullptr);
    tap(detail->getLayout(), "set_button");
    screen = arrive<EsotericListScene>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(stepUntil([&] { return sentCount(kSetConf) == 1 && waitForIdle(); }));
    settle();
    // The frame must move from 6401 to 6404 on the list that lay under the detail, without
    // entering it again from the skill's screen.
    EXPECT_TRUE(shown(rowOf(screen->getList(), 6404), "background.frame")) << "the list frames the new set skill";
    EXPECT_FALSE(shown(rowOf(screen->getList(), 6401), "background.frame"));
}

TEST_F(EsotericTest, TheChaosWordsComeThreeToARowOwnedOnesWrittenOut) {
    ChaosWordListScene* screen = open<ChaosWordListScene>(ChaosWordListScene::kScreenName);
    ASSERT_NE(screen, nullptr);
    ChaosWordList* list = screen->getList();
    const size_t words = static_cast<size_t>(ChaosWordMaster::getOrCreate()->getValueMax());
    // Words are laid three to a row, with one row added whatever the remainder; the next test
    // works this through with numbers.
    ASSERT_EQ(list->numberOfCellsInTableView(list), words / 3 + 1);
    std::vector<ChaosWordMasterValueEx> master;
    ChaosWordMaster::getOrCreate()->getValueToVector(master);
    size_t owned = 0;
    size_t masked = 0;
    for (size_t row = 0; row < list->numberOfCellsInTableView(list); ++row) {
        CSLoaderEx* cell = support::ScreenSteps(frames, touches).row(list, row);
        ASSERT_NE(cell, nullptr);
        for (size_t k = 1; k <= 3; ++k) {
            // Row and column give the word's place in the master: row 2 with k = 1 is 2 * 3 + 1 -
            // 1 = 6, the seventh word.
            const size_t index = row * 3 + k - 1;
            const std::string frame = "frame" + std::to_string(k);
            EXPECT_EQ(shown(cell, frame), index < master.size()) << index;
            // Past the last word the frame itself is hidden, and skipping the rest keeps
            // master[index] within bounds.
            if (index >= master.size()) continue;
            const bool have = UserChaosWord::getOrCreate()->isHave(master[index].chaos_word_id());
            EXPECT_EQ(shown(cell, frame + ".name"), have);
            EXPECT_EQ(shown(cell, frame + ".mask"), !have);
            if (have) {
                EXPECT_EQ(text(cell, frame + ".name"), master[index].word());
            }
            // A bool adds 0 or 1, so each listed word is counted in exactly one of the two totals.
            owned += have;
            masked += !have;
        }
    }
    EXPECT_EQ(owned, 2u) << "6401 and 6407; the owned 6499 the master lacks is not listed";
    EXPECT_EQ(owned + masked, words);
}

TEST_F(EsotericTest, TheRowCountIsTheFullRowsPlusOne) {
    ChaosWordMaster* master = ChaosWordMaster::getOrCreate();
    // 7 / 3 + 1 = 3 leaves one word for the third row, 6 / 3 + 1 = 3 leaves that row empty, and no
    // words still give 0 / 3 + 1 = 1.
    for (const auto& [count, rows] : std::vector<std::pair<int, size_t>>{{7, 3}, {6, 3}, {0, 1}}) {
        SCOPED_TRACE(count);
        // The master is shared, so the words of the account or of the round before must go first,
        // and the list is created after the new ones are in.
        master->delValue();
        for (int i = 1; i <= count; ++i) master->setValueData(engine::ValueMap{{"chaos_word_id", i}, {"word", "w"}});
        engine::Handle<ChaosWordList> list(ChaosWordList::create());
        ASSERT_NE(list.get(), nullptr);
        EXPECT_EQ(list->numberOfCellsInTableView(list.get()), rows);
    }
}

TEST_F(EsotericTest, EachLayoutAndMovieCarriesWhatItsScreenBinds) {
    // One numbered node can stand for its row, as rank_icon4 does for the four rank icons. A
    // screen that starts to look up another path needs it added here to be covered.
    const struct {
        const char* file;
        std::vector<std::string> paths;
    } layouts[] = {
        {EsotericSceneLayer::kFile,
         {"character_stage", "esoteric_frame.name", "esoteric_frame.name_kana", "esoteric_frame.simple_comment.text",
          "esoteric_frame.rank_icon4", "kind.text", "chant.text", "target.text", "inte.text", "level.icon3.silver",
          "change_button.icon", "home_button"}},
        {EsotericListSceneLayer::kFile,
         {"table_bg", "sort_frame1.text", "sort_frame2", "chaos_word_button", "sort_button", "return_button"}},
        {EsotericList::kCellFile,
         {"background.name", "background.name_kana", "background.simple_comment.text", "background.kind.text",
          "background.chant.text", "background.rank_icon1", "background.level_icon1.silver", "background.frame",
          "background.new_icon"}},
        {PopUpEsotericSort::kFile,
         {"background.rank_button", "background.kind_button", "background.chant_button_selected", "add_button"}},
        {PopUpEsotericSetError::kFile, {"background.have_data.point", "background.use_data.point", "close_button"}},
        {EsotericDetailSceneLayer::kFile,
         {"base.name", "base.name_kana", "base.comment", "base.rank_icon2", "kind.text", "chant.text", "inte.text",
          "target.text", "level.icon2.silver", "chaos_word.word5.text", "set_button", "return_button"}},
        {"csb/room/ChaosWordListScene.csb", {"table_bg", "return_button"}},
        {ChaosWordList::kCellFile, {"frame1.name", "frame2.mask", "frame3.name"}},
        {MainCharacterStatusSceneLayer::kFile,
         {"status_table.basic_magic.point", "status_table.equipment_chant.point", "status_table.total_inte.point",
          "status_table.character_stage_icon", "background.header.status_point", "equipment_button.other",
          "status_change_button.inte_down", "powerup_button", "forget_button", "home_button", "add_button",
          "reset_button", "return_button"}},
        {PopUpMainCharacterStatusConf::kFile,
         {"background.magic.before", "background.chant.after", "background.inte.up_sprite", "add_button",
          "cancel_button"}},
        {PopUpMainCharacterStatusReset::kFile, {"reset_button.text", "close_button"}},
        {PopUpMainCharacterStatusConfEnd::kFile, {"background.magic.point", "background.inte.point", "close_button"}},
        {PopUpMainCharacterForgetConf::kFile,
         {"background.use_data.icon", "background.have_data.icon", "background.have_data.num", "item_button",
          "stone_button", "shop_button", "cancel_button"}},
        {MainCharacterEquipmentSceneLayer::kFile,
         {"character_stage", "Image_1.magic.point", "Image_1.inte.point", "reset_button", "home_button"}},
        {MainCharacterEquipmentTable::kCellFile,
         {"background.weapon", "background.other", "background.name", "background.frame.comment", "background.icon"}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.file);
        // The layout is loaded on its own, without its screen or the account's data, so a failure
        // points at the layout.
        engine::Handle<CSLoaderEx> loaded(CSLoaderEx::createNode(layout.file));
        ASSERT_NE(loaded.get(), nullptr);
        // EXPECT lets the loop go on, so one run names all missing paths of a layout, while a
        // layout that does not load ends the test at the ASSERT above.
        for (const std::string& path : layout.paths) EXPECT_NE(loaded->searchChild(path), nullptr) << path;
    }
    for (const char* movie : {"flash/lwf/kyouka/kyouka.lwf", "flash/lwf/forget/forget.lwf"}) {
        SCOPED_TRACE(movie);
        support::MovieAssets assets(movie);
        // The images are asked for once the movie has loaded, so a failed load stops here and
        // prints the loader's error.
        ASSERT_TRUE(assets.loaded()) << assets.error();
        EXPECT_TRUE(assets.hasImage("chara_hime_body.png"));
        EXPECT_TRUE(assets.hasImage("chara_hime_head.png"));
    }
}

}  // namespace
