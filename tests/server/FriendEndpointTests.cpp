/*
 * Drives the friend endpoints over HTTP on a local server and checks both the replies and what
 * later calls read back. SetUp starts a server and a signing client for each test, so a change
 * made by one call is still there for the next call of the same test. Requests go through call,
 * which expects the success code and hands back the parsed result; owners and rows then cut a
 * reply down to integers that compare in one line. A relation is stored in the tables of both
 * players, so several tests also ask as the other account.
 */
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

    // The client is built after the start because it needs the running server's port. A failed
    // assertion here leaves start alone: after SetUp gtest then skips the test body, but a test
    // that calls start itself runs on.
    void start(support::LocalServer::Options options = {}) {
        server = std::make_unique<support::LocalServer>(options);
        ASSERT_TRUE(server->start()) << server->error();
        client = std::make_unique<SignedClient>(server->port());
    }

    // extra is a ready piece of JSON, such as "find_id":"38402010", sent with the common
    // parameters. The code must be 1 even where an action is refused: the endpoints report that in
    // apply_flg, so the tests read the flag and not the code.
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
            // Only objects are rows. A table can hold a plain value beside them, like the
            // update_time in the files written further down, and reading friend_own_id from a
            // number would trip an assertion in rapidjson.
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
    // apply_kind tells the direction: 1 for the offers from 2005 to 2007, 0 for the requests sent
    // to 2008 and 2009. Both sorts share the pending list.
    std::vector<int> kinds;
    for (const auto& player : waiting["friends"].GetArray()) kinds.push_back(player["apply_kind"].GetInt());
    EXPECT_EQ(kinds, (std::vector<int>{1, 1, 1, 0, 0}));

    EXPECT_TRUE(call("get_friends_data.php", "", "fixture-takeover")["friends"].Empty())
        << "another account has its own table";
}

TEST_F(FriendEndpointApi, TheSearchFindsAStoredPlayerByThePublicIdOfTheProfile) {
    rapidjson::Document found = call("find.php", R"("find_id":"38402010")");
    ASSERT_TRUE(found["friend"].IsObject());
    const auto& leo = found["friend"];
    EXPECT_EQ(leo["owner_id"].GetInt(), 2010);
    EXPECT_STREQ(leo["name"].GetString(), "レオ");
    EXPECT_STREQ(leo["word"].GetString(), "気軽に申請どうぞ");
    EXPECT_EQ(leo["lv"].GetInt(), 30);
    EXPECT_STREQ(leo["degree"].GetString(), "見習い冒険者") << "the set title's name";
    EXPECT_EQ(leo["friend_lv"].GetInt(), 1) << "no relation yet";
    EXPECT_EQ(leo["characters"].Size(), 2u) << "the chosen party's";
    EXPECT_EQ(leo["characters"][0]["u_id"].GetInt(), 20100);
    ASSERT_EQ(leo["avatars"].Size(), 4u);
    EXPECT_EQ(leo["avatars"][3].GetInt(), 0) << "no accessory worn";
    EXPECT_EQ(leo["avatars"][1].GetInt(), 2);
    EXPECT_NE(std::string(leo["login"].GetString()).find("前"), std::string::npos);

    EXPECT_EQ(call("find.php", R"("find_own_id":"2003")")["friend"]["owner_id"].GetInt(), 2003)
        << "the after-battle layer's key";
    EXPECT_EQ(call("find.php", R"("find_id":"38402001")")["friend"]["friend_lv"].GetInt(), 3) << "a friend's bond";
    // Nobody: the own id rather than the public one, the player's own public id (which fixture
    // accounts share), none, other text.
    for (const char* typed : {"", "99999", "2010", "fixture-uniqid", "3840201", " 38402010", "38402010 "}) {
        EXPECT_FALSE(call("find.php", std::string(R"("find_id":")") + typed + "\"")["friend"].IsObject()) << typed;
    }
    EXPECT_FALSE(call("find.php", R"("find_own_id":"1000")")["friend"].IsObject()) << "the player's own id";
}

TEST_F(FriendEndpointApi, ARequestAddsASentEntryOnceAndOnlyToAKnownPlayer) {
    rapidjson::Document made = action("apply_conf.php", 2010);
    EXPECT_EQ(made["apply_flg"].GetInt(), 1);
    EXPECT_EQ(rows(made).back(), (std::vector<int>{2010, 0, 0}));
    EXPECT_EQ(pending().back(), 2010);
    // Each id fails for its own reason: 2010 was asked just now, 2001 is a friend, 2005 has an
    // offer standing, 99999 is no stored player and 1000 is the player. The table stays at ten
    // rows, the fixture's nine (4 friends, 3 offers, 2 sent requests) and the one added.
    for (int again : {2010, 2001, 2005, 99999, 1000}) {
        rapidjson::Document refused = action("apply_conf.php", again);
        EXPECT_EQ(refused["apply_flg"].GetInt(), -2) << again;
        EXPECT_EQ(rows(refused).size(), 10u) << again;
    }
}

