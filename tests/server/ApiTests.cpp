/*
 * Tests the local game server through its HTTP interface: signed requests and replies, refusals,
 * scripted answers and an account's money. A test posts through the client and checks the envelope
 * it gets back, and in places also the server's own log of received requests. Scripts, the log and
 * spent money live in the server and last until a reset, so the order of calls inside a test
 * matters. Separate tests share nothing, because each one starts its own server.
 */
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <thread>

#include "SignedClient.h"
#include "support/LocalServer.h"

namespace {

class GameServerApi : public ::testing::Test {
protected:
    // The server must be running before the client is made, which needs its port. A failed
    // assertion here makes GoogleTest skip the test body.
    void SetUp() override {
        ASSERT_TRUE(server.start()) << server.error();
        client = std::make_unique<SignedClient>(server.port());
    }

    support::LocalServer server;
    std::unique_ptr<SignedClient> client;
};

TEST_F(GameServerApi, ASignedRequestIsAcceptedAndItsReplyVerifies) {
    auto reply = client->postJson("/minigame/reg_push_id.php", SignedClient::commonParameters(R"("push_id":"tok-1")"));
    ASSERT_EQ(reply.status, 200);
    ASSERT_TRUE(reply.parsed) << reply.body;
    EXPECT_EQ(reply.code, 1);
    auto result = SignedClient::json(reply.result);
    ASSERT_TRUE(result.IsObject()) << reply.result;
    EXPECT_TRUE(result["updated"].GetBool());
    EXPECT_STREQ(result["push_id"].GetString(), "tok-1") << "the fixture is filled from the request";
    // The signature covers the result text as it was sent, so the unparsed string is verified and
    // not a re-serialised copy.
    EXPECT_TRUE(client->verify(reply.signature, reply.result));

    auto got = server.received("/minigame/reg_push_id.php");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].digestOk);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].userAgent, "test-agent");
    // The std::string makes this a comparison of text; two plain char pointers would be compared
    // by address.
    EXPECT_EQ(SignedClient::json(got[0].data)["push_id"].GetString(), std::string("tok-1"));
}

TEST_F(GameServerApi, AOneByteChangeInTheResultFailsVerification) {
    auto reply = client->postJson("/mainte/get_mainte_last_date.php", SignedClient::commonParameters());
    ASSERT_EQ(reply.code, 1);
    EXPECT_TRUE(SignedClient::json(reply.result).HasMember("last_date"));
    ASSERT_TRUE(client->verify(reply.signature, reply.result));
    // The first, middle and last byte are tried. Flipping the lowest bit always yields a different
    // byte, and the member check above has already shown that the result is not empty, so size() -
    // 1 is a valid index.
    for (size_t at : {size_t(0), reply.result.size() / 2, reply.result.size() - 1}) {
        std::string changed = reply.result;
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        EXPECT_FALSE(client->verify(reply.signature, changed)) << "byte " << at;
    }
}

