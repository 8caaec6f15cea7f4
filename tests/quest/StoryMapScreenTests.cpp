/*
 * Plays the stage, area and continent maps through their real screens, with taps, stepped frames
 * and a local server's replies, and checks where the avatar, lists, icons and shows end up. A test
 * first prepares the user tables, release state and scripted replies, because a screen reads them
 * and sends its requests while it opens. It then opens the map, acts, and steps frames until a
 * condition holds. The screens and the tests share the StoryManager singleton: the screens write
 * the chosen area, stage and quest there, and the tests read them back. Screens outside the maps
 * are doubles whose creation is only counted.
 */
#include <gtest/gtest.h>

#include "QuestTestSupport.h"
#include "data/DataTestSupport.h"
#include "core/HttpConnectErrorPopUp.h"
#include "data/user/UserInvasion.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableCell.h"
#include "quest/AreaSelectScene.h"
#include "quest/AreaSelectSceneLayer.h"
#include "quest/ContinentSelectScene.h"
#include "quest/FlashAreaIcon.h"
#include "quest/FlashAreaSelection.h"
#include "quest/FlashStageIcon.h"
#include "quest/FlashStoryClear.h"
#include "quest/FlashStoryRelease.h"
#include "quest/PopUpStoryActpt.h"
#include "quest/QuestScreens.h"
#include "quest/StageRoad.h"
#include "quest/StageSelectScene.h"
#include "quest/StageSelectSceneLayer.h"
#include "quest/StageSelectSceneMap.h"
#include "quest/TableQuestSelect.h"
#include "support/RenderShots.h"
#include "support/SceneQuery.h"
#include "support/ScreenDoubles.h"
#include "ui/AvatarCharaView.h"
#include "ui/RegistManager.h"

