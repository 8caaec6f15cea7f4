#include <gtest/gtest.h>

#include <filesystem>

#include <rapidjson/document.h>

#include "SignedClient.h"
#include "java/Crypto.h"
#include "support/LocalServer.h"
#include "support/TempPaths.h"

namespace {

constexpr const char* kRegist = "/user/regist_conf.php";
constexpr const char* kTakeover = "/take_over/conf.php";
constexpr const char* kUserBatch = "/user/get_user_data_v2.php";
constexpr const char* kUserTable = "/user/get_user_data.php";

class AccountStoreApi : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    void start(support::LocalServer::Options options = {}) {
        server = std::make_unique<support::LocalServer>(options);
        ASSERT_TRUE(server->start()) << server->error();
        client = std::make_unique<SignedClient>(server->port());
    }

    // The result of a registration sent with that uuid.
    rapidjson::Document registration(const std::string& uuid) {
        auto reply = client->postJson(kRegist, SignedClient::commonParametersOf(uuid));
        EXPECT_EQ(reply.code, 1) << reply.body;
        return SignedClient::json(reply.result);
    }

    // One user table as a batch answers it to the uuid: its JSON, or null when it is not there.
    rapidjson::Document batchTable(const std::string& uuid, const std::string& name) {
        auto reply = client->postJson(kUserBatch, SignedClient::commonParametersOf(uuid, R"("list":")" + name + "\""));
        EXPECT_EQ(reply.code, 1);
        rapidjson::Document result = SignedClient::json(reply.result);
        rapidjson::Document table;
        if (!result.IsObject() || !result.HasMember(name.c_str())) return table;
        rapidjson::Document payload = SignedClient::json(result[name.c_str()].GetString());
        java::Bytes bytes = java::Crypto::base64Decode(payload["r"].GetString());
        table.Parse(std::string(bytes.begin(), bytes.end()).c_str());
        return table;
    }

    int mainStep(const std::string& uuid) {
        rapidjson::Document tutorial = batchTable(uuid, "user_tutorial");
        return tutorial.IsObject() && tutorial.HasMember("1") ? tutorial["1"]["main_step"].GetInt() : -1;
    }

    std::unique_ptr<support::LocalServer> server;
    std::unique_ptr<SignedClient> client;
};

TEST_F(AccountStoreApi, AnEmptyUuidRegistersANewAccountAndAKnownOneAnswersItsOwn) {
    rapidjson::Document fresh = registration("");
    ASSERT_TRUE(fresh.IsObject());
    const std::string uuid = fresh["uuid"].GetString();
    EXPECT_EQ(uuid.size(), 32u);
    EXPECT_EQ(uuid.find("fixture-"), std::string::npos);
    EXPECT_EQ(fresh["own_id"].GetInt(), support::LocalServer::nextNewAccountOwnId())
        << "the next own id after the fixture accounts'";
    EXPECT_EQ(mainStep(uuid), 0);
    rapidjson::Document record = batchTable(uuid, "user_data");
    EXPECT_EQ(record["1"]["own_id"].GetInt(), support::LocalServer::nextNewAccountOwnId());
    EXPECT_EQ(record["1"]["uuid"].GetString(), uuid);

    rapidjson::Document again = registration(uuid);
    EXPECT_EQ(again["uuid"].GetString(), uuid);
    EXPECT_EQ(again["own_id"].GetInt(), support::LocalServer::nextNewAccountOwnId());
    EXPECT_NE(registration("")["uuid"].GetString(), uuid) << "every new device gets an account of its own";

    rapidjson::Document returning = registration("fixture-returning");
    EXPECT_EQ(returning["own_id"].GetInt(), 1001);
    EXPECT_GE(mainStep("fixture-returning"), 7);
}

TEST_F(AccountStoreApi, AUuidTheStoreDoesNotHoldIsRefused) {
    auto reply = client->postJson(kRegist, SignedClient::commonParametersOf("no-such-account"));
    EXPECT_EQ(reply.code, 92);
    EXPECT_TRUE(client->verify(reply.signature, reply.result));
}

