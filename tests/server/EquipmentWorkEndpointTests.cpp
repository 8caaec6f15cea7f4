#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "SignedClient.h"
#include "support/LocalServer.h"

namespace {

// 20,000 gold; pieces 2, 4 and 9 worn, 5 locked, 3 at refining 9 (rarity 1), 10 at 10, 6 of
// rarity 4; 3 enchants for 6,000, 1 cannot be enchanted.
constexpr const char* kWorkshop = "fixture-workshop";

class EquipmentWorkEndpointApi : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<support::LocalServer>();
        ASSERT_TRUE(server->start()) << server->error();
        client = std::make_unique<SignedClient>(server->port());
    }
    SignedClient::Reply post(const std::string& path, const std::string& extra) {
        return client->postJson(path, SignedClient::commonParametersOf(kWorkshop, extra));
    }
    rapidjson::Document call(const std::string& path, const std::string& extra) {
        auto reply = post(path, extra);
        EXPECT_EQ(reply.code, 1) << path << ": " << reply.body;
        return SignedClient::json(reply.result);
    }
    // A row's value of the account's stored table, found by its key column.
    long long stored(const std::string& table, const char* keyColumn, int key, const char* column) {
        rapidjson::Document doc = call("/user/get_user_data.php", "\"name\":\"" + table + "\"");
        if (!doc.IsObject()) return -1;
        for (const auto& row : doc.GetObject()) {
            if (row.value.IsObject() && row.value.HasMember(keyColumn) && row.value[keyColumn].GetInt() == key) {
                return row.value.HasMember(column) ? row.value[column].GetInt64() : -1;
            }
        }
        return -2;  // no such row
    }
    long long money() { return stored("user_data", "own_id", 6150, "game_money"); }

    std::unique_ptr<support::LocalServer> server;
    std::unique_ptr<SignedClient> client;
};

TEST_F(EquipmentWorkEndpointApi, ASalePaysForSellablePiecesOnly) {
    const struct {
        const char* list;
        bool sold;
    } cases[] = {
        {"1,2", false},   // 2 is worn
        {"5", false},     // locked
        {"1,99", false},  // not the player's
        {"1,3,6,7,8,10,11,12,13,14,15", false},  // eleven
        {"", false},
        {"1,3", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        auto reply = post("/item_data/equipment/sell_conf.php", std::string("\"list\":\"") + c.list + "\"");
        EXPECT_EQ(reply.code, c.sold ? 1 : kRefused);
    }
    EXPECT_EQ(money(), 20000 + 225 + 289);
    EXPECT_EQ(stored("user_data", "own_id", 6150, "ring_num"), 5 + 1);
    EXPECT_EQ(stored("user_equipment", "u_id", 1, "lv"), -2);
    EXPECT_EQ(stored("user_equipment", "u_id", 2, "lv"), 5) << "a refused sale keeps every piece";
}

TEST_F(EquipmentWorkEndpointApi, ARefiningRaisesOneLevelForItsPrice) {
    rapidjson::Document done = call("/item_data/equipment/refining_conf.php", R"("equipment_id":3)");
    EXPECT_TRUE(done["flg"].GetBool());
    EXPECT_EQ(done["data"]["lv"].GetInt(), 10);
    EXPECT_EQ(done["data"]["total_attack"].GetInt(), 90);
    EXPECT_EQ(done["game_money"].GetInt(), 19000);
    EXPECT_TRUE(done["item"].IsObject());
    EXPECT_EQ(stored("user_equipment", "u_id", 3, "lv"), 10);
    EXPECT_EQ(post("/item_data/equipment/refining_conf.php", R"("equipment_id":3)").code, kRefused) << "at 10";
    EXPECT_EQ(post("/item_data/equipment/refining_conf.php", R"("equipment_id":99)").code, kRefused);
    // Rarity 4 has no price.
    EXPECT_EQ(call("/item_data/equipment/refining_conf.php", R"("equipment_id":6)")["game_money"].GetInt(), 19000);
    EXPECT_EQ(money(), 19000);
}

TEST_F(EquipmentWorkEndpointApi, AnEnchantTurnsThePieceIntoItsNextRow) {
    EXPECT_EQ(post("/item_data/equipment/slot_enchant_conf.php", R"("equipment_id":1)").code, kRefused);
    rapidjson::Document done = call("/item_data/equipment/slot_enchant_conf.php", R"("equipment_id":3)");
    EXPECT_TRUE(done["flg"].GetBool());
    EXPECT_EQ(done["data"]["equipment_id"].GetInt(), 6103);
    EXPECT_EQ(done["data"]["u_id"].GetInt(), 3);
    EXPECT_EQ(done["game_money"].GetInt(), 14000);
    EXPECT_EQ(stored("user_equipment", "u_id", 3, "equipment_id"), 6103);
    EXPECT_EQ(post("/item_data/equipment/slot_enchant_conf.php", R"("equipment_id":3)").code, kRefused)
        << "the new piece has no enchant";
    // The hammer's 64,000 is more than is left: nothing is taken.
    EXPECT_EQ(post("/item_data/equipment/slot_enchant_conf.php", R"("equipment_id":8)").code, kRefused);
    EXPECT_EQ(stored("user_equipment", "u_id", 8, "equipment_id"), 6106);
    EXPECT_EQ(money(), 14000);
}

}  // namespace