namespace {

using namespace questtest;

// The story maps as a player of a story account meets them: the account's tables, the screens
// made through SceneFactory, their requests answered by the local server, frame by frame.
class StoryMapScreenTest : public QuestScreenTest {
protected:
    void SetUp() override {
        QuestScreenTest::SetUp();
        // Doubles for the screens the maps lead to; the area, stage and continent maps are not
        // among them and stay real. The base set-up runs first.
        makers.install({"friend-select", "home", "event-entrance", "chara-quest-select", "recollection-stage-select"});
    }
    // Taps the list's cell of a quest.
    void tapQuest(StageSelectScene* screen, int questId) {
        // Looks the table up by the held stage id, which is 0 while no list is open, so a list
        // must be open before this is called. A failed ASSERT here leaves only this helper, not
        // the test that called it.
        TableQuestSelect* table = screen->questTable(StoryManager::getOrCreate()->getStageId());
        ASSERT_NE(table, nullptr);
        const auto& ids = table->questIds();
        auto it = std::find(ids.begin(), ids.end(), questId);
        ASSERT_NE(it, ids.end());
        // The cell's index is the quest's place in the list: with ids 1002, 1001 the quest 1001 is
        // cell 1.
        engine::ui::TableCell* cell = table->cellAtIndex(static_cast<size_t>(it - ids.begin()));
        ASSERT_NE(cell, nullptr);
        touches.tapNode(CSTableView::layoutOf(cell)->root());
    }
    // Where the avatar should stand for a stage. The side is -1 or 1 and flips only the horizontal
    // offset; the raise is the same on both sides.
    static engine::Vec2 besideStage(StageSelectScene* screen, int stageId, float side) {
        return screen->map()->getStagePos(stageId) + engine::Vec2(side * StageSelectScene::kAvatarBeside,
                                                                  StageSelectScene::kAvatarRaise);
    }
    std::string shoot(const std::string& name) { return shots.shoot(frames, "story", name); }
};

// ---- the stage map ----

TEST_F(StoryMapScreenTest, TheAvatarStandsBesideTheNextStageAndItsListOpensAtOnce) {
    makePlainStage(2);
    StageSelectScene* screen = openStageMap(1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->stageIcons().size(), 2u) << "stages 1 and 2 are released";
    ASSERT_EQ(screen->stageRoads().count(2), 1u);
    EXPECT_EQ(screen->stageRoads().at(2).count(1), 1u) << "the road to 2 is filed under 2, from 1";
    EXPECT_EQ(screen->currentStageId(), 2) << "quest 1003 is the next";
    EXPECT_EQ(screen->avatar()->position(), besideStage(screen, 2, -1));
    EXPECT_EQ(screen->avatarDirection(), StageSelectScene::kFaceRight);
    EXPECT_FALSE(screen->isQuestTableOpen());
    shoot("stage-map");

    tapIcon(screen, 2);
    // One frame is enough here because the avatar already stands on stage 2 and nothing has to be
    // walked.
    frames.step();
    EXPECT_TRUE(screen->isQuestTableOpen()) << "the avatar's own stage opens at once";
    EXPECT_EQ(StoryManager::getOrCreate()->getStageId(), 2);
    // The chosen icon moves to its place beside the list, so its position is read only after the
    // movement has had time to end.
    settle(0.5f);
    ASSERT_NE(screen->selectedIcon(), nullptr);
    EXPECT_EQ(screen->selectedIcon()->position(), engine::Vec2(75, 50));
    EXPECT_TRUE(shown(screen->layer(), "stage_select_button"));
    engine::Node* holder = screen->layer()->searchChild("quest_table_bg");
    EXPECT_EQ(screen->questTable(2)->parent(), holder);
    EXPECT_EQ(screen->questTable(2)->questIds(), (std::vector<int>{1003}));

    // The stage button closes the list; the map is the player's again.
    touches.tapNode(screen->layer()->searchChild("stage_select_button"));
    // The stage id is held only as long as the list is open: 2 after the tap, 0 again after
    // closing.
    frames.step();
    EXPECT_FALSE(screen->isQuestTableOpen());
    EXPECT_EQ(StoryManager::getOrCreate()->getStageId(), 0);
}

TEST_F(StoryMapScreenTest, ANeighbourIsRunToInOneSecondAndItsListOpensOnArrival) {
    StageSelectScene* screen = openStageMap(1);
    ASSERT_NE(screen, nullptr);
    // The avatar starts on stage 2, the next quest's stage, and a road joins it to stage 1, so
    // this tap makes it run rather than warp.
    tapIcon(screen, 1);
    frames.step();
    EXPECT_EQ(screen->currentStageId(), 1) << "the stage changes at once";
    EXPECT_EQ(screen->avatarDirection(), StageSelectScene::kFaceLeft);
    EXPECT_FALSE(screen->isQuestTableOpen());
    EXPECT_FALSE(screen->stageIcons().at(2)->getTouchEnabled()) << "no tap while the avatar runs";
    // At 30 frames a second the one-second run takes 30 frames. One has passed and this adds 28,
    // so the run is at frame 29 and the list must still be closed; the two frames after it go past
    // the end.
    frames.stepSeconds(StageSelectScene::kWalkTime - 2.0f / 30);
    EXPECT_FALSE(screen->isQuestTableOpen());
    frames.step(2);
    EXPECT_TRUE(screen->isQuestTableOpen());
    // Coming from stage 2 the avatar stops on the other side of the stage, side 1, and faces left.
    // The list puts the later quest, 1002, first.
    EXPECT_EQ(screen->avatar()->position(), besideStage(screen, 1, 1));
    EXPECT_EQ(screen->questTable(1)->questIds(), (std::vector<int>{1002, 1001}));
}

TEST_F(StoryMapScreenTest, AFarStageIsWarpedToAndItsListOpensAfterTheWarpsEnd) {
    // Switches to an account whose second area has stages 3 and 6 released. No road joins them, so
    // the way from 3 to 6 is a warp.
    play("story-far");
    StageSelectScene* screen = openStageMap(2);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->currentStageId(), 3);
    tapIcon(screen, 6);
    frames.step();
    EXPECT_EQ(screen->avatar()->getCurrentInstance(), "chara");
    EXPECT_EQ(screen->avatar()->player()->findMovie("_root.chara")->currentLabel(), "magic_move");
    // The avatar lands beside stage 6 at the warp's middle, then plays "magic_move_end"; the
    // list opens when that ends.
    ASSERT_TRUE(stepUntil([&] { return screen->avatar()->position() == besideStage(screen, 6, -1); }, 90));
    // Landing is not yet the end of the warp; a list opened at this point would come too early.
    EXPECT_FALSE(screen->isQuestTableOpen());
    ASSERT_TRUE(stepUntil([&] { return screen->isQuestTableOpen(); }, 90));
    EXPECT_EQ(screen->avatar()->player()->findMovie("_root.chara")->currentLabel(), "magic_move_end");
    EXPECT_EQ(screen->avatarDirection(), StageSelectScene::kFaceRight);
}