TEST_F(AccountStoreApi, UserTablesAnswerEachAccountsOwnRows) {
    rapidjson::Document returning = batchTable("fixture-returning", "user_data");
    rapidjson::Document takeover = batchTable("fixture-takeover", "user_data");
    EXPECT_EQ(returning["1"]["own_id"].GetInt(), 1001);
    EXPECT_STREQ(returning["1"]["name"].GetString(), "フィクスチャ");
    EXPECT_EQ(takeover["1"]["own_id"].GetInt(), 1002);
    EXPECT_STREQ(takeover["1"]["name"].GetString(), "ヒキツギ");
    EXPECT_EQ(batchTable("fixture-takeover", "user_tutorial")["1"]["own_id"].GetInt(), 1002);
    // Before any registration (tools, table tests) the default account answers.
    EXPECT_EQ(batchTable("", "user_data")["1"]["own_id"].GetInt(), 1001);

    auto single = client->postJson(kUserTable, SignedClient::commonParametersOf("fixture-takeover", R"("name":"user_data")"));
    ASSERT_EQ(single.code, 1);
    EXPECT_EQ(SignedClient::json(single.result)["1"]["own_id"].GetInt(), 1002);
    // Names that are no table, or that try to leave, find nothing.
    EXPECT_TRUE(batchTable("fixture-returning", "user_nothing").IsNull());
    EXPECT_TRUE(batchTable("fixture-returning", "../user_data").IsNull());
}

TEST_F(AccountStoreApi, TakeoverAnswersTheAccountOnlyForItsIdAndPassword) {
    struct Case {
        const char* id;
        const char* pass;
        bool adopted;
    };
    const Case cases[] = {
        {"TK1002", "fixture-takeover-pass", true},
        {"TK1002", "fixture-takeover-pas", false},
        {"TK1002", "", false},
        {"RT1001", "fixture-takeover-pass", false},
        {"", "", false},
        {"TK1002' OR '1'='1", "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " / " + c.pass);
        auto reply = client->postJson(
            kTakeover, SignedClient::commonParameters(std::string(R"("id":")") + c.id + R"(","pass":")" + c.pass + "\""));
        ASSERT_EQ(reply.code, 1);
        rapidjson::Document result = SignedClient::json(reply.result);
        if (c.adopted) {
            EXPECT_STREQ(result["state"].GetString(), "success");
            EXPECT_STREQ(result["uuid"].GetString(), "fixture-takeover");
            EXPECT_EQ(result["own_id"].GetInt(), 1002);
        } else {
            EXPECT_STRNE(result["state"].GetString(), "success");
            EXPECT_FALSE(result.HasMember("uuid"));
        }
    }
    auto create = client->postJson("/take_over/create_pass.php", SignedClient::commonParameters(R"("mail":"a@b.c")"));
    EXPECT_EQ(create.code, 1);
    EXPECT_EQ(create.result, "{}");
}

TEST_F(AccountStoreApi, AResetPutsTheFixtureAccountsBackAndKeepingTheRecordsKeepsTheAccounts) {
    const std::string made = registration("")["uuid"].GetString();
    ASSERT_TRUE(server->clearRecords());
    EXPECT_EQ(registration(made)["own_id"].GetInt(), support::LocalServer::nextNewAccountOwnId())
        << "an app restart finds its account";
    ASSERT_TRUE(server->reset());
    EXPECT_EQ(client->postJson(kRegist, SignedClient::commonParametersOf(made)).code, 92);
    EXPECT_EQ(registration("")["own_id"].GetInt(), support::LocalServer::nextNewAccountOwnId());
    EXPECT_EQ(registration("fixture-takeover")["own_id"].GetInt(), 1002);
}

TEST_F(AccountStoreApi, AStateFolderKeepsTheAccountsFromOneRunToTheNext) {
    support::TempPaths paths;
    const std::string state = paths.root() + "state";
    start({.stateDir = state});
    const std::string made = registration("")["uuid"].GetString();
    EXPECT_TRUE(std::filesystem::exists(state + "/accounts.sqlite"));
    server->stop();
    start({.stateDir = state});
    EXPECT_EQ(registration(made)["own_id"].GetInt(), support::LocalServer::nextNewAccountOwnId());
    EXPECT_EQ(registration("fixture-returning")["own_id"].GetInt(), 1001);
    // The data folder never holds a store.
    EXPECT_FALSE(std::filesystem::exists(std::string(MIVY_SERVER_DATA_DIR) + "/accounts.sqlite"));
}

}  // namespace
