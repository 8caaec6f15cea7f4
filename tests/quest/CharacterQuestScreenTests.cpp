/*
 * Drives the character quest list through simulated taps and a scripted local server, checking
 * both what the screen shows and what it leaves behind in StoryManager, UserQuest and the server's
 * records. The fixture fills the shared tables before a screen is opened, and a test that needs
 * other data loads it over them first. From there the tests follow the player's path: the insert
 * request on entry, the cells, the tap that leads to the support selection, the reward after a
 * clear, and the way back. Scene changes and replies take several frames, so results are awaited
 * by stepping instead of being read at once.
 */
#include <gtest/gtest.h>

#include "QuestTestSupport.h"
#include "data/master/CharacterQuestMaster.h"
#include "data/user/UserCharacterBook.h"
#include "engine/Scene.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"
#include "quest/AreaSelectScene.h"
#include "quest/CharacterQuestSceneLayer.h"
#include "quest/CharacterQuestSelectScene.h"
#include "quest/FlashCharacterAwake.h"
#include "quest/FlashStoryReward.h"
#include "quest/StageSelectSceneMap.h"
#include "quest/TableCharacterQuestSelect.h"
#include "support/SceneQuery.h"
#include "ui/LabelEx.h"

namespace {

using namespace questtest;

// The character quests for the account "story-map", who owns Alto (family 1) and Lilith (3).
// Alto's quest stage is 7 (quests 3001 to 3003); in these cases the bone knight's family (4),
// which the player does not own, has a stage too (8, the harvest festival's).
class CharacterQuestScreenTest : public QuestScreenTest {
protected:
    void SetUp() override {
        QuestScreenTest::SetUp();
        makers.install({"friend-select", "home", "event-entrance"});
        popuptest::load<UserCharacterBook>(
            popuptest::fixtureTable("../accounts/story-map/tables/user_character_book.json"));
        // The row is edited in the local copy before the load, so the screen finds both families
        // in the table when it opens.
        ValueMap rows = popuptest::fixtureTable("master/character_quest_master.json");
        rows["2"] = Value(row({{"character_root_id", Value(4)}, {"stage_id", Value(8)}, {"release_kind", Value(2)},
                               {"first_quest_clear_reward", Value("")}}));
        popuptest::load<CharacterQuestMaster>(rows);
    }
    // The two tables loaded here are dropped before the base class takes down its own, so no later
    // test starts with this account's characters or the extra row.
    void TearDown() override {
        CharacterQuestMaster::destroyInstance();
        UserCharacterBook::destroyInstance();
        QuestScreenTest::TearDown();
    }
    CharacterQuestSelectScene* openList() {
        return open<CharacterQuestSelectScene>(CharacterQuestSelectScene::kScreenName);
    }
    // The cell of a character family.
    engine::ui::TableCell* cellOf(CharacterQuestSelectScene* screen, int rootId) {
        // A cell's index is the position of its family in the table's id list: with {1, 4}, family
        // 4 is at index 1. An unlisted family gives null, which callers assert on before using the
        // cell.
        const std::vector<int> roots = screen->table()->getCharacterRootIds();
        auto it = std::find(roots.begin(), roots.end(), rootId);
        if (it == roots.end()) return nullptr;
        return screen->table()->cellAtIndex(static_cast<size_t>(it - roots.begin()));
    }
    // A missing label and an empty one both read as "", so this suits checks for an expected text,
    // not for absence.
    static std::string text(CSLoaderEx* layout, const std::string& path) {
        auto* label = layout->searchChild<engine::ui::Text>(path);
        return label ? label->string() : "";
    }
};

TEST_F(CharacterQuestScreenTest, EntryInsertsTheEarnedQuestsAndListsEachFamily) {
    // Checked before opening, so that finding quest 3001 afterwards proves the insert's reply
    // brought it.
    EXPECT_FALSE(UserQuest::getOrCreate()->hasQuest(3001));
    CharacterQuestSelectScene* screen = openList();
    ASSERT_NE(screen, nullptr);
    auto sent = server->received(CharacterQuestSelectScene::kInsertPath);
    ASSERT_EQ(sent.size(), 1u);
    const ValueMap params = qfn::JSON::decodeObjectFromString(sent[0].data);
    // The loop rejects any key outside the list but does not demand that each one is present.
    for (const auto& [key, value] : params) {
        EXPECT_TRUE(key == "uuid" || key == "verUp_flg" || key == "os_type" || key == "update_flg" ||
                    key == "change_day_flg" || key == "mainte_flg")
            << "only the common keys: " << key;
    }
    // The reply's quests: Alto's first quest is the player's now, the story's stay.
    EXPECT_TRUE(UserQuest::getOrCreate()->hasQuest(3001));
    EXPECT_TRUE(UserQuest::getOrCreate()->hasQuest(1002));
    EXPECT_FALSE(server->received("/user/update_check.php").empty()) << "the update check follows the insert";
    EXPECT_TRUE(StoryManager::getOrCreate()->_characterQuestFlg);
    ASSERT_NE(screen->table(), nullptr);
    // Family 3 is owned yet not listed, while family 4 is listed without being owned, so ownership
    // decides only whether a cell is locked.
    EXPECT_EQ(screen->table()->getCharacterRootIds(), (std::vector<int>{1, 4}));
    EXPECT_FALSE(shown(screen->layer(), "quest_table_bg.non_sprite"));
    EXPECT_NE(screen->backgroundMap(), nullptr);

    engine::ui::TableCell* alto = cellOf(screen, 1);
    ASSERT_NE(alto, nullptr);
    CSLoaderEx* cell = CSTableView::layoutOf(alto);
    EXPECT_EQ(text(cell, "chara_quest_button.quest_name"), "アルトの試練");
    EXPECT_TRUE(shown(cell, "chara_quest_button.quest_name"));
    EXPECT_FALSE(shown(cell, "normal_button"));
    // The release condition hangs beside the button under the same parent, not inside it, so the
    // lookup goes through parent(). No child with the tag means the cell is unlocked.
    EXPECT_EQ(cell->searchChild("chara_quest_button")->parent()->childByTag(TableCharacterQuestSelect::kReleaseLabelTag), nullptr);

    engine::ui::TableCell* bones = cellOf(screen, 4);
    ASSERT_NE(bones, nullptr);
    CSLoaderEx* locked = CSTableView::layoutOf(bones);
    EXPECT_FALSE(shown(locked, "chara_quest_button.quest_name"));
    EXPECT_EQ(locked->searchChild("chara_quest_button")->color(), engine::Color3(140, 140, 140));
    auto* condition = dynamic_cast<LabelEx*>(
        locked->searchChild("chara_quest_button")->parent()->childByTag(TableCharacterQuestSelect::kReleaseLabelTag));
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->text(), "解放条件：キャラクタを取得");
    shots.shoot(frames, "chara-quest", "list");