TEST_F(GameServerApi, ABadDigestIsRefusedWithACodeTheClientTreatsAsUnexpected) {
    std::string params = SignedClient::commonParameters(R"("push_id":"tok-2")");
    struct Case {
        const char* name;
        std::string body;
    };
    Case cases[] = {
        {"digest of other data", client->formBody(params, params + " ")},
        {"no digest", "data=" + SignedClient::urlEncode(params)},
        {"digest not Base64", "digest=%25%25%25&data=" + SignedClient::urlEncode(params)},
        {"data changed after signing",
         client->formBody(params) + "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This posts the prepared body as it is, whereas postJson would build and sign a correct
        // one. The refusal shows in the envelope's code while the HTTP status stays 200, and it
        // must also differ from 5, 6 and 8, which the scripted replies below use as well.
        auto reply = client->post("/minigame/reg_push_id.php", c.body);
        EXPECT_EQ(reply.status, 200);
        EXPECT_NE(reply.code, 1);
        EXPECT_NE(reply.code, 5);
        EXPECT_NE(reply.code, 6);
        EXPECT_NE(reply.code, 8);
    }
    for (const auto& r : server.received("/minigame/reg_push_id.php")) EXPECT_FALSE(r.digestOk);
}

TEST_F(GameServerApi, RequestsWithoutTheCommonParametersOrWithBrokenDataAreRefused) {
    // An object lacking the common parameters, text that is no JSON, and JSON that is an array
    // instead of an object.
    for (std::string data : {std::string(R"({"push_id":"x"})"), std::string("not json"), std::string("[1,2]")}) {
        auto reply = client->postJson("/minigame/reg_push_id.php", data);
        EXPECT_EQ(reply.status, 200);
        EXPECT_NE(reply.code, 1) << data;
    }
}

TEST_F(GameServerApi, APathWithoutARouteIsRefusedAndNoFileAnswersForIt) {
    // Code 90, which the game shows as an unexpected error, never a file's text: the data folder
    // holds account files and other data besides the replies.
    for (const char* path : {"/no/such_endpoint.php", "/accounts/presents/account.php", "/friend/players.php",
                             "/serial/campaigns.php"}) {
        auto reply = client->postJson(path, SignedClient::commonParameters());
        EXPECT_EQ(reply.status, 200) << path;
        EXPECT_EQ(reply.code, 90) << path;
        EXPECT_EQ(SignedClient::json(reply.result).MemberCount(), 0u) << path << ": " << reply.result;
    }
    // A path that climbs upwards is turned down by HTTP itself with 404, unlike the unknown routes
    // above, which get status 200 and code 90.
    EXPECT_EQ(client->postJson("/../settings.php", SignedClient::commonParameters()).status, 404);
}

TEST_F(GameServerApi, ScriptedRepliesAnswerInOrderThenTheFixtureAgain) {
    const std::string path = "/mainte/get_mainte_last_date.php";
    // One request uses up one entry, so the calls below must follow the order of this list; an
    // entry added in the middle shifts every later expectation.
    ASSERT_TRUE(server.script(path, R"([{"code":5},{"code":6,"message":"メンテナンス中です#n15:00まで"},{"code":8},
        {"badSignature":true},{"http":500},{"empty":true},{"delayMs":50,"result":{"last_date":"${uuid}later"}},
        {"raw":"not an envelope"}])"));
    std::string params = SignedClient::commonParameters();

    auto update = client->postJson(path, params);
    EXPECT_EQ(update.code, 5);
    auto mainte = client->postJson(path, params);
    EXPECT_EQ(mainte.code, 6);
    EXPECT_EQ(mainte.result, "メンテナンス中です#n15:00まで");
    EXPECT_EQ(client->postJson(path, params).code, 8);

    // Only the signature is spoilt: the code is still 1, so a client notices the forgery by
    // verifying and not by reading the code.
    auto forged = client->postJson(path, params);
    EXPECT_EQ(forged.code, 1);
    EXPECT_FALSE(client->verify(forged.signature, forged.result));

    EXPECT_EQ(client->postJson(path, params).status, 500);
    auto empty = client->postJson(path, params);
    EXPECT_EQ(empty.status, 200);
    EXPECT_TRUE(empty.body.empty());

    // A scripted result replaces the fixture's but is still signed, so it verifies. The
    // placeholder in front of "later" leaves no text behind for these parameters.
    auto delayed = client->postJson(path, params);
    EXPECT_EQ(delayed.code, 1);
    EXPECT_EQ(SignedClient::json(delayed.result)["last_date"].GetString(), std::string("later"));
    EXPECT_TRUE(client->verify(delayed.signature, delayed.result));

    // A raw entry is sent without an envelope around it, which is why nothing can be parsed.
    auto raw = client->postJson(path, params);
    EXPECT_EQ(raw.body, "not an envelope");
    EXPECT_FALSE(raw.parsed);

    auto fixture = client->postJson(path, params);
    EXPECT_EQ(fixture.code, 1);
    EXPECT_TRUE(client->verify(fixture.signature, fixture.result));
    // Eight scripted replies and one from the fixture: the failed, empty and raw ones are logged
    // too.
    EXPECT_EQ(server.received(path).size(), 9u);
}

TEST_F(GameServerApi, AHeldReplyGoesWhenItsGateOpens) {
    const std::string path = "/mainte/get_mainte_last_date.php";
    ASSERT_TRUE(server.script(path, R"([{"holdUntil":"g","code":5}])"));
    SignedClient::Reply held;
    // The request blocks until the gate opens, so it needs a thread of its own. That thread writes
    // the reply, which may be read only after join().
    std::thread asking([&] { held = client->postJson(path, SignedClient::commonParameters()); });
    // Answered replies are logged: nothing of the held one yet, whether it has arrived or not.
    EXPECT_TRUE(server.received(path).empty());
    ASSERT_TRUE(server.openGate("g"));
    asking.join();
    EXPECT_EQ(held.code, 5);
    EXPECT_EQ(server.received(path).size(), 1u);

    // An open gate stays open; a reset lets every reply still held go.
    ASSERT_TRUE(server.script(path, R"([{"holdUntil":"g","code":8}])"));
    EXPECT_EQ(client->postJson(path, SignedClient::commonParameters()).code, 8);
    // No call opens this gate, so the reset alone can release the reply.
    ASSERT_TRUE(server.script(path, R"([{"holdUntil":"never","code":5}])"));
    std::thread waiting([&] { held = client->postJson(path, SignedClient::commonParameters()); });
    ASSERT_TRUE(server.reset());
    waiting.join();
    // Only the status is checked, because the test does not control whether the request arrives
    // before or after the reset, and so which reply it gets.
    EXPECT_EQ(held.status, 200);
}

TEST_F(GameServerApi, ScriptsAreChecked) {
    // A script has to be a list; a single object is refused even though its content would be a
    // valid entry.
    EXPECT_FALSE(server.script("/mainte/get_mainte_last_date.php", R"({"code":5})"));
    EXPECT_TRUE(server.reset());
    // Code 1 and not 5 shows that the fixture answers and nothing of the refused script was kept.
    EXPECT_EQ(client->postJson("/mainte/get_mainte_last_date.php", SignedClient::commonParameters()).code, 1);
    EXPECT_TRUE(server.reset());
    // The request just above was answered, so an empty log shows that a reset clears it.
    EXPECT_TRUE(server.received().empty());
}

}  // namespace