TEST_F(StoryMapScreenTest, AHeldStageReopensItsListWithoutAWalk) {
    // The second argument holds stage 1, which takes precedence over stage 2, where the next quest
    // would put the avatar. It is placed there without a run, so it stands on side -1 and not on
    // side 1 as after running over from stage 2.
    StageSelectScene* screen = openStageMap(1, 1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->currentStageId(), 1);
    EXPECT_TRUE(screen->isQuestTableOpen());
    EXPECT_EQ(screen->avatar()->position(), besideStage(screen, 1, -1));
    settle(0.5f);
    for (const auto& [id, road] : screen->stageRoads().at(2)) EXPECT_EQ(road->opacity(), 0) << "the map dims under the list";
    shoot("stage-map-list");
}

TEST_F(StoryMapScreenTest, ReenteringAfterAPushedSceneBuildsNothing) {
    StageSelectScene* screen = openStageMap(1);
    ASSERT_NE(screen, nullptr);
    // The layer's address and the number of map nodes are noted before the map is covered;
    // building the map a second time would change one or the other.
    StageSelectSceneLayer* layer = screen->layer();
    const size_t children = screen->map()->children().size();
    quietGhosts();
    engine::Scene* cover = engine::Scene::create();
    SceneBase::pushScene(cover);
    ASSERT_TRUE(stepUntil([cover] { return engine::Director::shared().runningScene() == cover; }));
    SceneBase::_sceneReplaceScene = true;
    engine::Director::shared().popScene();
    // The same pointer must come back: the map waited under the pushed scene and was not made
    // anew.
    ASSERT_TRUE(stepUntil([screen] { return running<StageSelectScene>() == screen; }));
    settle(0.5f);
    EXPECT_EQ(screen->layer(), layer);
    EXPECT_EQ(screen->map()->children().size(), children);
    EXPECT_EQ(screen->stageIcons().size(), 2u);
}

TEST_F(StoryMapScreenTest, TheGateRefusesOnTheMapAndAPassingTapLeavesForTheSupporters) {
    StageSelectScene* screen = openStageMap(1, 2);
    ASSERT_TRUE(screen && screen->isQuestTableOpen());
    // With 0 points the gate has to refuse. The quest id must stay 0 then, since it is stored only
    // when the gate lets the player through.
    setActionPoints(0, 30);
    tapQuest(screen, 1003);
    frames.step();
    EXPECT_NE(child<PopUpStoryActpt>(screen), nullptr) << "the refusal opens on the map";
    EXPECT_EQ(makers.count("friend-select"), 0);
    EXPECT_EQ(StoryManager::getOrCreate()->getQuestId(), 0);

    child<PopUpStoryActpt>(screen)->close();
    // Gives the popup time to close, so that the second tap reaches the list and not the popup.
    settle(0.5f);
    setActionPoints(30, 30);
    // Makes sure a client exists before the tap; without one, the null check below would pass even
    // if nothing had been dropped.
    HttpClientEx* client = HttpClientEx::getInstance();
    tapQuest(screen, 1003);
    frames.step();
    EXPECT_EQ(StoryManager::getOrCreate()->getQuestId(), 1003);
    EXPECT_EQ(makers.count("friend-select"), 1);
    // Reads the static pointer itself, and before the next line, because getInstance would create
    // a new client and hide the drop.
    EXPECT_EQ(HttpClientEx::_instance, nullptr) << "the API client is dropped";
    EXPECT_NE(HttpClientEx::getInstance(), nullptr) << "and made afresh by its next user";
    (void)client;
}

