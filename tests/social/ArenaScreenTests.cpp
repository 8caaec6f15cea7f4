/*
 * Drives the arena screens inside the running engine and checks what they show, against replies
 * the test server gives. The tests open a screen through the scene factory, wait until its layer
 * is up, then read texts and visibility by dotted node paths and tap buttons to follow the move to
 * the next screen. Server replies and user tables have to be set before a screen or popup is made.
 * The managers are shared singletons, so state such as the play kind, quest id and room key is
 * read back from them after a tap. The class icon pictures are checked through static functions,
 * without a screen.
 */
#include <algorithm>
#include <vector>

#include "ArenaTestSupport.h"
#include "lib/StrUtils.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserParty.h"
#include "data/user/UserTutorial.h"
#include "engine/Application.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "core/SwitchScene.h"
#include "quest/QuestLeaveScene.h"
#include "quest/QuestLeaveSceneLayer.h"
#include "social/ArenaEntranceScene.h"
#include "social/ArenaEntranceSceneLayer.h"
#include "social/ArenaRankingScene.h"
#include "social/ArenaRankingSceneLayer.h"
#include "social/ClassIcon.h"
#include "social/PopUpArena.h"
#include "social/PopUpArenaPromotionBattleMatching.h"
#include "social/TableArenaRanking.h"
#include "ui/AvatarCharaView.h"
#include "engine/ui/WebView.h"
#include "ui/WebViewLayer.h"

namespace {

using engine::Value;
using socialtest::ArenaTest;

// Adds screen opening to the arena fixture. Its helpers report failures with EXPECT and may hand
// back null, so a test has to assert on the result before using it.
class ArenaScreenTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        engine::Settings::shared().setString("urls.arenaDetailHost", "arena.example.test");
    }
    // Opens a screen by its factory name and waits until its layer shows.
    template <class T>
    T* openArena(const std::string& name) {
        engine::Scene* next = SceneFactory::createScene(name);
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
        // cannot stand in a function that returns a pointer. The plain check below does the early
        // exit.
        EXPECT_NE(next, nullptr) << name;
        if (!next) return nullptr;
        // Keeps a handle on the new scene for the whole wait, since its pointer is still compared
        // after the switch has begun.
        engine::Handle<engine::Scene> held(next);
        SceneBase::replaceScene(next, kTransitionAnimationLoading);
        T* screen = nullptr;
        // Finding a screen of type T is not enough. When a test reopens the same kind of screen,
        // the old one would satisfy that at once, so the running scene must also be the very one
        // created here.
        EXPECT_TRUE(stepUntil([&] {
            screen = running<T>();
            return engine::Director::shared().runningScene() == next && screen && screen->layer();
        })) << name;
        settle();
        EXPECT_TRUE(waitForImages());
        return screen;
    }
    ArenaEntranceSceneLayer* entrance() {
        ArenaEntranceScene* screen = openArena<ArenaEntranceScene>("arena-entrance");
        return screen ? screen->layer() : nullptr;
    }
};

TEST_F(ArenaScreenTest, TheEntranceShowsTheStandingAndTheRank) {
    ArenaEntranceSceneLayer* layer = entrance();
    ASSERT_NE(layer, nullptr);
    // Every visit starts the arena afresh and fetches the ranking and the update check.
    EXPECT_EQ(server->received(ArenaManager::kRankingPath).size(), 1u);
    EXPECT_EQ(server->received("/user/update_check.php").size(), 1u);
    EXPECT_EQ(text(layer, "left_frame.soul.num"), "1,234");
    EXPECT_EQ(text(layer, "left_frame.ranking.num"), "12");
    EXPECT_EQ(text(layer, "left_frame.total_win.num"), "1,520");
    // Counts the wins in the recent results: 1:0:1:1 holds three ones, hence 3.
    EXPECT_EQ(text(layer, "left_frame.result.num"), "3") << "1:0:1:1";
    EXPECT_TRUE(shown(layer, ArenaEntranceSceneLayer::kRankingMark));
    for (const char* hidden : {"right_button", "left_button", "left_frame.match_font03_2"}) {
        EXPECT_FALSE(shown(layer, hidden)) << hidden;
    }
    engine::Node* emblem = layer->searchChild(ArenaEntranceSceneLayer::kClassIconNode);
    // Exactly one child shows that the icon was added and not added twice; it also has to hold
    // before front() is called, which is undefined on an empty container.
    ASSERT_EQ(emblem->children().size(), 1u);
    auto* icon = dynamic_cast<ClassIcon*>(emblem->children().front());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->classId(), 2);
    EXPECT_FLOAT_EQ(icon->scale(), ArenaEntranceSceneLayer::kClassIconScale);
    engine::Node* figure = layer->searchChild(ArenaEntranceSceneLayer::kCharacterNode);
    ASSERT_EQ(figure->children().size(), 1u);
    EXPECT_NE(dynamic_cast<AvatarCharaView*>(figure->children().front()), nullptr);
    // The counterpart of the penalty test: with nothing owed, the entrance opens without that
    // popup.
    EXPECT_EQ(popupOf(running<ArenaEntranceScene>(), "csb/arena/PopUpArenaPenalty.csb"), nullptr);
    shootArena("entrance");
}

