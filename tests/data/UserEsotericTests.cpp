/*
 * Tests the player's skills: their sort orders, the choice of the active one, the chaos words set
 * on them, the marks for new skills and the stars drawn for a level. Most tests run a request
 * against a local server with scripted replies and compare the tables before the reply, after it
 * and after a given-up failure. Choosing a skill and clearing marks take effect at once and are
 * undone on failure, while chaos words wait for the reply. The active skill is stored in the
 * status table, not in the skill rows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "core/HttpClientEx.h"
#include "data/master/EsotericMaster.h"
#include "data/user/UserEsoteric.h"
#include "data/user/UserStatus.h"
#include "ui/CSLoaderEx.h"

namespace {

using datatest::fill;

// Three owned skills: 1 (rank 2, kind 3, chant 20), 2 (rank 5, kind 1, chant 30) marked new,
// 4 (rank 1, kind 2, chant 10); skill 1 is the active one.
class EsotericTest : public datatest::ServerTest {
protected:
    // Fills just the three tables these tests read. The third skill row sits under "3" but has
    // esoteric_id 4, and the tests look it up by 4. Rank, kind and chant exist only in the master
    // rows, so sorting depends on that table being loaded.
    void SetUp() override {
        ServerTest::SetUp();
        ASSERT_TRUE(server->reset());
        fill<EsotericMaster>(R"({"update_time": 1,
            "1": {"esoteric_id": 1, "rank": 2, "kind": 3, "chant": 20},
            "2": {"esoteric_id": 2, "rank": 5, "kind": 1, "chant": 30},
            "4": {"esoteric_id": 4, "rank": 1, "kind": 2, "chant": 10}})");
        fill<UserStatus>(R"({"update_time": 1, "1": {"own_id": 1001, "lv": 12, "esoteric_id": 1}})");
        skills = fill<UserEsoteric>(R"({"update_time": 1,
            "1": {"esoteric_id": 1, "level": 2, "chaos_word_ids": "3"},
            "2": {"esoteric_id": 2, "level": 0, "new_flg": 1},
            "3": {"esoteric_id": 4, "level": 6, "new_flg": 1}})");
    }
    int active() const { return UserStatus::_instance->getValue()->getEsotericId(); }
    // The sort kind is kept on the table, so it must be set before the rows are fetched, and it
    // stays set for the getSortKind check that follows.
    std::vector<int> sorted(const std::string& button) {
        skills->setSortKindFromString(button);
        std::vector<UserEsotericValueEx> rows;
        skills->getValueToVectorFromSortKind(rows);
        std::vector<int> ids;
        for (const auto& row : rows) ids.push_back(row.esoteric_id());
        return ids;
    }

    UserEsoteric* skills = nullptr;
};

TEST_F(EsotericTest, SortKinds) {
    struct Case {
        const char* button;
        int kind;
        std::vector<int> order;
    };
    // Rank sorts from high to low: 5, 2, 1 gives skills 2, 1, 4. Kind (1, 2, 3) and chant (10, 20,
    // 30) sort from low to high. A button that names no sort falls back to id order.
    const Case cases[] = {
        {"rank_button", UserEsoteric::kSortKindRank, {2, 1, 4}},
        {"kind_button", UserEsoteric::kSortKindKind, {2, 4, 1}},
        {"chant_button", UserEsoteric::kSortKindChant, {4, 1, 2}},
        {"close_button", UserEsoteric::kSortKindId, {1, 2, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sorted(c.button), c.order) << c.button;
        EXPECT_EQ(skills->getSortKind(), c.kind) << c.button;
    }
    EXPECT_EQ(skills->setSortKindFromString("rank_button"), 1);
}

TEST_F(EsotericTest, ChoosingTheActiveSkill) {
    // The reply of a set the server accepts (its account rows are the server's own test).
    ASSERT_TRUE(server->script(UserEsoteric::kSetConfPath, R"([{"result": {"status": {"esoteric_id": 4, "lv": 13}}}])"));
    ASSERT_TRUE(skills->setConfRequest(4));
    EXPECT_EQ(active(), 4) << "held at once";
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(sent(UserEsoteric::kSetConfPath).at("id").asInt(), 4);
    EXPECT_EQ(active(), 4);
    // The level was 12 before the request, so 13 can only come from the reply.
    EXPECT_EQ(UserStatus::_instance->getValue()->getLv(), 13) << "the reply's status";

    // A success without a status keeps what was stored.
    ASSERT_TRUE(server->script(UserEsoteric::kSetConfPath, R"([{"result": {}}, {"code": 3}])"));
    // The script holds two replies used in turn: the empty success answers this request and code 3
    // answers the next one.
    ASSERT_TRUE(skills->setConfRequest(2));
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(active(), 2);
    // A given-up choice puts the previous skill back.
    ASSERT_TRUE(skills->setConfRequest(1));
    EXPECT_EQ(active(), 1);
    ASSERT_TRUE(stepUntilFailed());
    ASSERT_TRUE(answerStartOverPopup("UnexpectedErrorPopup"));
    // The undo returns to skill 2, the choice in force just before the failed request, not to the
    // skill the test began with.
    EXPECT_EQ(active(), 2);
}

TEST_F(EsotericTest, SettingChaosWordsReplacesTheRow) {
    // No screen sets chaos words and the server decides none: the committed reply of the path,
    // filled from each request.
    ASSERT_TRUE(datatest::answerFromFixture(*server, UserEsoteric::kSetWordConfPath, 2));
    ASSERT_TRUE(skills->setWordConfRequest(1, {5, 12}));
    EXPECT_EQ(skills->getValueFromPrimaryKey(1)->chaos_word_ids(), "3") << "nothing before the reply";
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(sent(UserEsoteric::kSetWordConfPath).at("list").asString(), "5,12");
    EXPECT_EQ(skills->getValueFromPrimaryKey(1)->chaos_word_ids(), "5,12");
    EXPECT_EQ(skills->getValueMax(), 3);

    // An empty list is sent as an empty text, and the parameter itself is still present. It clears
    // the words of the skill.
    ASSERT_TRUE(skills->setWordConfRequest(4, {}));
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(sent(UserEsoteric::kSetWordConfPath, 1).at("list").asString(), "");
    EXPECT_EQ(skills->getValueFromPrimaryKey(4)->chaos_word_ids(), "");
    // Skill 4 was filled with level 6, so reading 2 shows that the reply replaces the whole row
    // and not just its words.
    EXPECT_EQ(skills->getValueFromPrimaryKey(4)->level(), 2);

    // A reply without the row is an error, and the skill keeps its words.
    ASSERT_TRUE(server->script(UserEsoteric::kSetWordConfPath, R"([{"result": {}}])"));
    // The failure count may already be above zero, so the test compares it with the value taken
    // before the request.
    const int reported = HttpClientEx::getInstance()->reportedFailureCount();
    ASSERT_TRUE(skills->setWordConfRequest(1, {7}));
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(HttpClientEx::getInstance()->reportedFailureCount(), reported + 1);
    ASSERT_TRUE(answerStartOverPopup("UnexpectedErrorPopup"));
    EXPECT_EQ(skills->getValueFromPrimaryKey(1)->chaos_word_ids(), "5,12");
}

TEST_F(EsotericTest, ClearingTheNewMarks) {
    EXPECT_TRUE(skills->isNewRelease());
    ASSERT_TRUE(server->script(UserEsoteric::kNewFlgConfPath, R"([{"code": 3}])"));
    ASSERT_TRUE(skills->newFlgDeleteRequest());
    EXPECT_FALSE(skills->isNewRelease()) << "cleared at once";
    ASSERT_TRUE(stepUntilFailed());
    ASSERT_TRUE(answerStartOverPopup("UnexpectedErrorPopup"));
    // The undo restores the marks that were set before, on skills 2 and 4, and does not mark skill
    // 1.
    EXPECT_TRUE(skills->getValueFromPrimaryKey(2)->new_flg()) << "given up: the marks come back";
    EXPECT_TRUE(skills->getValueFromPrimaryKey(4)->new_flg());
    EXPECT_FALSE(skills->getValueFromPrimaryKey(1)->new_flg());

    ASSERT_TRUE(server->script(UserEsoteric::kNewFlgConfPath, R"([{"result": {"esoteric": {
        "1": {"esoteric_id": 1, "chaos_word_ids": "1,2", "level": 2, "new_flg": 0},
        "2": {"esoteric_id": 2, "chaos_word_ids": "", "level": 0, "new_flg": 0}}}}])"));
    ASSERT_TRUE(skills->newFlgDeleteRequest());
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_FALSE(skills->isNewRelease());
    // The reply lists skills 1 and 2 only, so skill 4 drops out: a success replaces the table and
    // does not merely clear the flags.
    EXPECT_EQ(skills->getValueMax(), 2) << "the reply's table";
    EXPECT_EQ(skills->getValueFromPrimaryKey(1)->chaos_word_ids(), "1,2");
}

using EsotericLevelTest = datatest::TableTest;

TEST_F(EsotericLevelTest, LevelStars) {
    // The six nodes in the order "1", "2", "3", "1.silver", "2.silver", "3.silver": 1 shown.
    struct Case {
        int level;
        const char* shown;
    };
    // Levels 0 to 3 show that many plain stars with the three silver nodes left on. From 4 to 6
    // the plain stars count level minus 3 and silver fills the remaining places: 5 gives two plain
    // stars and one silver, "110001". Levels outside 0 to 6 show all six nodes.
    const Case cases[] = {
        {0, "000111"}, {1, "100111"}, {2, "110111"}, {3, "111111"}, {4, "100011"},
        {5, "110001"}, {6, "111000"}, {7, "111111"}, {-1, "111111"},
    };
    const std::string file =
        (std::filesystem::path(MIVY_SOURCE_DIR) / "tests/data/fixtures/esoteric_level.csb").string();
    CSLoaderEx* layout = CSLoaderEx::createNode(file);
    ASSERT_NE(layout, nullptr);
    const char* names[] = {"star_1", "star_2", "star_3", "star_1.silver", "star_2.silver", "star_3.silver"};
    // The cases share one layout, so levelIconProc has to show nodes as well as hide them: level 7
    // expects "111111" right after level 6 left the silver nodes hidden.
    for (const Case& c : cases) {
        UserEsotericValueEx(datatest::json("{\"level\": " + std::to_string(c.level) + "}")).levelIconProc(layout, "star_");
        std::string shown;
        // Builds the text in the order of names, which must match the order used for the expected
        // values.
        for (const char* name : names) shown += layout->searchChild(name)->isVisible() ? "1" : "0";
        EXPECT_EQ(shown, c.shown) << c.level;
    }
}

}  // namespace