namespace {

TEST_F(GameServerApi, MoneyUseTakesFromTheAccountUntilAResetPutsItBack) {
    // The fixture account holds 5000.
    const std::string use = "/user/game_money_use.php";
    // The balance carries over between calls: 5000 - 100 = 4900, then 4900 - 900 = 4000.
    auto first = client->postJson(use, SignedClient::commonParameters(R"("game_money":100)"));
    ASSERT_EQ(first.code, 1) << first.body;
    EXPECT_EQ(SignedClient::json(first.result)["game_money"].GetInt(), 4900);
    EXPECT_EQ(SignedClient::json(client->postJson(use, SignedClient::commonParameters(R"("game_money":900)")).result)["game_money"]
                  .GetInt(),
              4000);
    // More than is left, nothing, or not a whole number: refused, and the account keeps its money.
    for (const char* amount : {R"("game_money":4001)", R"("game_money":0)", R"("game_money":"10abc")",
                               R"("game_money":1.5)", R"("game_money":"-5")", ""}) {
        // The last case adds no "game_money" at all, and a missing amount is refused with the same
        // code.
        EXPECT_EQ(client->postJson(use, SignedClient::commonParameters(amount)).code, 91) << amount;
    }
    // Spending exactly what is left is allowed. It also proves that the six refusals took nothing:
    // 4000 - 4000 = 0.
    EXPECT_EQ(SignedClient::json(client->postJson(use, SignedClient::commonParameters(R"("game_money":4000)")).result)["game_money"]
                  .GetInt(),
              0);
    ASSERT_TRUE(server.reset());
    // Back at 5000 after the reset, so 5000 - 1 = 4999; without it the empty account could not
    // pay.
    EXPECT_EQ(SignedClient::json(client->postJson(use, SignedClient::commonParameters(R"("game_money":1)")).result)["game_money"]
                  .GetInt(),
              4999);
}

}  // namespace