TEST_F(StoryMapScreenTest, AQuestTapWhileTheListClosesDoesNothing) {
    StageSelectScene* screen = openStageMap(1, 2);
    ASSERT_TRUE(screen && screen->isQuestTableOpen());
    TableQuestSelect* table = screen->questTable(2);
    // Fetched while the list is still open, since the callback below needs a real cell.
    engine::ui::TableCell* cell = table->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    // Both callbacks run with no frame between them, so the quest tap arrives while the list has
    // only begun to close. It must neither store a quest nor leave the map.
    screen->callbackStageSelectButton(nullptr);
    screen->callbackQuestTableCell(table, cell, nullptr);
    EXPECT_EQ(makers.count("friend-select"), 0);
    EXPECT_EQ(StoryManager::getOrCreate()->getQuestId(), 0);
}

TEST_F(StoryMapScreenTest, TheEndingPictureFadesInAndATapOpensANewMap) {
    StoryManager::getOrCreate()->setReleaseKind(StoryManager::kReleaseContinentClear);
    StageSelectScene* screen = openStageMap(1);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->endImage(), nullptr);
    // Opening the map uses up the release kind, so the new map opened by the tap does not show the
    // picture again.
    EXPECT_EQ(StoryManager::getOrCreate()->getReleaseKind(), StoryManager::kReleaseNone);
    settle(1.0f);
    EXPECT_EQ(screen->endImage()->opacity(), 255);
    quietGhosts();
    touches.tapNode(screen->endImage());
    // The new screen has the same class as the old one, so only the differing address shows that
    // the map was replaced.
    ASSERT_TRUE(stepUntil([screen] { return running<StageSelectScene>() && running<StageSelectScene>() != screen; }));
}

TEST_F(StoryMapScreenTest, TheAreaButtonAndTheBackKeyLeaveForTheAreaMap) {
    StageSelectScene* screen = openStageMap(1, 1);
    ASSERT_NE(screen, nullptr);
    // With a list open the back key closes it; then it leaves.
    touches.back();
    frames.step();
    EXPECT_FALSE(screen->isQuestTableOpen());
    // Lets the list finish closing before the second press, which is meant for the map itself.
    settle(0.6f);
    quietGhosts();
    touches.back();
    ASSERT_TRUE(stepUntil([] { return running<AreaSelectScene>() != nullptr; }));
    // The area id is given up on the way out, so the area map starts with no area chosen.
    EXPECT_EQ(StoryManager::getOrCreate()->getAreaId(), 0);
}