TEST_F(FriendEndpointApi, ApprovingMakesAFriendOfAnOfferOnly) {
    rapidjson::Document approved = action("accept_conf.php", 2005);
    // apply_flg is a boolean from accept_conf.php but a number from apply_conf.php, so the getter
    // has to follow the endpoint; rapidjson asserts on the wrong one.
    EXPECT_TRUE(approved["apply_flg"].GetBool());
    EXPECT_EQ(friends(), (std::vector<int>{2001, 2002, 2003, 2004, 2005}));
    EXPECT_FALSE(action("accept_conf.php", 2008)["apply_flg"].GetBool()) << "a request the player sent";
    EXPECT_FALSE(action("accept_conf.php", 2005)["apply_flg"].GetBool()) << "already a friend";
    EXPECT_EQ(pending(), (std::vector<int>{2006, 2007, 2008, 2009}));
}

TEST_F(FriendEndpointApi, CancellingRejectingAndFavouritesChangeTheRowsTheyName) {
    // The counts start from the fixture's nine rows: 2002 is kept (9), 2003 goes (8), 2009 is
    // withdrawn (7), and reject_all.php takes the offers 2005, 2006 and 2007, which leaves the
    // four rows compared below.
    EXPECT_EQ(rows(action("cancel_conf.php", 2002)).size(), 9u) << "a favourite is not deleted";
    EXPECT_EQ(rows(action("cancel_conf.php", 2003)).size(), 8u);
    EXPECT_EQ(friends(), (std::vector<int>{2001, 2002, 2004}));
    action("cancel_conf.php", 2009);
    rapidjson::Document rejected = call("reject_all.php");
    EXPECT_EQ(rows(rejected), (std::vector<std::vector<int>>{{2001, 1, 0}, {2002, 1, 1}, {2004, 3, 1}, {2008, 0, 0}}))
        << "the offers go, the sent request stays";
    // One player for each way a relation ended above: 2003 as a deleted friend, 2005 as a rejected
    // offer, 2009 as a withdrawn request.
    for (const char* other : {"fixture-player-2003", "fixture-player-2005", "fixture-player-2009"}) {
        EXPECT_TRUE(call("get_friends_data.php", "", other)["friends"].Empty()) << other << ": their side went too";
        EXPECT_TRUE(call("get_pending_data.php", "", other)["friends"].Empty()) << other;
    }

    rapidjson::Document marked = action("favorite_conf.php", 2001);
    EXPECT_EQ(marked["user_friend"]["1"]["is_lock"].GetInt(), 1);
    EXPECT_EQ(call("get_friends_data.php")["friends"][0]["is_lock"].GetInt(), 1);
    EXPECT_EQ(action("favorite_cancel_conf.php", 2001)["user_friend"]["1"]["is_lock"].GetInt(), 0);
    EXPECT_EQ(action("favorite_conf.php", 2008)["user_friend"]["4"]["is_lock"].GetInt(), 0) << "not a friend";

    ASSERT_TRUE(server->reset());
    EXPECT_EQ(friends(), (std::vector<int>{2001, 2002, 2003, 2004})) << "a reset brings the fixture back";
    EXPECT_EQ(owners(call("get_friends_data.php", "", "fixture-player-2003")), (std::vector<int>{1000}));
}

TEST_F(FriendEndpointApi, AtTheFriendMaximumNeitherARequestNorAnApprovalIsMade) {
    // The account "friends" alone, with room for the four friends it has.
    support::TempPaths paths;
    namespace fs = std::filesystem;
    const fs::path source(MIVY_SERVER_DATA_DIR);
    // No separator is added here, so root() must end in one for this to be the same folder as the
    // "data/..." paths given to writeFile.
    const fs::path data = paths.root() + "data";
    // Copying a single file does not create its parent folders, so tables has to exist before the
    // copies below.
    fs::create_directories(data / "accounts" / "friends" / "tables");
    for (const char* player : {"player-2001", "player-2005", "player-2006", "player-2010"}) {
        fs::copy(source / "accounts" / player, data / "accounts" / player, fs::copy_options::recursive);
    }
    fs::copy(source / "accounts" / "friends" / "account.json", data / "accounts" / "friends" / "account.json");
    fs::copy(source / "accounts" / "friends" / "tables" / "user_friend.json",
             data / "accounts" / "friends" / "tables" / "user_friend.json");
    // friend_max 4 equals the number of friends the account already has, so its list is full from
    // the start. The 0 for player 2006 makes that list full whatever it holds.
    paths.writeFile("data/accounts/friends/tables/user_status.json", R"({"1": {"friend_max": 4}, "update_time": 1})");
    paths.writeFile("data/accounts/player-2006/tables/user_status.json", R"({"1": {"friend_max": 0}, "update_time": 1})");
    // start builds the new server before its assignment destroys the old one, so the old one is
    // stopped first.
    server->stop();
    start({.dataDir = data.string()});

    // The order carries the test. With 4 of 4 friends, request and approval both fail; deleting
    // 2001 leaves 3 and one free place. 2006 is tried while that place is free, so the player's
    // own limit cannot be what refuses it, and 2005 comes last because it fills the place again.
    EXPECT_EQ(action("apply_conf.php", 2010)["apply_flg"].GetInt(), -1) << "the list is full";
    EXPECT_FALSE(action("accept_conf.php", 2005)["apply_flg"].GetBool());
    EXPECT_EQ(rows(action("cancel_conf.php", 2001)).size(), 8u) << "deleting still works";
    EXPECT_FALSE(action("accept_conf.php", 2006)["apply_flg"].GetBool()) << "the applicant's list is full";
    EXPECT_TRUE(action("accept_conf.php", 2005)["apply_flg"].GetBool()) << "room again";
}

