#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "SignedClient.h"
#include "support/LocalServer.h"
#include "support/TempPaths.h"

namespace {

constexpr const char* kUuid = "fixture-friends";

// The friend endpoints as the account "friends" (four friends, 2002 a favourite, offers from
// 2005 to 2007, requests sent to 2008 and 2009) sees them.
class FriendEndpointApi : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    void start(support::LocalServer::Options options = {}) {
        server = std::make_unique<support::LocalServer>(options);
        ASSERT_TRUE(server->start()) << server->error();
        client = std::make_unique<SignedClient>(server->port());
    }

    rapidjson::Document call(const std::string& path, const std::string& extra = "", const std::string& uuid = kUuid) {
        auto reply = client->postJson("/friend/" + path, SignedClient::commonParametersOf(uuid, extra));
        EXPECT_EQ(reply.code, 1) << path << ": " << reply.body;
        return SignedClient::json(reply.result);
    }
    rapidjson::Document action(const std::string& path, int friendOwnId) {
        return call(path, R"("friend_own_id":")" + std::to_string(friendOwnId) + "\"");
    }

    // The owner ids of a list reply, in order.
    static std::vector<int> owners(const rapidjson::Document& reply) {
        std::vector<int> out;
        for (const auto& player : reply["friends"].GetArray()) out.push_back(player["owner_id"].GetInt());
        return out;
    }
    // (friend_own_id, accept_flg, apply_kind) of every row of a reply's "user_friend", in order.
    static std::vector<std::vector<int>> rows(const rapidjson::Document& reply) {
        std::vector<std::vector<int>> out;
        for (const auto& member : reply["user_friend"].GetObject()) {
            if (!member.value.IsObject()) continue;
            const auto& row = member.value;
            out.push_back({row["friend_own_id"].GetInt(), row["accept_flg"].GetInt(), row["apply_kind"].GetInt()});
        }
        return out;
    }
    std::vector<int> friends() { return owners(call("get_friends_data.php")); }
    std::vector<int> pending() { return owners(call("get_pending_data.php")); }

    std::unique_ptr<support::LocalServer> server;
    std::unique_ptr<SignedClient> client;
};

TEST_F(FriendEndpointApi, TheListsAreTheAccountsRowsWithTheProfilesAndTheRelationsValues) {
    rapidjson::Document list = call("get_friends_data.php");
    EXPECT_EQ(owners(list), (std::vector<int>{2001, 2002, 2003, 2004})) << "accept flags 1 and 3, in row order";
    const auto& second = list["friends"][1];
    EXPECT_STREQ(second["name"].GetString(), "ガルド");
    EXPECT_EQ(second["friend_lv"].GetInt(), 5);
    EXPECT_EQ(second["is_lock"].GetInt(), 1);
    EXPECT_EQ(second["characters"].Size(), 3u);
    EXPECT_EQ(second["avatars"].Size(), 4u);
    EXPECT_EQ(list["friends"][0]["is_lock"].GetInt(), 0);

    rapidjson::Document waiting = call("get_pending_data.php");
    EXPECT_EQ(owners(waiting), (std::vector<int>{2005, 2006, 2007, 2008, 2009}));
    std::vector<int> kinds;
    for (const auto& player : waiting["friends"].GetArray()) kinds.push_back(player["apply_kind"].GetInt());
    EXPECT_EQ(kinds, (std::vector<int>{1, 1, 1, 0, 0}));

    EXPECT_TRUE(call("get_friends_data.php", "", "fixture-takeover")["friends"].Empty())
        << "another account has its own table";
}

TEST_F(FriendEndpointApi, TheSearchFindsOtherPlayersByTheTypedId) {
    rapidjson::Document found = call("find.php", R"("find_id":"2010")");
    ASSERT_TRUE(found["friend"].IsObject());
    EXPECT_EQ(found["friend"]["owner_id"].GetInt(), 2010);
    EXPECT_STREQ(found["friend"]["name"].GetString(), "レオ");
    EXPECT_EQ(call("find.php", R"("find_own_id":"2003")")["friend"]["owner_id"].GetInt(), 2003)
        << "the after-battle layer's key";
    for (const char* typed : {"", "99999", "20x1", "1000", " 2010"}) {
        EXPECT_FALSE(call("find.php", std::string(R"("find_id":")") + typed + "\"")["friend"].IsObject()) << typed;
    }
}