TEST_F(StoryMapScreenTest, AFinishedInvasionIsCollectedOnEntryBeforeTheMapIsThePlayers) {
    // Stage 2 needs two wins; this invasion, the test's own, has them. The account has none to
    // collect, so the server's sample reply of a collection answers.
    popuptest::load<UserInvasion>(ValueMap{{"1", Value(row({{"stage_id", Value(2)}, {"progress", Value(2)},
                                                             {"id1", Value(11)}, {"id3", Value(13)}}))}});
    // Prepared before the map opens, because the collection request goes out during entry.
    ASSERT_TRUE(datatest::answerFromFixture(*server, UserInvasion::kSuccessConfPath));
    quietGhosts(2);
    StageSelectScene* screen = openStageMap(1);
    ASSERT_NE(screen, nullptr);
    auto sent = server->received(UserInvasion::kSuccessConfPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(qfn::JSON::decodeObjectFromString(sent[0].data)["stage_id"].asInt(), 2);
    // Five places, one for each character id of the invasion. The row names only the first and
    // third, 11 and 13, and the absent ones read as 0.
    EXPECT_EQ(screen->invasionClearCharacters(), (std::vector<int>{11, 0, 13, 0, 0}));
    // The reply emptied the invasions: the map is the player's again.
    EXPECT_TRUE(UserInvasion::getOrCreate()->getValue().empty());
    EXPECT_TRUE(screen->stageIcons().at(1)->getTouchEnabled());
}

// What a clear opened is shown before the map is the player's: the stage's icon and road stay
// hidden until the road has drawn and the release animation plays, and touch waits for its end.
TEST_F(StoryMapScreenTest, AStageReleasePlaysItsShowRevealsTheStageAndGivesTheMapBack) {
    // The kind and the ids must be set before the map opens, because entry is when it decides to
    // hide the stage and lock touch.
    StoryManager::getOrCreate()->setReleaseKind(StoryManager::kReleaseStage);
    StoryManager::getOrCreate()->setReleaseMasterIds({2});
    quietGhosts(2);
    StageSelectScene* screen = openStageMap(1);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->stageIcons().count(2));
    FlashStageIcon* icon = screen->stageIcons().at(2);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_FALSE(screen->stageIcons().at(1)->getTouchEnabled());
    EXPECT_EQ(StoryManager::getOrCreate()->getStageId(), 0) << "no quest list reopens";
    EXPECT_TRUE(server->received(StoryManager::kGhostDataPath).empty()) << "the map waits for the show";
    ASSERT_TRUE(stepUntil([screen] { return child<FlashStoryClear>(screen) != nullptr; }, 60));
    ASSERT_TRUE(stepUntil([&] {
        // Taps only while the clear animation is there, so that no tap falls on the release
        // animation before its label is read.
        if (child<FlashStoryClear>(screen)) touches.tap(284, 160);
        return child<FlashStoryRelease>(screen) != nullptr;
    }, 900));
    // The label tells the kinds of release apart: a stage plays "start3", an area "start0".
    EXPECT_EQ(child<FlashStoryRelease>(screen)->animation()->player()->rootMovie()->currentLabel(), "start3");
    EXPECT_TRUE(icon->isVisible());
    for (const auto& [from, road] : screen->stageRoads().at(2)) EXPECT_TRUE(road->isVisible()) << from;
    ASSERT_TRUE(stepUntil([&] {
        if (child<FlashStoryRelease>(screen)) touches.tap(284, 160);
        // The kind returning to none marks the end of the whole show, which is later than the end
        // of its last animation.
        return StoryManager::getOrCreate()->getReleaseKind() == StoryManager::kReleaseNone;
    }, 900));
    settle(0.5f);
    EXPECT_TRUE(icon->getTouchEnabled());
    EXPECT_TRUE(screen->stageIcons().at(1)->getTouchEnabled());
    EXPECT_TRUE(StoryManager::getOrCreate()->getReleaseMasterIds().empty());
    // There was no ghost request while the show was pending and exactly one after it, so the start
    // was delayed and not run twice.
    EXPECT_EQ(server->received(StoryManager::kGhostDataPath).size(), 1u) << "the map started after the show";
}

// ---- the area map ----

TEST_F(StoryMapScreenTest, TheAreaMapShowsReleasedAreasUnderTheirCloudsAndItsButtons) {
    AreaSelectScene* screen = openAreaMap();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->areaIcons().size(), 1u) << "area 2 has no released stage yet";
    ASSERT_NE(screen->areaSelection(), nullptr);
    EXPECT_EQ(screen->areaSelection()->player()->findMovie("_root.cloud1")->currentLabel(), "loop");
    EXPECT_FALSE(shown(screen->layer(), "hard_button"));
    EXPECT_FALSE(shown(screen->layer(), "normal_button"));
    shoot("area-map");

    // Not cleared: the switch disables both buttons and stays.
    screen->callbackModeChangeButton(nullptr);
    settle(0.3f);
    EXPECT_EQ(running<AreaSelectScene>(), screen);
    EXPECT_FALSE(screen->layer()->searchChild<engine::ui::Button>("hard_button")->isEnabled());
    EXPECT_FALSE(screen->layer()->searchChild<engine::ui::Button>("normal_button")->isEnabled());
}

