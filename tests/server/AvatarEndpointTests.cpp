/*
 * Tests what a player can do with avatars: sell, wear, sew, restore and lock them. A test posts an
 * action and checks the reply's code, then reads the account's tables back through a second
 * request, so it sees what the server stored and not just what the action answered. Every test
 * starts its own server, but the cases inside one test act on the same account in turn, which is
 * why refused cases mostly come before those that succeed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "SignedClient.h"
#include "support/LocalServer.h"

namespace {

// The account `avatars`: 2,000 gold, 50 stones, three sewing tickets (8) and two default tickets
// (9); u_ids 1 to 3 worn (staff, hat, robe), 8 fetches nothing, 9 locked, 11 a hat sewn with the
// blue staff (6309); `avatars-bare` holds the same avatars, no ticket and no stones.
constexpr const char* kAvatars = "fixture-avatars";
constexpr const char* kBare = "fixture-avatars-bare";

class AvatarEndpointApi : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<support::LocalServer>();
        ASSERT_TRUE(server->start()) << server->error();
        client = std::make_unique<SignedClient>(server->port());
    }
    SignedClient::Reply post(const std::string& path, const std::string& extra, const char* uuid = kAvatars) {
        return client->postJson(path, SignedClient::commonParametersOf(uuid, extra));
    }
    // A value of the account's stored table, by its key column; -2 for no such row.
    long long stored(const std::string& table, const char* keyColumn, int key, const char* column,
                     const char* uuid = kAvatars) {
        // The table is fetched through the same interface the game uses. A reply that is no
        // object, or a row without the wanted column, gives -1, so neither is mistaken for a
        // missing row.
        auto reply = post("/user/get_user_data.php", "\"name\":\"" + table + "\"", uuid);
        rapidjson::Document doc = SignedClient::json(reply.result);
        if (!doc.IsObject()) return -1;
        for (const auto& row : doc.GetObject()) {
            if (row.value.IsObject() && row.value.HasMember(keyColumn) && row.value[keyColumn].GetInt() == key) {
                return row.value.HasMember(column) ? row.value[column].GetInt64() : -1;
            }
        }
        return -2;
    }

    std::unique_ptr<support::LocalServer> server;
    std::unique_ptr<SignedClient> client;
};

// A list is sold as a whole or not at all: "4,1" is refused because of 1, and 4 stays. The sale
// that succeeds has to come last, since it needs 4 and 7 still in the account.
TEST_F(AvatarEndpointApi, ASalePaysForSellableAvatarsOnly) {
    const struct {
        const char* list;
        bool sold;
    } cases[] = {
        {"4,1", false},  // 1 is worn
        {"9", false},    // locked
        {"8", false},    // fetches nothing
        {"4,99", false}, // not the player's
        {"4,5,6,7,10,11,12,13,14,15,16", false},  // eleven
        {"4,7", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(post("/item_data/avatar/sell_conf.php", std::string("\"list\":\"") + c.list + "\"").code,
                  c.sold ? 1 : kRefused);
    }
    // Just one sale was paid: 2000 + 120 + 300 = 2420 gold and 10 + 1 + 2 = 13 rings. A payment
    // for any refused list would show up here.
    EXPECT_EQ(stored("user_data", "own_id", 6350, "game_money"), 2000 + 120 + 300);
    EXPECT_EQ(stored("user_data", "own_id", 6350, "ring_num"), 10 + 1 + 2);
    EXPECT_EQ(stored("user_avatar", "u_id", 4, "avatar_id"), -2);
    EXPECT_EQ(stored("user_avatar", "u_id", 1, "avatar_id"), 6301) << "a refused sale keeps every avatar";
}

TEST_F(AvatarEndpointApi, WearingChecksTheSlotsKind) {
    EXPECT_EQ(post("/item_data/avatar/equipment_conf.php", "\"id\":7,\"kind\":0").code, kRefused) << "a hat is no weapon";
    EXPECT_EQ(post("/item_data/avatar/equipment_conf.php", "\"id\":99,\"kind\":1").code, kRefused);
    EXPECT_EQ(post("/item_data/avatar/equipment_conf.php", "\"id\":7,\"kind\":1").code, 1);
    // An id of 0 empties the slot instead of naming an avatar, so the staff worn at the start
    // comes off and the stored weapon becomes 0.
    EXPECT_EQ(post("/item_data/avatar/equipment_conf.php", "\"id\":0,\"kind\":0").code, 1);
    EXPECT_EQ(stored("user_avatar_equipment", "own_id", 6350, "head_u_id"), 7);
    EXPECT_EQ(stored("user_avatar_equipment", "own_id", 6350, "weapon_u_id"), 0);
}

// The three refusals run first, so the ticket counts at the end also show that a refused request
// costs nothing.
TEST_F(AvatarEndpointApi, SewingAndTheRestorePayWithATicketFirst) {
    const struct {
        const char* path;
        const char* params;
        int code;
    } cases[] = {
        {"/item_data/avatar/copy_conf.php", "\"base_id\":7,\"copy_id\":7", kRefused},   // itself
        {"/item_data/avatar/copy_conf.php", "\"base_id\":12,\"copy_id\":1", kRefused},  // the same set
        {"/item_data/avatar/default_conf.php", "\"base_id\":7", kRefused},              // its own already
        {"/item_data/avatar/copy_conf.php", "\"base_id\":7,\"copy_id\":2", 1},
        {"/item_data/avatar/default_conf.php", "\"base_id\":11", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        EXPECT_EQ(post(c.path, c.params).code, c.code);
    }
    // Sewing changes the look stored in "base_avatar_id": avatar 7 goes from 6307 to 6302, and the
    // restore takes 11 from 6309 back to 6302.
    EXPECT_EQ(stored("user_avatar", "u_id", 7, "base_avatar_id"), 6302);
    EXPECT_EQ(stored("user_avatar", "u_id", 11, "base_avatar_id"), 6302);
    // One ticket of each kind is gone, 3 - 1 = 2 and 2 - 1 = 1, while the stones stay untouched.
    EXPECT_EQ(stored("user_item", "item_id", 8, "num"), 2);
    EXPECT_EQ(stored("user_item", "item_id", 9, "num"), 1);
    EXPECT_EQ(stored("user_data", "own_id", 6350, "real_money_point"), 50) << "the tickets paid";
    // The same request succeeded above for an account with the same avatars, so only the missing
    // payment can be the reason here.
    EXPECT_EQ(post("/item_data/avatar/copy_conf.php", "\"base_id\":7,\"copy_id\":2", kBare).code, kRefused)
        << "no ticket and no stones";
    EXPECT_EQ(stored("user_avatar", "u_id", 7, "base_avatar_id", kBare), 6307);
}

// The request carries no wanted state: the server flips the stored flag, so sending it twice ends
// where it began, 0 to 1 and back to 0.
TEST_F(AvatarEndpointApi, TheLockToggles) {
    EXPECT_EQ(post("/item_data/avatar/lock_conf.php", "\"u_id\":4").code, 1);
    EXPECT_EQ(stored("user_avatar", "u_id", 4, "lock_flg"), 1);
    EXPECT_EQ(post("/item_data/avatar/lock_conf.php", "\"u_id\":4").code, 1);
    EXPECT_EQ(stored("user_avatar", "u_id", 4, "lock_flg"), 0);
    EXPECT_EQ(post("/item_data/avatar/lock_conf.php", "\"u_id\":99").code, kRefused);
}

}  // namespace