TEST_F(ArenaScreenTest, AnUnrankedOrFarRankReadsAsTheRankingMarkSays) {
    // The three cases sit around the limit. Rank 0 means unranked and changes the unit text, 1500
    // of 1000 keeps its number but loses the mark, and 1000 of 1000 still has the mark, so the
    // limit itself is included.
    const struct {
        const char* reply;
        const char* number;
        const char* unit;  // null: the layout's own
        bool mark;
    } cases[] = {
        {R"({"own_ranking": 0, "ranking_max": 1000})", "", "圏外", false},
        {R"({"own_ranking": 1500, "ranking_max": 1000})", "1,500", nullptr, false},
        {R"({"own_ranking": 1000, "ranking_max": 1000})", "1,000", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Scripted before the entrance opens, because opening is what fetches the ranking. The
        // case's object is wrapped as the result of a one-element array.
        ASSERT_TRUE(server->script(ArenaManager::kRankingPath, std::string(R"([{"result": )") + c.reply + "}]"));
        ArenaEntranceSceneLayer* layer = entrance();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(text(layer, "left_frame.ranking.num"), c.number);
        if (c.unit) {
            EXPECT_EQ(text(layer, "left_frame.ranking.unit"), c.unit);
        }
        EXPECT_EQ(shown(layer, ArenaEntranceSceneLayer::kRankingMark), c.mark);
    }
}

TEST_F(ArenaScreenTest, TheMatchButtonsStartTheirKindAtTheDepartureAndDetailOpensThePage) {
    const struct {
        const char* button;
        ArenaManager::PlayKind kind;
    } cases[] = {{"world_button", ArenaManager::kPlayKindWorld}, {"friend_button", ArenaManager::kPlayKindFriendHost}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ArenaEntranceSceneLayer* layer = entrance();
        ASSERT_NE(layer, nullptr);
        tap(layer, c.button);
        ASSERT_TRUE(stepUntil([] { return running<QuestLeaveScene>() != nullptr; }));
        EXPECT_EQ(ArenaManager::getOrCreate()->getKind(), c.kind);
        EXPECT_NE(PlayerBattleManager::_instance, nullptr) << "the match's socket";
        // Lets the departure screen finish coming in before the next round replaces it with a new
        // entrance.
        settle();
    }
    ArenaEntranceScene* screen = openArena<ArenaEntranceScene>("arena-entrance");
    ASSERT_NE(screen, nullptr);
    // The rounds above left a friend match as the kind; reopening the entrance must have cleared
    // it.
    EXPECT_EQ(ArenaManager::getOrCreate()->getKind(), ArenaManager::kPlayKindNone) << "a fresh manager";
    tap(screen->layer(), "detail_button");
    frames.step();
    WebViewLayer* page = nullptr;
    // Keeps the first web view layer among the scene's children. The page is looked for on the
    // scene, not on the entrance's own layer.
    for (engine::Node* child : screen->children()) page = page ? page : dynamic_cast<WebViewLayer*>(child);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->webView(), nullptr);
    EXPECT_EQ(page->webView()->url(), "http://arena.example.test/");
    settle();
    // The page is closed first, so that the entrance is free to take the tap on its home button.
    tap(page->popup(), "CloseBtn");
    settle();
    tap(screen->layer(), "home_button");
    settle();
    ASSERT_EQ(makers.count("home"), 1);
    // Reads the newest factory call, so home must also be the last scene that was asked for. Its
    // view argument selects the part of home to land on.
    EXPECT_EQ(makers.calls.back().args.at("view").asInt(), ArenaEntranceScene::kHomeMainView);
}