TEST_F(StoryMapScreenTest, AnAreasOpeningConversationPlaysOnceThenTheAreaOpensItsStageMap) {
    AreaSelectScene* screen = openAreaMap();
    ASSERT_NE(screen, nullptr);
    // Empties the list of seen conversations, so that the area's opening conversation 101 is due
    // again.
    popuptest::load<UserConversation>({});
    touches.tapNode(screen->areaIcons().at(1));
    ASSERT_TRUE(stepUntil([this] { return !conversations.empty(); }));
    EXPECT_EQ(conversations, (std::vector<int>{101}));
    // The area is already chosen while the conversation plays, so its end can carry on into that
    // area.
    EXPECT_EQ(StoryManager::getOrCreate()->getAreaId(), 1);
    settle(0.5f);
    // Seen now: the replay of the tap goes straight on.
    popuptest::load<UserConversation>(ValueMap{{"1", Value(row({{"conversation_id", Value(101)}}))}});
    quietGhosts();
    SceneBase::_sceneReplaceScene = true;
    conversationEnd();
    ASSERT_TRUE(stepUntil([] { return running<StageSelectScene>() != nullptr; }));
    settle(0.5f);
    quietGhosts();
    AreaSelectScene* again = openAreaMap();
    touches.tapNode(again->areaIcons().at(1));
    ASSERT_TRUE(stepUntil([] { return running<StageSelectScene>() != nullptr; }));
    // The second visit goes through the same tap, but 101 counts as seen now, so the number of
    // conversations stays at one.
    EXPECT_EQ(conversations.size(), 1u);
}

TEST_F(StoryMapScreenTest, AnAreaReleasePlaysItsShowAndFadesTheIconsIn) {
    StoryManager::getOrCreate()->setReleaseKind(StoryManager::kReleaseArea);
    StoryManager::getOrCreate()->setReleaseMasterIds({1});
    AreaSelectScene* screen = openAreaMap();
    ASSERT_NE(screen, nullptr);
    FlashAreaIcon* icon = screen->areaIcons().at(1);
    // An area's icon is in place from the start but fully transparent and deaf to touch, unlike a
    // released stage's icon, which is made invisible.
    EXPECT_EQ(icon->opacity(), 0);
    EXPECT_FALSE(icon->getTouchEnabled());
    ASSERT_TRUE(stepUntil([screen] { return child<FlashStoryClear>(screen) != nullptr; }, 60));
    EXPECT_EQ(child<FlashStoryClear>(screen)->animation()->player()->rootMovie()->currentLabel(), "start1");
    // The clear show ends by a tap; the release show follows, the icons fade in.
    ASSERT_TRUE(stepUntil([&] {
        if (child<FlashStoryClear>(screen)) touches.tap(284, 160);
        return child<FlashStoryRelease>(screen) != nullptr;
    }, 900));
    EXPECT_EQ(child<FlashStoryRelease>(screen)->animation()->player()->rootMovie()->currentLabel(), "start0");
    settle(1.0f);
    // Opacity and touch come back separately: the icon is fully faded in here, but it takes taps
    // only once the release animation has been tapped away as well.
    EXPECT_EQ(icon->opacity(), 255);
    ASSERT_TRUE(stepUntil([&] {
        if (child<FlashStoryRelease>(screen)) touches.tap(284, 160);
        return icon->getTouchEnabled();
    }, 900));
    EXPECT_EQ(StoryManager::getOrCreate()->getReleaseKind(), StoryManager::kReleaseNone);
}

TEST_F(StoryMapScreenTest, ContinentAndHardModeReleaseEndsAsTheOtherHardModeShowsDo) {
    StoryManager::getOrCreate()->setReleaseKind(StoryManager::kReleaseContinentAndHardMode);
    AreaSelectScene* screen = openAreaMap();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(stepUntil([&] {
        // Walks over a copy of the children, because a tap can end an animation and take its node
        // out of the list during the loop. Tapping either class leaves the order and number of the
        // shows open.
        for (engine::Node* node : std::vector<engine::Node*>(screen->children().begin(), screen->children().end())) {
            if (dynamic_cast<FlashStoryClear*>(node) || dynamic_cast<FlashStoryRelease*>(node)) touches.tap(284, 160);
        }
        return StoryManager::getOrCreate()->getReleaseKind() == StoryManager::kReleaseNone;
    }, 1800));
    EXPECT_TRUE(screen->areaIcons().at(1)->getTouchEnabled());
}

