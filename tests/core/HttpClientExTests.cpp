/*
 * Drives the HTTP client against a local server and checks its queue, its signed requests and how
 * it reports failures. A send call puts a request in the queue; the reply comes in on a network
 * thread, is posted to the main thread and reaches the callbacks only when the director steps. The
 * tests therefore wait for a posted reply and step by hand, which lets them look at the client
 * between the two. The state tells whether a request is under way, whether the last one failed, or
 * whether all is done.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CoreTestSupport.h"
#include "core/HttpClientEx.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "lib/JSON.h"
#include "support/EngineFixture.h"
#include "support/ServerFixture.h"
#include "support/LocalServer.h"
#include "support/TempPaths.h"
#include "ui/SystemErrorLayer.h"

namespace {

// The two endpoints are told apart by their replies: the first sends back the push_id it was
// given, the second returns a last_date.
constexpr const char* kPush = "/minigame/reg_push_id.php";
constexpr const char* kMainte = "/mainte/get_mainte_last_date.php";

class HttpClientExTest : public support::ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        engine::Scene* scene = engine::Scene::create();
        screen = engine::Layer::create();
        scene->addChild(screen, 0, 1);
        engine::Director::shared().runWithScene(scene);
        // Error popups are added to the layer set here, so the tests can tell whether one was
        // shown by counting that layer's children.
        SystemErrorLayer::createInstance();
        SystemErrorLayer::_instance->setLayer(screen);
        // A new client starts idle with an empty queue, whatever an earlier test left behind.
        HttpClientEx::destroyInstance();
        client = HttpClientEx::getInstance();
    }
    void TearDown() override {
        HttpClientEx::destroyInstance();
        SystemErrorLayer::destroyInstance();
        EngineFixture::TearDown();
    }

    // Gives the fields the client sent, from the JSON text of a received request, whether they
    // travelled in the body or in the query.
    static engine::ValueMap data(const support::LocalServer::Received& received) {
        return qfn::JSON::decodeObjectFromString(received.data);
    }

    support::TempPaths paths;
    engine::Node* screen = nullptr;
    HttpClientEx* client = nullptr;
};

TEST_F(HttpClientExTest, TwoQueuedRequestsGoOutOneAfterTheOther) {
    std::vector<std::string> replies;
    client->sendPost(kMainte, [&](engine::ValueMap& reply) { replies.push_back("mainte:" + reply["last_date"].asString()); });
    client->sendPost(kPush, engine::ValueMap{{"push_id", engine::Value("tok")}},
                     [&](engine::ValueMap& reply) { replies.push_back("push:" + reply["push_id"].asString()); });
    EXPECT_EQ(client->getRequestState(), HttpClientEx::kStateBusy);
    // The request already on the wire still counts as queued; it leaves the queue when its reply
    // has been handled.
    EXPECT_EQ(client->queuedCount(), 2u);

    // This waits without stepping, so the first reply has arrived but has not been handled. That
    // is the moment to see that the second request is still held back.
    ASSERT_TRUE(coretest::waitUntilPosted());
    EXPECT_EQ(server->received().size(), 1u) << "the second request waits for the first reply";
    // One step handles the first reply, calls its callback and sends the second request.
    engine::Director::shared().step(1.0f / 30.0f);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(client->getRequestState(), HttpClientEx::kStateBusy) << "the second one is on the wire";

    ASSERT_TRUE(coretest::nextReply());
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[1], "push:tok");
    EXPECT_EQ(client->getRequestState(), HttpClientEx::kStateIdle);
    EXPECT_EQ(client->queuedCount(), 0u);

    auto received = server->received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].path, kMainte);
    EXPECT_EQ(received[1].path, kPush);
    for (const auto& r : received) {
        EXPECT_TRUE(r.digestOk) << r.path;
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.userAgent, client->getUserAgent());
    }
    EXPECT_FALSE(client->getUserAgent().empty());
}

TEST_F(HttpClientExTest, CommonKeysAreSentAndACallerKeyReplacesOne) {
    // The empty callback is written with its type to choose the form that takes an error callback
    // and no success callback. The caller's "uuid" replaces the common one, while "push_id" is
    // simply added.
    client->sendPost(kPush, engine::ValueMap{{"uuid", engine::Value("caller-uuid")}, {"push_id", engine::Value("t")}},
                     HttpClientEx::ErrorCallback());
    ASSERT_TRUE(coretest::nextReply());
    auto received = server->received(kPush);
    ASSERT_EQ(received.size(), 1u);
    engine::ValueMap sent = data(received[0]);
    EXPECT_EQ(sent["uuid"].asString(), "caller-uuid");
    for (const char* key : {"verUp_flg", "update_flg", "change_day_flg", "mainte_flg"}) {
        EXPECT_EQ(sent[key].asInt(), 1) << key;
    }
    EXPECT_EQ(sent["os_type"].asInt(), 2);
    EXPECT_EQ(sent["push_id"].asString(), "t");
}

// The GET forms sign and queue exactly as the POST ones; only the method, and so where the
// signed fields travel, differ.
TEST_F(HttpClientExTest, GetRequestsCarryTheSignedFieldsInTheQuery) {
    std::vector<std::string> replies;
    auto reply = [&](engine::ValueMap& r) { replies.push_back(r["push_id"].asString()); };
    engine::ValueMap params{{"push_id", engine::Value("g1")}};
    // Three forms of the call: fields with both callbacks, fields with an error callback, and no
    // fields at all. Only the first can add to the replies, which is why a single "g1" is expected
    // from three requests.
    client->sendGet(kPush, params, reply, HttpClientEx::ErrorCallback());
    client->sendGet(kPush, params, HttpClientEx::ErrorCallback());
    client->sendGet(kMainte, HttpClientEx::ErrorCallback());
    EXPECT_EQ(client->queuedCount(), 3u);
    // The client turns idle only when the queue has run dry, so this one condition covers all
    // three replies.
    ASSERT_TRUE(coretest::stepUntil([&] { return client->getRequestState() == HttpClientEx::kStateIdle; }));
    EXPECT_EQ(replies, std::vector<std::string>{"g1"});
    auto received = server->received();
    ASSERT_EQ(received.size(), 3u);
    for (const auto& r : received) {
        EXPECT_EQ(r.method, "GET") << r.path;
        EXPECT_TRUE(r.digestOk) << r.path;
        EXPECT_NE(r.query.find("digest="), std::string::npos) << r.query;
        EXPECT_EQ(r.code, 1) << r.path;
    }
    EXPECT_EQ(data(received[0])["push_id"].asString(), "g1");
    EXPECT_EQ(data(received[2])["os_type"].asInt(), 2) << "the common keys go with a GET too";
}

TEST_F(HttpClientExTest, ServerCodesReachTheCallersErrorCallback) {
    struct Case {
        const char* script;
        int code;
    };
    // A code in the reply reaches the caller unchanged, a bad signature becomes -1, and a reply
    // that cannot be read as an envelope becomes 0. In the raw cases the code is too large, not
    // whole or absent, or the result text is badly encoded. The last raw text has a second
    // envelope behind a null character and must give neither 1 nor 5.
    const Case cases[] = {
        {R"([{"code": 5}])", 5},
        {R"([{"code": 6, "message": "a#nb"}])", 6},
        {R"([{"code": 8}])", 8},
        {R"([{"code": 42}])", 42},
        {R"([{"badSignature": true}])", -1},
        {R"([{"raw": "not json"}])", 0},
        // Replies that are not envelopes are unexpected errors, whatever they hold.
        {R"([{"raw": "{\"c\": 1e300, \"r\": \"\", \"h\": \"\"}"}])", 0},
        {R"([{"raw": "{\"c\": 1.5}"}])", 0},
        {R"([{"raw": "{\"r\": \"e30=\", \"h\": \"\"}"}])", 0},
        {R"([{"raw": "{\"c\": 1, \"r\": \"e30\", \"h\": \"\"}"}])", 0},
        {R"([{"raw": "{\"c\": 1}\u0000{\"c\": 5}"}])", 0},
        // Signed, but a result that is not an object would have reached the caller as {}.
        {R"([{"result": [1]}])", 0},
    };
    for (const Case& c : cases) {
        // The same client serves every case, so each round after the first also shows that a
        // failed state does not block a new request.
        ASSERT_TRUE(server->script(kPush, c.script));
        bool succeeded = false;
        std::vector<int> codes;
        client->sendPost(kPush, [&](engine::ValueMap&) { succeeded = true; },
                         [&](PHPDefine::ServerReturnCode code) { codes.push_back(code); });
        ASSERT_TRUE(coretest::nextReply()) << c.script;
        EXPECT_FALSE(succeeded) << c.script;
        // Comparing the whole list checks the code and also that the callback ran exactly once.
        EXPECT_EQ(codes, std::vector<int>{c.code}) << c.script;
        EXPECT_EQ(client->getRequestState(), HttpClientEx::kStateFailed) << c.script;
        EXPECT_EQ(client->queuedCount(), 0u) << "a reported failure does not hold the queue: " << c.script;
        EXPECT_EQ(screen->childCount(), 0u) << "the caller owns the reaction: " << c.script;
    }
}

TEST_F(HttpClientExTest, AfterAReportedServerFailureTheQueueMovesOn) {
    ASSERT_TRUE(server->script(kPush, R"([{"code": 6, "message": "m"}])"));
    std::vector<std::string> events;
    client->sendPost(kPush, [&](engine::ValueMap&) { events.push_back("push ok"); },
                     [&](PHPDefine::ServerReturnCode code) { events.push_back("push " + std::to_string(code)); });
    client->sendPost(kMainte, [&](engine::ValueMap&) { events.push_back("mainte ok"); });
    ASSERT_TRUE(coretest::nextReply());
    // The state is busy and not failed, because the step that reported the failure also sent the
    // next request.
    EXPECT_EQ(client->getRequestState(), HttpClientEx::kStateBusy) << "the next one went out";
    ASSERT_TRUE(coretest::nextReply());
    EXPECT_EQ(events, (std::vector<std::string>{"push 6", "mainte ok"}));
    EXPECT_EQ(client->getRequestState(), HttpClientEx::kStateIdle);

    // And a request made later, with nothing queued, goes out too.
    ASSERT_TRUE(server->script(kPush, R"([{"code": 6, "message": "m"}])"));
    // With nothing behind it in the queue, this failure leaves the client in the failed state,
    // from which the following send has to start again.
    client->sendPost(kPush, [](PHPDefine::ServerReturnCode) {});
    ASSERT_TRUE(coretest::nextReply());
    EXPECT_EQ(client->getRequestState(), HttpClientEx::kStateFailed);
    client->sendPost(kMainte, [&](engine::ValueMap&) { events.push_back("later ok"); });
    ASSERT_TRUE(coretest::nextReply());
    EXPECT_EQ(events.back(), "later ok");
    EXPECT_EQ(server->received(kMainte).size(), 2u);
}

// A screen says when it goes, to see that nothing keeps it alive.
class WatchedLayer : public engine::Layer {
public:
    // Points to a flag owned by the test, which must outlive the layer; null means that nobody is
    // told.
    bool* gone = nullptr;
    ~WatchedLayer() override {
        if (gone) *gone = true;
    }
};

TEST_F(HttpClientExTest, AScreenLeftWithAServerCodePopupUnansweredGoesAndTheQueueMovesOn) {
    bool gone = false;
    auto* shown = engine::createObject<WatchedLayer>();
    ASSERT_NE(shown, nullptr);
    shown->gone = &gone;
    engine::Director::shared().runningScene()->addChild(shown);
    SystemErrorLayer::_instance->setLayer(shown);
    // The caller's success callback holds its screen, as the screens' callbacks do.
    ASSERT_TRUE(server->script(kPush, R"([{"code": 3}])"));
    // No error callback is given, so the client answers code 3 with its own popup. The waiting
    // request holds this callback and the callback holds the screen, so the screen can be freed
    // only if the request is dropped as well.
    client->sendPost(kPush, [held = engine::Handle<engine::Node>(shown)](engine::ValueMap&) {});
    client->sendPost(kMainte, [](engine::ValueMap&) {});
    ASSERT_TRUE(coretest::nextReply());
    ASSERT_EQ(shown->childCount(), 1u) << "the popup of the server's code";
    // Unlike a failure reported to an error callback, this one keeps its place at the head of the
    // queue and holds back the request behind it.
    EXPECT_EQ(client->queuedCount(), 2u) << "the failed request waits for the player's answer";

    // The next screen comes before the player answers.
    SystemErrorLayer::_instance->setLayer(screen);
    shown->removeFromParent();
    engine::Director::shared().step(1.0f / 30.0f);
    EXPECT_TRUE(gone) << "the screen, its popup and the failed request went together";
    // The queued request went out; its reply may land within that frame or any frame after.
    ASSERT_TRUE(coretest::stepUntil([&] { return client->queuedCount() == 0; }));
    EXPECT_EQ(server->received(kMainte).size(), 1u);
}

TEST_F(HttpClientExTest, AnImmediateReplyWithABusyQueueLeavesTheStateBusy) {
    // The delay gives the immediate request time to be answered first, although it is sent second.
    ASSERT_TRUE(server->script(kMainte, R"([{"delayMs": 400}])"));
    bool queuedDone = false, immediateDone = false;
    client->sendPost(kMainte, [&](engine::ValueMap&) { queuedDone = true; });
    // The last argument marks the request as immediate: it goes out at once beside the queued one,
    // and its reply must not set the shared state to idle while the queue still waits.
    client->sendPost(kPush, [&](engine::ValueMap&) { immediateDone = true; }, nullptr, true);
    EXPECT_EQ(client->queuedCount(), 1u) << "immediate requests stay out of the queue";
    ASSERT_TRUE(coretest::nextReply());
    ASSERT_TRUE(immediateDone);
    EXPECT_FALSE(queuedDone);
    EXPECT_EQ(client->getRequestState(), HttpClientEx::kStateBusy);
    ASSERT_TRUE(coretest::nextReply());
    EXPECT_TRUE(queuedDone);
    EXPECT_EQ(client->getRequestState(), HttpClientEx::kStateIdle);
}

TEST_F(HttpClientExTest, TheSavePathGetsTheRawReply) {
    // The path is relative to the writable folder. What is saved is the envelope as it came, so
    // the file has the code under "c" and the still encoded result under "r", not the map a
    // callback would get.
    client->sendPost(kMainte, HttpClientEx::callbackEmpty, nullptr, false, "saved/mainte.json");
    ASSERT_TRUE(coretest::nextReply());
    engine::ValueMap saved = qfn::JSON::decodeObjectFromFile(paths.writable() + "saved/mainte.json");
    EXPECT_EQ(saved["c"].asInt(), 1);
    EXPECT_FALSE(saved["r"].asString().empty());
}

TEST_F(HttpClientExTest, ACallbackThatDestroysTheClientEndsTheReplyCleanly) {
    bool second = false;
    // The client is destroyed while it is still handling this very reply, so it must not touch its
    // own members once the callback returns. From here on the fixture's client pointer dangles,
    // and the test looks only at the static instance and the server. TearDown then calls
    // destroyInstance again with no instance left.
    client->sendPost(kMainte, [](engine::ValueMap&) { HttpClientEx::destroyInstance(); });
    client->sendPost(kPush, [&](engine::ValueMap&) { second = true; });
    ASSERT_TRUE(coretest::nextReply());
    EXPECT_EQ(HttpClientEx::_instance, nullptr);
    EXPECT_FALSE(second);
    EXPECT_EQ(server->received(kPush).size(), 0u) << "the destroyed client's queue went with it";
}

}  // namespace