    // The locked family ignores its tap.
    touches.tapNode(locked->root());
    // The wait gives a wrongly started scene change time to show up in the count; checked at once,
    // zero would prove little.
    settle(0.5f);
    EXPECT_EQ(makers.count("friend-select"), 0);
}

TEST_F(CharacterQuestScreenTest, ASelectableFamilyPassesTheGateIntoTheSupportSelection) {
    CharacterQuestSelectScene* screen = openList();
    ASSERT_NE(screen, nullptr);
    engine::ui::TableCell* alto = cellOf(screen, 1);
    ASSERT_NE(alto, nullptr);
    touches.tapNode(CSTableView::layoutOf(alto)->root());
    ASSERT_TRUE(stepUntil([this] { return makers.count("friend-select") == 1; }));
    // The cell names only the family; the tap has to resolve it to the first quest of Alto's stage
    // 7.
    EXPECT_EQ(StoryManager::getOrCreate()->getQuestId(), 3001);
    EXPECT_EQ(StoryManager::getOrCreate()->getStageId(), 7);
    EXPECT_TRUE(StoryManager::getOrCreate()->_characterQuestFlg);
}

TEST_F(CharacterQuestScreenTest, WithNoCharacterQuestTheEmptyPictureShows) {
    // Replaces the fixture's rows before the screen opens. With no rows the table is not built at
    // all, hence the null table below instead of one with no cells.
    popuptest::load<CharacterQuestMaster>(ValueMap{});
    CharacterQuestSelectScene* screen = openList();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->table(), nullptr);
    EXPECT_TRUE(shown(screen->layer(), "quest_table_bg.non_sprite"));
}

// Back from a cleared character quest: its first-clear reward plays; after the stage's last
// quest the awakening follows it.
TEST_F(CharacterQuestScreenTest, AClearsRewardPlaysAndTheStagesLastQuestAwakensTheCharacter) {
    // Quest 3002 lies inside the stage and 3003 ends it, so the same steps must give the reward
    // alone in the first round and the reward plus the awakening in the second.
    for (int questId : {3002, 3003}) {
        SCOPED_TRACE(questId);
        ValueMap quests = popuptest::fixtureTable("master/quest_master.json");
        // The reward is written through a reference into the copied table, and only to the quest
        // under test. Entries that are not maps hold no quest_id and are passed over.
        for (auto& [key, quest] : quests) {
            if (quest.type() != Value::Type::Map) continue;
            if (quest.asValueMap()["quest_id"].asInt() == questId) quest.asValueMap()["clear_reward"] = Value("8:1:1");
        }
        popuptest::load<QuestMaster>(quests);
        // Must precede the opening: the screen reads the cleared quest on arrival and sets it back
        // to 0.
        StoryManager::getOrCreate()->setClearQuestId(questId);
        CharacterQuestSelectScene* screen = openList();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(StoryManager::getOrCreate()->getClearQuestId(), 0) << "the state is reset on arrival";
        ASSERT_TRUE(stepUntil([] {
            return !support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<FlashStoryReward*>(n); }).empty();
        }, 60));
        // Taps once per step for as long as the reward is on screen, since a single tap could come
        // too early to be taken. It ends only when the reward's node is gone.
        ASSERT_TRUE(stepUntil([&] {
            auto rewards = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<FlashStoryReward*>(n); });
            if (!rewards.empty()) touches.tap(284, 160);
            return rewards.empty();
        }, 900));
        // Gives the awakening time to follow the reward, which also makes the expected count of 0
        // for quest 3002 meaningful.
        settle(0.2f);
        EXPECT_EQ(support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<FlashCharacterAwake*>(n); }).size(),
                  questId == 3003 ? 1u : 0u);
    }
}

TEST_F(CharacterQuestScreenTest, TheReturnDownloadsThenOpensTheStoryRoot) {
    CharacterQuestSelectScene* screen = openList();
    ASSERT_NE(screen, nullptr);
    touches.tapNode(screen->layer()->searchChild("return_button"));
    // The long limit leaves room for the download that runs between the tap and the new scene.
    ASSERT_TRUE(stepUntil([this] { return running<AreaSelectScene>() != nullptr; }, 900));
    EXPECT_FALSE(server->received("/resources/get_manifest.php").empty());
    EXPECT_FALSE(StoryManager::getOrCreate()->_characterQuestFlg);
}

}  // namespace