TEST_F(StoryMapScreenTest, TheNewestStageRouteSkipsSideInvasionAndHardStagesAndStopsAtTheFirstUnplayed) {
    AreaSelectScene* screen = openAreaMap();
    ASSERT_NE(screen, nullptr);
    // 1003 (stage 2) is an invasion stage, 2001 (stage 6) a side story, 1007 (stage 5) of the hard
    // continent; 1004 (stage 3) is the first never cleared story quest.
    auto quest = [](int id, int clears) {
        return row({{"quest_id", Value(id)}, {"state", Value(clears ? 3 : 1)}, {"clear_cnt", Value(clears)}});
    };
    // The search passes 1001 and 1002 as cleared and 1003 as an invasion stage, and stops at 1004.
    // That gives continent 1, area 2 and stage 3, although 1005, 1007 and 2001 are unplayed too.
    popuptest::load<UserQuest>(rows({quest(1001, 2), quest(1002, 1), quest(1003, 0), quest(1004, 0), quest(1005, 0),
                                     quest(1007, 0), quest(2001, 0)}));
    quietGhosts();
    touches.tapNode(screen->layer()->searchChild("left_bg.new_button"));
    ASSERT_TRUE(stepUntil([] { return running<StageSelectScene>() != nullptr; }));
    StoryManager* story = StoryManager::getOrCreate();
    EXPECT_EQ(story->getContinentId(), 1);
    EXPECT_EQ(story->getAreaId(), 2);
    settle(0.5f);
    // The route ends with the stage's list open, so the player can start the quest without another
    // tap on the map.
    EXPECT_TRUE(running<StageSelectScene>()->isQuestTableOpen());
    EXPECT_EQ(story->getStageId(), 3);
}

TEST_F(StoryMapScreenTest, AFailedGhostRequestShowsTheRetryPopupAndKeepsTheGhosts) {
    ASSERT_TRUE(server->script(StoryManager::kGhostDataPath, R"([{"http": 500}])"));
    // Only the keys are kept, copied out before the request is sent, so a reply that emptied or
    // replaced the table would show up in the comparison.
    const std::vector<int> before = [] {
        std::vector<int> keys;
        for (const auto& [key, row] : UserGhost::getOrCreate()->getValue()) keys.push_back(key);
        return keys;
    }();
    engine::Scene* next = SceneFactory::createScene(AreaSelectScene::kScreenName, {{"continent", Value(1)}});
    // Holds its own reference to the new screen for the rest of the test, whatever the scene
    // change does with it.
    engine::Handle<engine::Scene> held(next);
    SceneBase::replaceScene(next, kTransitionAnimationLoading);
    // The wait ends at the retry popup and not at a finished map, since the failed request keeps
    // the entry from completing.
    ASSERT_TRUE(stepUntil([] {
        return !support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<HttpConnectErrorPopUp*>(n); })
                    .empty();
    }));
    std::vector<int> after;
    for (const auto& [key, row] : UserGhost::getOrCreate()->getValue()) after.push_back(key);
    EXPECT_EQ(after, before);
}

TEST_F(StoryMapScreenTest, TheContinentScreenClearsTheQuestStateAndIgnoresTheBackKey) {
    StoryManager* story = StoryManager::getOrCreate();
    // Leftovers of an earlier quest, set before the screen opens, so that the zero, none and false
    // read below can only come from its entry.
    story->setAreaId(2);
    story->setReleaseKind(StoryManager::kReleaseContinent);
    story->_characterQuestFlg = true;
    ContinentSelectScene* screen = open<ContinentSelectScene>(ContinentSelectScene::kScreenName);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(story->getAreaId(), 0);
    EXPECT_EQ(story->getReleaseKind(), StoryManager::kReleaseNone);
    EXPECT_FALSE(story->_characterQuestFlg);
    shoot("continent");
    touches.back();
    // A full second leaves room for a scene change to show itself; the same screen still running
    // and no maker called mean that the key did nothing.
    settle(1.0f);
    EXPECT_EQ(running<ContinentSelectScene>(), screen);
    EXPECT_TRUE(makers.calls.empty());
}

}  // namespace