TEST_F(ArenaScreenTest, AnOwedPenaltyGreetsTheEntrance) {
    // The owed penalty must be in place before the entrance opens, as the popup is expected
    // without any tap.
    playArena("arena-penalty");
    ArenaEntranceScene* screen = openArena<ArenaEntranceScene>("arena-entrance");
    ASSERT_NE(screen, nullptr);
    CSPopup* popup = popupOf(screen, "csb/arena/PopUpArenaPenalty.csb");
    ASSERT_NE(popup, nullptr);
    shootArena("penalty");
    tap(popup, PopUpArenaPenalty::kResultButton);
    frames.step();
    EXPECT_EQ(makers.count(ArenaManager::kArenaResultScreen), 1);
    // The result button must lead on with the room of the unfinished match, so the battle manager
    // has to carry that room's key by now.
    EXPECT_EQ(PlayerBattleManager::_instance->getRoomKey(), "penalty-room-7");
}

TEST_F(ArenaScreenTest, TheRankingListsThePlayersWithTheirRankMarks) {
    ArenaEntranceScene* screen = openArena<ArenaEntranceScene>("arena-entrance");
    ASSERT_NE(screen, nullptr);
    tap(screen->layer(), "ranking_button");
    // Waits for the layer as well as the scene, since the layer is read right after.
    ASSERT_TRUE(stepUntil([] { return running<ArenaRankingScene>() && running<ArenaRankingScene>()->layer(); }));
    settle();
    ASSERT_TRUE(waitForImages());
    ArenaRankingScene* ranking = running<ArenaRankingScene>();
    ArenaRankingSceneLayer* layer = ranking->layer();
    EXPECT_EQ(text(layer, "background.header.title"), "全国対戦");
    EXPECT_FALSE(shown(layer, "add_button")) << "no tournament";
    TableArenaRanking* table = ranking->table();
    ASSERT_NE(table, nullptr);
    // A copy of the manager's rows, which the cells are compared with one by one. It needs at
    // least four rows, because indexes 0 to 3 are read below.
    const std::vector<ArenaManager::RankingData> rows = ArenaManager::getOrCreate()->getRankingData();
    ASSERT_EQ(table->numberOfCellsInTableView(table), rows.size());
    shootArena("ranking");
    // The first three rows each have a line of their own, the fourth is the first with the common
    // one, and the last row proves that scrolling reaches the end.
    for (size_t index : {size_t(0), size_t(1), size_t(2), size_t(3), rows.size() - 1}) {
        SCOPED_TRACE(index);
        const float bottom = table->offsetFromIndex(index).y;
        // Scrolls the row into view before its cell is asked for. A row at 300 wants the offset
        // -300; clamping keeps that between the container's minimum and 0, so rows near either end
        // do not scroll past the content. The minimum must not be above 0, or std::clamp is
        // undefined.
        table->setContentOffset({0, std::clamp(-bottom, table->minContainerOffset().y, 0.0f)});
        frames.step();
        engine::ui::TableCell* cell = table->cellAtIndex(index);
        ASSERT_NE(cell, nullptr);
        CSLoaderEx* cellLayout = CSTableView::layoutOf(cell);
        EXPECT_EQ(text(cellLayout, "background.rank"), std::to_string(index + 1) + "位");
        EXPECT_EQ(text(cellLayout, "background.name.text"), rows[index].name);
        EXPECT_EQ(text(cellLayout, "background.point.num"), qfn::StrUtils::numberFormat(rows[index].point));
        const int line = index < 3 ? static_cast<int>(index) + 1 : 4;
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(shown(cellLayout, "background.line" + std::to_string(k)), k == line) << k;
        engine::Node* emblem = cellLayout->searchChild("background.rank_icon_node");
        ASSERT_EQ(emblem->children().size(), 1u);
        EXPECT_EQ(dynamic_cast<ClassIcon*>(emblem->children().front())->classId(), rows[index].class_num);
        EXPECT_EQ(cellLayout->searchChild("background.chara_icon_node")->children().size(), 1u);
    }
    tap(layer, "return_button");
    ASSERT_TRUE(stepUntil([] { return running<ArenaEntranceScene>() != nullptr; }));
}

