/*
 * Checks the replay screen for one area, which lists its stages and then shows the tapped stage's
 * conversations in the same frame. The area and side arguments given at opening choose the stages.
 * Taps then move the screen between kStateSelect and kStateConversation by way of kStateMoving,
 * and with a conversation list open the side buttons step to the neighbouring stage without a
 * return to the stage list. The area id and the recollection mode live in StoryManager, and
 * leaving the screen sets the area id back to 0.
 */
#include "ReplayTestSupport.h"
#include "quest/StoryManager.h"
#include "replay/RecollectionSceneUtils.h"
#include "replay/RecollectionStageSelectScene.h"
#include "story/RecollectionManager.h"

namespace {

using replaytest::ReplayScreenTest;
using StageScene = RecollectionStageSelectScene;

// Area 1 of the replay player: the grassland's entrance (its quest 1001 with the area's opening,
// entry, battle and clear conversations, 301 unseen) and the grassland's hill.
const std::vector<std::string> kEntranceTitles = {"草原にて", "旅立ちの朝", "小鬼の奇襲", "勝利の予感", "小鬼との出会い"};

class RecollectionStageTest : public ReplayScreenTest {
protected:
    // A side of 0 asks for the area's main stages and 1 for its side stories. The screen takes
    // both values as arguments, so nothing has to be set in the managers first.
    StageScene* openArea(int area, int side = 0) {
        return open<StageScene>("recollection-stage", {{"area", engine::Value(area)}, {"side", engine::Value(side)}});
    }
    // The side buttons are put away by moving them to this x, so the tests compare positions here
    // and not visibility.
    static float offscreen(StageScene* screen) {
        return engine::Director::shared().visibleSize().width + screen->getFrameNode()->contentSize().width;
    }
    static engine::Vec2 at(StageScene* screen, const std::string& button) {
        return screen->getLayer()->searchChild(button)->position();
    }
};

TEST_F(RecollectionStageTest, AStagesConversationsSlideInAndTheSideButtonsStepThroughTheStages) {
    StageScene* stages = openArea(1);
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(server->received(kUpdateCheck).size(), 1u);
    CSLoaderEx* layer = stages->getLayer();
    // Stage names stand in text4, so the path is given; the two checks below make sure that the
    // row's other label, text1, is hidden and does not show through.
    EXPECT_EQ(rowTexts(stages->getSelectTable(), "background.text4"), (std::vector<std::string>{"草原の入口", "草原の丘"}));
    EXPECT_FALSE(shown(row(stages->getSelectTable(), 0), "background.text1"));
    EXPECT_TRUE(shown(row(stages->getSelectTable(), 0), "background.text4"));
    EXPECT_EQ(row(stages->getSelectTable(), 0)->searchChild("background.stage_icon_node")->children().size(), 1u)
        << "the stage's icon";
    for (const char* button : {"back_button", "next_button"}) {
        EXPECT_EQ(at(stages, button).x, offscreen(stages)) << button << ": side buttons only with a list";
    }
    shoot("stage-list");

    tapRow(stages->getSelectTable(), 0);
    settle();
    ASSERT_EQ(stages->getState(), StageScene::kStateConversation);
    EXPECT_EQ(stages->getSelectedIndex(), 0);
    EXPECT_EQ(text(layer, "frame.title.text"), "草原の入口");
    EXPECT_EQ(rowTexts(stages->getConversationTable()), kEntranceTitles);
    EXPECT_EQ(at(stages, "back_button"), stages->getButtonPositions().at("back_button"));
    EXPECT_EQ(at(stages, "next_button"), stages->getButtonPositions().at("next_button"));
    // The buttons follow the selected index: of the two stages, index 0 has no stage before it and
    // index 1 has none after it.
    EXPECT_FALSE(enabled(layer, "back_button")) << "the first stage";
    EXPECT_TRUE(enabled(layer, "next_button"));
    shoot("stage-conversations");

    const engine::Vec2 home = stages->getFrameNode()->position();
    // Steps from stage 0 to stage 1 with the conversations open, so the slide has to end in
    // kStateConversation again, with a new title and new rows.
    tap(layer, "next_button");
    frames.step(3);
    EXPECT_EQ(stages->getState(), StageScene::kStateMoving);
    EXPECT_GT(stages->getFrameNode()->position().x, home.x) << "the frame slides";
    settle();
    EXPECT_EQ(stages->getState(), StageScene::kStateConversation);
    EXPECT_EQ(stages->getSelectedIndex(), 1);
    EXPECT_EQ(text(layer, "frame.title.text"), "草原の丘") << "retitled";
    // The table is asked for again after the step, because it must now hold the second stage's
    // conversations.
    EXPECT_EQ(rowTexts(stages->getConversationTable()), (std::vector<std::string>{"丘の上の風"}));
    EXPECT_TRUE(enabled(layer, "back_button"));
    EXPECT_FALSE(enabled(layer, "next_button")) << "the last stage";

    tap(layer, "back_button");
    settle();
    EXPECT_EQ(text(layer, "frame.title.text"), "草原の入口");

    tap(layer, "return_button");
    frames.step(3);
    // This tap falls into the slide started by the first. Were it taken as well, the screen would
    // go on to the area map, which the empty list of calls below rules out.
    tap(layer, "return_button");
    settle();
    EXPECT_EQ(stages->getState(), StageScene::kStateSelect) << "the second return came while sliding";
    EXPECT_EQ(text(layer, "frame.title.text"), "掛け合い一覧") << "the default title";
    EXPECT_EQ(at(stages, "next_button").x, offscreen(stages));
    EXPECT_TRUE(makers.calls.empty());

    tap(layer, "return_button");
    settle();
    EXPECT_EQ(makers.count("area-select"), 1);
    EXPECT_EQ(StoryManager::getOrCreate()->getAreaId(), 0);
}

TEST_F(RecollectionStageTest, StoryAndSideStoryShowTheSameAreasMainAndSideStages) {
    StageScene* stages = openArea(2, 0);
    ASSERT_NE(stages, nullptr);
    EXPECT_TRUE(StoryManager::getOrCreate()->_recollectionMode);
    EXPECT_EQ(StoryManager::getOrCreate()->getAreaId(), 2);
    EXPECT_EQ(stages->getSelectTable()->getStageIds(), (std::vector<int>{3})) << "the forest's opening, under its first stage";
    EXPECT_EQ(stages->getSelectTable()->getConversationIds(0), (std::vector<int>{102}));

    // The same area opened again with only the side argument changed: stage 3 gives way to stage
    // 6, so neither list mixes in the other's stages.
    stages = openArea(2, 1);
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(stages->getSelectTable()->getStageIds(), (std::vector<int>{6})) << "the witch's side story alone";
    EXPECT_EQ(stages->getSelectTable()->getConversationIds(0), (std::vector<int>{201}));
}

TEST_F(RecollectionStageTest, AnAreaWithNothingToReplayShowsTheNotice) {
    StageScene* stages = openArea(3);
    ASSERT_NE(stages, nullptr);
    EXPECT_TRUE(stages->getSelectTable()->getStageIds().empty()) << "the dune's quest is open but not cleared";
    EXPECT_NE(stages->getFrameNode()->childByName(RecollectionSceneUtils::kEmptyNoticeName), nullptr);
}

TEST_F(RecollectionStageTest, AReplayPlaysOverTheListAndComesBackToItTakingTouchesAtOnce) {
    StageScene* stages = openArea(1);
    ASSERT_NE(stages, nullptr);
    tapRow(stages->getSelectTable(), 0);
    settle();
    // Kept over the replay to prove that the very same table is there afterwards, not one built
    // anew.
    TableRecollectionStoryConversation* list = stages->getConversationTable();
    ASSERT_NE(list, nullptr);
    // Drops whatever the tap on the stage row played, so that the single sound counted below
    // belongs to the conversation row.
    sounds.clear();
    // Row 2 is the third title, 小鬼の奇襲, and asks for conversation 300; row 0, 草原にて, asks for 101.
    tapRow(list, 2);
    ASSERT_TRUE(playConversationBackTo(stages));
    EXPECT_EQ(conversationsAsked(), (std::vector<int>{300}));
    EXPECT_EQ(sounds.size(), 1u) << "the row's tap sound";
    EXPECT_EQ(stages->getState(), StageScene::kStateConversation) << "back at the same place";
    EXPECT_EQ(stages->getConversationTable(), list);
    EXPECT_EQ(text(stages->getLayer(), "frame.title.text"), "草原の入口");
    // A touch still held from the tap that started the replay could get in the way of the next
    // one, which follows without a pause.
    EXPECT_EQ(list->activeTouchCount(), 0u);

    // At once: no frame passes before the next tap.
    tapRow(list, 0);
    ASSERT_TRUE(playConversationBackTo(stages));
    // The list of conversations asked for keeps growing during a test, so the first replay's 300
    // stands before the 101 of the second.
    EXPECT_EQ(conversationsAsked(), (std::vector<int>{300, 101}));
}

}  // namespace
