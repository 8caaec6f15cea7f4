/*
 * Checks when a character quest can be selected and what its release message says. The fixture's
 * quest() loads the quest row, the opened quests and the characters ever owned, and the row's
 * answers combine these with the characters and stages from SetUp. All of this lives in singletons
 * that quest() replaces, so a returned row must be read before the next call.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataTestSupport.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CharacterQuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserCharacterBook.h"
#include "data/user/UserQuest.h"

namespace {

using datatest::fill;

// The family of root 1 has characters 1 (rarity 2) and 2 (rarity 4); its quest stage 7 holds six
// story quests, 71 to 76.
class CharacterQuestTest : public datatest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        // Character 3 belongs to another root and has the highest rarity, so counting it for root
        // 1 by mistake would change the results.
        fill<CharacterMaster>(R"({"update_time": 1,
          "1": {"character_id": 1, "character_root_id": 1, "rarity": 2},
          "2": {"character_id": 2, "character_root_id": 1, "rarity": 4},
          "3": {"character_id": 3, "character_root_id": 3, "rarity": 5}})");
        fill<StageMaster>(R"({"update_time": 1, "7": {"stage_id": 7, "quest_ids": "71:72:73:74:75:76"},
                              "9": {"stage_id": 9, "quest_ids": "91"}})");
    }
    // A character quest of root 1 with that release rule, after `opened` of its quests opened,
    // with these characters of the family ever owned.
    const CharacterQuestMasterValueEx& quest(int releaseKind, int opened, const std::string& ownedIds) {
        fill<CharacterQuestMaster>(R"({"update_time": 1, "1": {"character_root_id": 1, "stage_id": 7,
            "release_kind": )" + std::to_string(releaseKind) + R"(, "first_quest_clear_reward": "8:1:1"}})");
        std::string quests = R"({"update_time": 1)";
        // Quest ids rise from 71, so opened = 2 writes rows for 71 and 72. The rows carry no
        // state: having a row is what makes a quest count as opened.
        for (int i = 0; i < opened; ++i) quests += ",\"" + std::to_string(71 + i) + "\": {\"quest_id\": " + std::to_string(71 + i) + "}";
        fill<UserQuest>(quests + "}");
        std::string book = R"({"update_time": 1)";
        // Each character of the text is one id, so "12" means characters 1 and 2, and only
        // one-digit ids can be given.
        for (char id : ownedIds) book += ",\"" + std::string(1, id) + "\": {\"character_id\": " + std::string(1, id) + "}";
        fill<UserCharacterBook>(book + "}");
        return *CharacterQuestMaster::_instance->getValueFromPrimaryKey(1);
    }
};

TEST_F(CharacterQuestTest, NeededRarityAndItsMessage) {
    struct Case {
        int releaseKind;
        int opened;
        const char* owned;
        int rarity;
        const char* message;
        bool select;
    };
    // The needed rarity drops to 0 once the highest owned rarity reaches it: kind 2 with four
    // opened needs 4, which character 2 meets and character 1, at rarity 2, does not. With nobody
    // of the family owned, the message asks for a character whatever the rarity. Selecting takes
    // both an owned family character and a needed rarity of 0.
    const Case cases[] = {
        {2, 3, "1", 3, "SRに進化", false},
        {2, 4, "12", 0, "", true},     // rarity 4 needed, 4 owned
        {2, 4, "1", 4, "URに進化", false},
        {2, 2, "1", 0, "", true},      // below the threshold
        {4, 6, "12", 7, "に進化", false},
        {4, 5, "12", 6, "", false},    // 6 has no name and no message
        {3, 4, "1", 4, "URに進化", false},
        {1, 6, "1", 0, "", true},
        {5, 6, "1", 0, "", true},
        {1, 6, "", 0, "キャラクタを取得", false},
        {2, 3, "", 3, "キャラクタを取得", false},
        {2, 3, "3", 3, "キャラクタを取得", false},  // another family's character does not count
    };
    for (const Case& c : cases) {
        const CharacterQuestMasterValueEx& row = quest(c.releaseKind, c.opened, c.owned);
        const std::string label = "kind " + std::to_string(c.releaseKind) + ", " + std::to_string(c.opened) +
                                  " opened, owned " + c.owned;
        EXPECT_EQ(row.getReleaseNeedRarity(), c.rarity) << label;
        EXPECT_EQ(row.getReleaseMessage(), c.message) << label;
        EXPECT_EQ(row.isSelect(), c.select) << label;
    }
}

TEST_F(CharacterQuestTest, RowsAndLookups) {
    const CharacterQuestMasterValueEx& row = quest(2, 0, "1");
    EXPECT_EQ(row.stage_id(), 7);
    EXPECT_EQ(row.first_quest_clear_reward(), "8:1:1");
    EXPECT_EQ(CharacterQuestMaster::_instance->getCharacterRootIdFromStageId(7), 1);
    // Stage 9 exists, but no character quest uses it, so the lookup gives 0.
    EXPECT_EQ(CharacterQuestMaster::_instance->getCharacterRootIdFromStageId(9), 0);
    const CharacterQuestMasterValueEx& absent = *CharacterQuestMaster::_instance->getValueFromPrimaryKey(5);
    EXPECT_EQ(absent.getReleaseNeedRarity(), 0) << "the default row's stage has no quests";
    EXPECT_EQ(absent.getReleaseMessage(), "キャラクタを取得");
    // Only owned characters count: character 2 has rarity 4 but is not in the book.
    EXPECT_EQ(UserCharacterBook::_instance->getHighestRarity(1), 2);
    EXPECT_EQ(UserCharacterBook::_instance->getHighestRarity(4), 0);
    EXPECT_FALSE(UserCharacterBook::_instance->isGetFromCharacterRootId(4));
}

}  // namespace