TEST_F(FriendEndpointApi, ARequestAddsASentEntryOnceAndOnlyToAKnownPlayer) {
    rapidjson::Document made = action("apply_conf.php", 2010);
    EXPECT_EQ(made["apply_flg"].GetInt(), 1);
    EXPECT_EQ(rows(made).back(), (std::vector<int>{2010, 0, 0}));
    EXPECT_EQ(pending().back(), 2010);
    for (int again : {2010, 2001, 2005, 99999, 1000}) {
        rapidjson::Document refused = action("apply_conf.php", again);
        EXPECT_EQ(refused["apply_flg"].GetInt(), 0) << again;
        EXPECT_EQ(rows(refused).size(), 10u) << again;
    }
}

TEST_F(FriendEndpointApi, ApprovingMakesAFriendOfAnOfferOnly) {
    rapidjson::Document approved = action("accept_conf.php", 2005);
    EXPECT_TRUE(approved["apply_flg"].GetBool());
    EXPECT_EQ(friends(), (std::vector<int>{2001, 2002, 2003, 2004, 2005}));
    EXPECT_FALSE(action("accept_conf.php", 2008)["apply_flg"].GetBool()) << "a request the player sent";
    EXPECT_FALSE(action("accept_conf.php", 2005)["apply_flg"].GetBool()) << "already a friend";
    EXPECT_EQ(pending(), (std::vector<int>{2006, 2007, 2008, 2009}));
}

TEST_F(FriendEndpointApi, CancellingRejectingAndFavouritesChangeTheRowsTheyName) {
    EXPECT_EQ(rows(action("cancel_conf.php", 2002)).size(), 8u);
    EXPECT_EQ(friends(), (std::vector<int>{2001, 2003, 2004}));
    action("cancel_conf.php", 2009);
    rapidjson::Document rejected = call("reject_all.php");
    EXPECT_EQ(rows(rejected), (std::vector<std::vector<int>>{{2001, 1, 0}, {2003, 1, 0}, {2004, 3, 1}, {2008, 0, 0}}))
        << "the offers go, the sent request stays";

    rapidjson::Document marked = action("favorite_conf.php", 2001);
    EXPECT_EQ(marked["user_friend"]["1"]["is_lock"].GetInt(), 1);
    EXPECT_EQ(call("get_friends_data.php")["friends"][0]["is_lock"].GetInt(), 1);
    EXPECT_EQ(action("favorite_cancel_conf.php", 2001)["user_friend"]["1"]["is_lock"].GetInt(), 0);
    EXPECT_EQ(action("favorite_conf.php", 2008)["user_friend"]["4"]["is_lock"].GetInt(), 0) << "not a friend";

    ASSERT_TRUE(server->reset());
    EXPECT_EQ(friends(), (std::vector<int>{2001, 2002, 2003, 2004})) << "a reset brings the fixture back";
}

TEST_F(FriendEndpointApi, AtTheFriendMaximumNeitherARequestNorAnApprovalIsMade) {
    // The account "friends" alone, with room for the four friends it has.
    support::TempPaths paths;
    namespace fs = std::filesystem;
    const fs::path source(MIVY_SERVER_DATA_DIR);
    const fs::path data = paths.root() + "data";
    fs::create_directories(data / "accounts" / "friends" / "tables");
    fs::copy(source / "friend", data / "friend", fs::copy_options::recursive);
    fs::copy(source / "accounts" / "friends" / "account.json", data / "accounts" / "friends" / "account.json");
    fs::copy(source / "accounts" / "friends" / "tables" / "user_friend.json",
             data / "accounts" / "friends" / "tables" / "user_friend.json");
    paths.writeFile("data/accounts/friends/tables/user_status.json", R"({"1": {"friend_max": 4}, "update_time": 1})");
    server->stop();
    start({.dataDir = data.string()});

    EXPECT_EQ(action("apply_conf.php", 2010)["apply_flg"].GetInt(), 0);
    EXPECT_FALSE(action("accept_conf.php", 2005)["apply_flg"].GetBool());
    EXPECT_EQ(rows(action("cancel_conf.php", 2001)).size(), 8u) << "deleting still works";
    EXPECT_TRUE(action("accept_conf.php", 2005)["apply_flg"].GetBool()) << "room again";
}

}  // namespace