TEST_F(ArenaScreenTest, AnEmptyRankingMakesAnEmptyTable) {
    // Opened by name (as --screen does) the screen fetches the ranking itself.
    ASSERT_TRUE(server->script(ArenaManager::kRankingPath, R"([{"result": {"own_ranking": 0}}])"));
    // The scripted result carries no list of players at all, which must count as an empty ranking
    // and still produce a table.
    ArenaRankingScene* ranking = openArena<ArenaRankingScene>("arena-ranking");
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(server->received(ArenaManager::kRankingPath).size(), 1u);
    EXPECT_EQ(ranking->table()->numberOfCellsInTableView(ranking->table()), 0u);
    EXPECT_EQ(ranking->table()->cellAtIndex(0), nullptr);
}

TEST(ClassIconImages, EachClassHasItsFrameGradeAndPlate) {
    // The cases fit groups of five classes: the frame is (id - 1) / 5 + 1 and the grade falls from
    // 5 to 1 within a group. Class 36 gives frame 8 and grade 5, class 45 frame 9 and grade 1.
    // Classes 30 and 35 share a grade picture and differ by frame and plate.
    const struct {
        int classId;
        const char* frame;
        const char* grade;
        const char* plate;  // "" for none
    } cases[] = {
        {1, "match_rank01.png", "match_rank_f05.png", ""},
        {5, "match_rank01.png", "match_rank_f01.png", ""},
        {30, "match_rank06.png", "match_rank_a01.png", ""},
        {35, "match_rank07.png", "match_rank_a01.png", "match_rank_a00.png"},
        {36, "match_rank08.png", "match_rank_s05.png", ""},
        {45, "match_rank09.png", "match_rank_s01.png", "match_rank_s00.png"},
    };
    const std::string folder = ClassIcon::kImageFolder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.classId);
        EXPECT_EQ(ClassIcon::frameImage(c.classId), folder + c.frame);
        EXPECT_EQ(ClassIcon::gradeImage(c.classId), folder + c.grade);
        EXPECT_EQ(ClassIcon::plateImage(c.classId), *c.plate ? folder + c.plate : "");
    }
}

TEST_F(ArenaScreenTest, AClassIconHasItsPiecesAndNoneOutsideTheTable) {
    // Valid classes run from 1 to 45, so 0 and 46 are the nearest ids that must be refused with
    // null.
    for (int outside : {0, -3, 46, 100}) EXPECT_EQ(ClassIcon::create(outside), nullptr) << outside;
    ClassIcon* plain = ClassIcon::create(36);
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain->childByName(ClassIcon::kGradeName), nullptr);
    EXPECT_EQ(plain->childByName(ClassIcon::kPlateName), nullptr);
    ClassIcon* plated = ClassIcon::create(35);
    ASSERT_NE(plated, nullptr);
    engine::Node* grade = plated->childByName(ClassIcon::kGradeName);
    engine::Node* plate = plated->childByName(ClassIcon::kPlateName);
    ASSERT_NE(plate, nullptr);
    const float centre = plated->contentSize().width * 0.5f;
    // Both offsets are taken from the piece's own width: in a frame 100 wide, a grade 40 wide sits
    // at 50 + 12 = 62 and a plate 50 wide at 50 - 24 = 26.
    EXPECT_FLOAT_EQ(grade->position().x, centre + grade->contentSize().width * 0.3f);
    EXPECT_FLOAT_EQ(plate->position().x, centre - plate->contentSize().width * 0.48f);
}

