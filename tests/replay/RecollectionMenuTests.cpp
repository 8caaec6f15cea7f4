/*
 * Checks what the rows of the replay menu show, where taps on them lead and which shared state
 * they leave behind. The player chosen with play() before the menu opens decides whether the brave
 * row is open and whether the tutorial covers the rows. Flags in RecollectionManager and
 * StoryManager are set to the opposite of the expected result before a tap, so that a passing
 * check proves the menu wrote them. Some target screens are checked through the calls and
 * arguments recorded by makers, others as the running scene.
 */
#include "ReplayTestSupport.h"
#include "quest/StoryManager.h"
#include "replay/RecollectionEventScene.h"
#include "replay/RecollectionScene.h"
#include "replay/RecollectionSceneLayer.h"
#include "replay/TableRecollectionSelect.h"
#include "data/user/UserTutorial.h"
#include "story/RecollectionManager.h"
#include "tutorial/TutorialService.h"
#include "ui/EngineUtils.h"

namespace {

using replaytest::ReplayScreenTest;

class RecollectionMenuTest : public ReplayScreenTest {
protected:
    RecollectionScene* openMenu() { return open<RecollectionScene>("recollection"); }
    static const std::pair<int, int> kTapSound;
};

// Sheet first and cue second, the order of the pairs in sounds. A static member declared this way
// inside the class needs its definition out here.
const std::pair<int, int> RecollectionMenuTest::kTapSound{UISound::kCommonSheet, UISound::kCommonCue};

TEST_F(RecollectionMenuTest, TheMenuWaitsForTheUpdateCheckAndListsItsFiveWays) {
    RecollectionScene* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // hasInstance() comes first, so the check also passes when no tutorial service exists, without
    // calling getInstance().
    EXPECT_FALSE(TutorialService::hasInstance() && TutorialService::getInstance()->isActive())
        << "the replay player has seen the replay tutorial";
    EXPECT_EQ(server->received(kUpdateCheck).size(), 1u) << "the refresh of changed tables";
    EXPECT_EQ(text(menu->getLayer(), "frame.title.text"), "掛け合い一覧");
    shoot("menu");
    EXPECT_EQ(rowTexts(menu->getTable()), (std::vector<std::string>{"ストーリー", "イベント", "キャラクエ", "外伝", "勇者"}))
        << "the brave episodes are open: area 2 is released";
    EXPECT_EQ(drawnBackground(row(menu->getTable(), 4)), (engine::Color3{255, 255, 255}));
}

TEST_F(RecollectionMenuTest, APlayerWhoHasNotSeenTheReplayTutorialMeetsItOnTheMenu) {
    // The player has to be switched before the menu opens, since the tutorial is expected to be
    // active as soon as the menu is there.
    play("returning");
    RecollectionScene* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(TutorialService::hasInstance());
    EXPECT_TRUE(TutorialService::getInstance()->isActive());
    ASSERT_NE(TutorialService::getInstance()->tutorialLayer(), nullptr);
    EXPECT_EQ(TutorialService::getInstance()->tutorialLayer()->parent(), menu) << "over the menu";
    shoot("menu-tutorial");
}

TEST_F(RecollectionMenuTest, WithoutTheBraveReleaseItsRowIsHiddenOnGreyAndATapDoesNothingSilently) {
    play("returning");
    // The replay tutorial seen, so that nothing covers the rows.
    loadJson<UserTutorial>(R"({"update_time": 100, "1": {"own_id": 1001, "main_step": 7, "sub1_flags": 32773}})");
    RecollectionScene* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    CSLoaderEx* brave = row(menu->getTable(), TableRecollectionSelect::kRowBrave);
    EXPECT_EQ(text(brave, "background.text1"), "？？？？？？？");
    EXPECT_EQ(drawnBackground(brave), EngineUtils::kGrayScale);
    EXPECT_EQ(drawnBackground(row(menu->getTable(), 0)), (engine::Color3{255, 255, 255}));
    tapRow(menu->getTable(), TableRecollectionSelect::kRowBrave);
    // Gives a late reaction time to happen, so that the missing sound, scene change and request
    // below mean something.
    settle();
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(running<RecollectionScene>(), menu) << "the menu stays";
    EXPECT_TRUE(makers.calls.empty());
}

TEST_F(RecollectionMenuTest, StoryAndSideStoryOpenTheStoryMapInRecollectionModeAndDifferOnlyInTheFlag) {
    // Both rows open the same screen, so the side story flag is what tells the two ways apart. The
    // trace names the row when a round fails.
    for (size_t rowIndex : {size_t{TableRecollectionSelect::kRowStory}, size_t{TableRecollectionSelect::kRowSideStory}}) {
        SCOPED_TRACE(rowIndex);
        // Calls and sounds pile up over the rounds; without clearing them the second round would
        // find two of each instead of one.
        makers.calls.clear();
        sounds.clear();
        // The flag starts as the opposite of what the tap must set: true before the story row,
        // which makes it false, and false before the side story row, which makes it true.
        RecollectionManager::getOrCreate()->setSideStoryFlg(rowIndex == TableRecollectionSelect::kRowStory);
        // A leftover quest id, so that the 0 found after the tap can come only from the reset.
        StoryManager::getOrCreate()->setQuestId(1002);
        RecollectionScene* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        tapRow(menu->getTable(), rowIndex);
        settle();
        EXPECT_EQ(RecollectionManager::getOrCreate()->getSideStoryFlg(), rowIndex == TableRecollectionSelect::kRowSideStory);
        EXPECT_TRUE(StoryManager::getOrCreate()->_recollectionMode);
        EXPECT_EQ(StoryManager::getOrCreate()->getQuestId(), 0) << "the quest state was reset";
        ASSERT_EQ(makers.calls.size(), 1u);
        EXPECT_EQ(makers.calls[0].screen, "continent-select") << "the replay player has opened the second continent";
        EXPECT_EQ(sounds, (std::vector<std::pair<int, int>>{kTapSound}));
    }
}

TEST_F(RecollectionMenuTest, EventCharacterQuestAndReturnLeadToTheirScreens) {
    RecollectionManager::getOrCreate()->setSideStoryFlg(true);
    RecollectionScene* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    tapRow(menu->getTable(), TableRecollectionSelect::kRowEvent);
    EXPECT_TRUE(stepUntil([] { return running<RecollectionEventScene>() != nullptr; }));
    EXPECT_FALSE(RecollectionManager::getOrCreate()->getSideStoryFlg());
    EXPECT_EQ(sounds.size(), 1u);

    // The event row has just cleared the flag. It is raised again, or the check after the
    // character row would pass even if that row left it alone.
    RecollectionManager::getOrCreate()->setSideStoryFlg(true);
    // The tap on the event row left the earlier menu, so the pointer is replaced before it is used
    // again.
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    tapRow(menu->getTable(), TableRecollectionSelect::kRowCharacterQuest);
    settle();
    ASSERT_EQ(makers.count("chara-list"), 1);
    EXPECT_EQ(makers.calls.back().args.at("mode").asInt(), 5) << "the character list's replay mode";
    EXPECT_EQ(makers.calls.back().args.at("limit").asInt(), 0);
    EXPECT_FALSE(RecollectionManager::getOrCreate()->getSideStoryFlg());

    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    tap(menu->getLayer(), "return_button");
    settle();
    EXPECT_EQ(makers.count("land"), 1) << "back to the land map";
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    touches.back();
    settle();
    // The count covers the whole test: one request from the return button plus one from the back
    // key.
    EXPECT_EQ(makers.count("land"), 2) << "the back key does the same";
}

}  // namespace
