#include <gtest/gtest.h>

#include <string>

#include "ServerApiTest.h"

namespace {

constexpr const char* kReturning = "fixture-returning";  // its record kept, nothing counted in it yet
constexpr const char* kSynthesis = "fixture-synthesis";  // its record kept, nothing counted in it yet
constexpr const char* kSale = "/item_data/character/sell_conf.php";
constexpr const char* kSynthesisPath = "/item_data/character/synthesis_conf.php";

class PlayRecordApi : public ServerApiTest {
protected:
    // A lifetime counter of the account's play record; 0 for one never counted.
    long long counter(const std::string& uuid, const char* column) {
        const long long value = store->value(uuid, "user_document", column);
        return value < 0 ? 0 : value;
    }
};

// A sale counts the characters sold and the gold it paid; the game's repeat of the same request
// answers its first reply and counts nothing again.
TEST_F(PlayRecordApi, ASaleCountsItsCharactersAndItsGoldOnce) {
    const long long gold = store->value(kReturning, "user_data", "game_money");
    const std::string sale = client->formBody(SignedClient::commonParametersOf(kReturning, R"("list":"3")"));
    ASSERT_EQ(client->post(kSale, sale).code, 1);
    ASSERT_EQ(client->post(kSale, sale).code, 1);
    const long long earned = store->value(kReturning, "user_data", "game_money") - gold;
    ASSERT_GT(earned, 0);
    EXPECT_EQ(counter(kReturning, "character_sell_cnt"), 1);
    EXPECT_EQ(counter(kReturning, "total_game_money"), earned);
    EXPECT_EQ(counter(kReturning, "character_synthesis_cnt"), 0);
}

// A synthesis counts once and its materials as characters used up; its price is no gold earned,
// and a refused one counts nothing.
TEST_F(PlayRecordApi, ASynthesisCountsItselfAndItsMaterialsButNotItsPrice) {
    EXPECT_EQ(post(kSynthesisPath, R"("base_id":"18","list":"999")", kSynthesis).code, 91);
    EXPECT_EQ(store->value(kSynthesis, "user_document", "character_synthesis_cnt"), -1) << "not counted";
    call(kSynthesisPath, R"("base_id":"18","list":"12,20")", kSynthesis);
    EXPECT_EQ(counter(kSynthesis, "character_synthesis_cnt"), 1);
    EXPECT_EQ(counter(kSynthesis, "character_synthesis_use_cnt"), 2);
    EXPECT_EQ(counter(kSynthesis, "total_game_money"), 0);
}

}  // namespace