// Two players who registered on the server find each other by the public ids their profiles
// show, and the request, the approval and the deletion change both of their stored tables.
TEST_F(FriendEndpointApi, TwoRegisteredPlayersBecomeFriendsOnBothSidesOfTheStore) {
    struct Player {
        std::string uuid, publicId;
        int ownId = 0;
    };
    // Registers with an empty uuid, since no account exists yet, and uses the uuid from the reply
    // for what follows. The public id (uniqid) and the own id are then read from row "1" of
    // user_data, because the test searches by the first and acts by the second.
    auto registered = [&](const std::string& name) {
        Player player;
        player.uuid = SignedClient::json(client->postJson("/user/regist_conf.php", SignedClient::commonParametersOf("", ""))
                                             .result)["uuid"]
                          .GetString();
        auto named = client->postJson("/user/set_name.php", SignedClient::commonParametersOf(player.uuid, R"("name":")" + name + "\""));
        EXPECT_EQ(named.code, 1) << named.body;
        auto record = client->postJson("/user/get_user_data.php", SignedClient::commonParametersOf(player.uuid, R"("name":"user_data")"));
        rapidjson::Document table = SignedClient::json(record.result);
        player.publicId = table["1"]["uniqid"].GetString();
        player.ownId = table["1"]["own_id"].GetInt();
        return player;
    };
    const Player a = registered("アオイ"), b = registered("ベニ");
    ASSERT_EQ(a.publicId.size(), 8u) << "a public id of its own from the registration";
    EXPECT_NE(a.publicId, b.publicId);
    EXPECT_EQ(a.publicId.find_first_not_of("0123456789"), std::string::npos);

    rapidjson::Document found = call("find.php", R"("find_id":")" + a.publicId + "\"", b.uuid);
    ASSERT_TRUE(found["friend"].IsObject());
    EXPECT_EQ(found["friend"]["owner_id"].GetInt(), a.ownId);
    EXPECT_STREQ(found["friend"]["name"].GetString(), "アオイ");
    EXPECT_FALSE(call("find.php", R"("find_id":")" + b.publicId + "\"", b.uuid)["friend"].IsObject()) << "one's own";

    auto act = [&](const Player& who, const char* path, const Player& other) {
        return call(path, R"("friend_own_id":")" + std::to_string(other.ownId) + "\"", who.uuid);
    };
    rapidjson::Document applied = act(b, "apply_conf.php", a);
    EXPECT_EQ(applied["apply_flg"].GetInt(), 1);
    EXPECT_EQ(rows(applied), (std::vector<std::vector<int>>{{a.ownId, 0, 0}}));
    EXPECT_EQ(act(b, "apply_conf.php", a)["apply_flg"].GetInt(), -2) << "already applied";
    EXPECT_EQ(act(a, "apply_conf.php", b)["apply_flg"].GetInt(), -2) << "an offer stands already";
    rapidjson::Document offers = call("get_pending_data.php", "", a.uuid);
    ASSERT_EQ(owners(offers), (std::vector<int>{b.ownId}));
    EXPECT_EQ(offers["friends"][0]["apply_kind"].GetInt(), 1);
    EXPECT_STREQ(offers["friends"][0]["name"].GetString(), "ベニ");
    EXPECT_FALSE(act(b, "accept_conf.php", a)["apply_flg"].GetBool()) << "the applicant cannot approve";

    rapidjson::Document accepted = act(a, "accept_conf.php", b);
    EXPECT_TRUE(accepted["apply_flg"].GetBool());
    // accept_flg turns to 1 while apply_kind stays 1, the mark of an offer received, so the row
    // still tells who applied.
    EXPECT_EQ(rows(accepted), (std::vector<std::vector<int>>{{b.ownId, 1, 1}}));
    EXPECT_EQ(owners(call("get_friends_data.php", "", a.uuid)), (std::vector<int>{b.ownId}));
    EXPECT_EQ(owners(call("get_friends_data.php", "", b.uuid)), (std::vector<int>{a.ownId}));
    EXPECT_TRUE(call("get_pending_data.php", "", b.uuid)["friends"].Empty());
    EXPECT_EQ(act(a, "apply_conf.php", b)["apply_flg"].GetInt(), -2) << "already friends";

    // The applicant deletes here although the other player approved, so the friendship can be
    // ended from the side that did not accept it.
    EXPECT_EQ(rows(act(b, "cancel_conf.php", a)).size(), 0u);
    EXPECT_TRUE(call("get_friends_data.php", "", a.uuid)["friends"].Empty()) << "deleted on both sides";
}

}  // namespace