TEST_F(ArenaScreenTest, ThePromotionPopupMarksThePlayedBattlesOfTheSeries) {
    // The series into class 2 has three battles, two to win.
    loadJson<MatchClassMaster>(R"({"2": {"match_class_id": 2, "promotion_battle_max": 3, "promotion_battle_min": 2}})");
    using Popup = PopUpArenaPromotionBattleMatching;
    const struct {
        const char* what;
        int count;
        const char* latest;
        std::vector<std::pair<bool, bool>> marks;  // (win shown, lose shown) of battles 1..3
    } cases[] = {
        {"the series' first match", 1, "1:1:0:1:0", {{false, false}, {false, false}, {false, false}}},
        {"the third match", 3, "1:1:0:1:0", {{false, true}, {true, false}, {false, false}}},
        {"entries before the start of the results", 3, "1", {{false, false}, {false, false}, {false, false}}},
    };
    // The count includes the match about to be played. At 1 no battle of the series is over, so
    // older results must not be marked; at 3 two are over, here a loss and then a win, and the
    // third stays blank. With a single result on record, the positions looked up fall outside it
    // and nothing is marked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        loadJson<UserMatch>(R"({"1": {"class_num": 1, "promotion_cnt": )" + std::to_string(c.count) +
                            R"(, "latest_win_data": ")" + c.latest + R"("}})");
        // The popup is neither added to a scene nor opened, so its message and marks must be
        // complete once create() returns. That is why the player's record is loaded first, anew
        // for each case.
        Popup* popup = Popup::create();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(popup, Popup::kMessage), "3戦中2勝で昇格");
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(shown(popup, Popup::markPath(k, true)), c.marks[static_cast<size_t>(k - 1)].first) << k;
            EXPECT_EQ(shown(popup, Popup::markPath(k, false)), c.marks[static_cast<size_t>(k - 1)].second) << k;
        }
    }
}

TEST_F(ArenaScreenTest, TheLeavePopupWithoutAnActionOnlyCloses) {
    PopUpArenaFriendLeave* leave = PopUpArenaFriendLeave::create();
    ASSERT_NE(leave, nullptr);
    scene->addChild(leave);
    // The qualified name calls the base popup's open() directly, so no action is given to the
    // popup before its button is tapped.
    leave->CSPopup::open();
    settle();
    tap(leave, "add_button");
    settle();
    EXPECT_FALSE(leave->isOpen());
}

TEST_F(ArenaScreenTest, AFriendsVersusLinkJoinsTheRoomFromTheDeparture) {
    // The departure shows the player's party, without which it does not depart, and past the
    // tutorial it leads no lesson.
    for (BaseUserData* table : std::initializer_list<BaseUserData*>{UserData::getOrCreate(), UserParty::getOrCreate(),
                                                                   UserCharacter::getOrCreate(), UserTutorial::getOrCreate()}) {
        // The tables are requested one after another, each finished before the next, so that all
        // four are filled when the link is launched.
        ASSERT_TRUE(table->initRequest());
        ASSERT_TRUE(waitForIdle());
    }
    // A quest left over from earlier play; the check for 0 further down proves that joining by
    // link clears it.
    StoryManager::getOrCreate()->setQuestId(1001);
    AppUtils::launchURL(AppUtils::URLParam::parse(AppUtils::kVersusHost, "key=abc"));
    frames.step();
    // Looked at after a single frame, because the switch scene is expected immediately and would
    // be gone again once the departure is running.
    EXPECT_NE(dynamic_cast<SwitchScene*>(engine::Director::shared().runningScene()->childByTag(SceneBase::kSceneTag)),
              nullptr)
        << "the screen the link found is replaced at once, without a transition out of it";
    ASSERT_TRUE(stepUntil([] { return running<QuestLeaveScene>() != nullptr; }));
    EXPECT_EQ(ArenaManager::getOrCreate()->getKind(), ArenaManager::kPlayKindFriendJoin);
    ASSERT_NE(PlayerBattleManager::_instance, nullptr);
    // The room key comes from the link's query, key=abc.
    EXPECT_EQ(PlayerBattleManager::_instance->getRoomKey(), "abc");
    EXPECT_EQ(StoryManager::getOrCreate()->getQuestId(), 0) << "no quest";
    QuestLeaveScene* departure = running<QuestLeaveScene>();
    // Shown once the switch has run its loading, which waits for the real-time connection.
    ASSERT_TRUE(stepUntil([departure] { return departure->isWatchingConnection(); }, 300));
    settle();
    // The button must be both usable and visible before it is touched, otherwise a failed join
    // below would not tell which step went wrong.
    EXPECT_TRUE(enabled(departure->layer(), "add_button"));
    EXPECT_TRUE(shown(departure->layer(), "add_button"));
    touches.tapNode(departure->layer()->searchChild("add_button"));
    ASSERT_TRUE(stepUntil([] { return ArenaManager::getOrCreate()->isMatching(); }, 300)) << "join was sent";
}

}  // namespace
