/*
 * Checks that the real screens hand control and state on to one another. The menu's tap switches
 * StoryManager to recollection mode, the tapped area icon sets its area id, and the stage list
 * then shows that area's stages. At each change of scene the test waits for the next one to run
 * before it goes on.
 */
#include "ReplayTestSupport.h"
#include "data/user/UserTutorial.h"
#include "quest/AreaSelectScene.h"
#include "quest/FlashAreaIcon.h"
#include "quest/QuestScreens.h"
#include "quest/StoryManager.h"
#include "replay/RecollectionScene.h"
#include "replay/RecollectionStageSelectScene.h"
#include "replay/TableRecollectionSelect.h"
#include "story/RecollectionManager.h"

namespace {

using replaytest::ReplayScreenTest;

// The story replay's whole road with the real story map: the menu, the area map in its
// recollection mode, the replay's stage list and back.
class RecollectionRoadTest : public ReplayScreenTest {
protected:
    // Replaces the fixture's own SetUp(). The factory is cleared before the real quest and replay
    // screens are installed, as clearing it later would drop them; makers then covers just the
    // three screens beside this road.
    void SetUp() override {
        setUpScreens();
        // A fatal failure inside a helper ends only that helper, so it has to be asked for here to
        // stop the rest of the setup.
        if (HasFatalFailure()) return;
        SceneFactory::clear();
        installQuestScreens();
        installReplayScreens();
        makers.install({"land", "chara-list", "home"});
        play("returning");
        // The replay tutorial seen, so that nothing covers the menu's rows.
        loadJson<UserTutorial>(R"({"update_time": 100, "1": {"own_id": 1001, "main_step": 7, "sub1_flags": 32773}})");
    }
};

TEST_F(RecollectionRoadTest, TheStoryRowLeadsThroughTheAreaMapToTheAreasStagesAndBack) {
    RecollectionScene* menu = open<RecollectionScene>("recollection");
    ASSERT_NE(menu, nullptr);
    tapRow(menu->getTable(), TableRecollectionSelect::kRowStory);
    AreaSelectScene* areas = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (areas = running<AreaSelectScene>()) != nullptr; }));
    // The scene counts as running before the switch to it has ended, so the test waits for that
    // and one more second before it taps an icon.
    ASSERT_TRUE(waitForSwitch());
    settle(1.0f);
    EXPECT_TRUE(StoryManager::getOrCreate()->_recollectionMode);
    // Asserted, because at(1) below throws if the area has no icon.
    ASSERT_EQ(areas->areaIcons().count(1), 1u);

    touches.tapNode(areas->areaIcons().at(1));
    RecollectionStageSelectScene* stages = nullptr;
    // Waits for the layer as well as the scene, since the checks and the return tap go through it.
    ASSERT_TRUE(stepUntil([&] { return (stages = running<RecollectionStageSelectScene>()) && stages->getLayer(); }));
    settle();
    EXPECT_EQ(StoryManager::getOrCreate()->getAreaId(), 1);
    EXPECT_EQ(stages->getSelectTable()->getStageIds(), (std::vector<int>{1}));
    EXPECT_EQ(stages->getSelectTable()->getConversationIds(0), (std::vector<int>{1, 2}))
        << "the returning player saw the first quest's entry and clear";

    tap(stages->getLayer(), "return_button");
    // Looked up afresh, so that the pointer from the way in is not relied on.
    ASSERT_TRUE(stepUntil([&] { return (areas = running<AreaSelectScene>()) != nullptr; }));
    ASSERT_TRUE(waitForSwitch());
    settle(1.0f);
    touches.back();
    EXPECT_TRUE(stepUntil([] { return running<RecollectionScene>() != nullptr; })) << "the area map returns to the menu";
}

}  // namespace
