/*
 * Exercises the realtime connection manager and its clients against a local server: connecting,
 * timing out, closing, and the signed frames that go out and come in. A test opens a path through
 * the manager, or through connected() when it only needs a ready client, then moves time on with
 * `frames` and lets network events arrive through waitForWorkers. The target host and port live in
 * the shared engine settings, so they must be set before connect. Raw frames go through
 * socketClient(), which bypasses the wrapping and checking done by QfnSocketIOClient, and sign()
 * gets server signatures for them.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/QfnSocketIO.h"
#include "core/QfnSocketIOClient.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/SocketIOClient.h"
#include "lib/AppInfo.h"
#include "lib/Base64.h"
#include "lib/CryptAES.h"
#include "lib/HTTPHelperEx.h"
#include "lib/JSON.h"
#include "lib/StrUtils.h"
#include "support/EngineFixture.h"
#include "support/LocalServer.h"
#include "support/RealtimeFixture.h"
#include "support/TempPaths.h"
#include "support/Workers.h"
#include "ui/RegistManager.h"

using engine::Handle;
using engine::Value;
using engine::ValueMap;
using State = QfnSocketIOClient::ConnectState;

namespace {

using support::waitForWorkers;

// A loopback port that takes connections and never answers them.
class SilentListener {
public:
    // Nothing here calls accept. The system completes the TCP handshake from the listen queue, so
    // a client gets through to the port and then waits for an answer that does not come.
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // No port is set in the address, so bind picks a free one and getsockname reads it back.
        // The steps run in order and stop at the first failure, which leaves port_ at 0; tests
        // assert port() > 0 before using it.
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd_, 8) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() {
        // fd_ is kept even when a later step of the constructor failed, so the socket is closed in
        // that case too.
        if (fd_ >= 0) ::close(fd_);
    }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A free loopback port with nobody listening.
int closedPort() {
    // Binding without a port number makes the system choose a free one, and closing the socket
    // leaves it without a listener. A connection there is refused promptly, where SilentListener
    // would leave it pending.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// Hears a plain engine connection (the other player of a relay).
class QuietDelegate : public engine::net::SocketIODelegate {
public:
    void onConnect(engine::net::SocketIOClient*) override { connected = true; }
    void onMessage(engine::net::SocketIOClient*, const std::string&) override {}
    void onClose(engine::net::SocketIOClient*) override {}
    void onError(engine::net::SocketIOClient*, const std::string&) override {}
    // Polled by the test, because a relay sent before this connection is up would have no open
    // channel.
    bool connected = false;
};

class QfnSocketIOTest : public support::RealtimeFixture {
protected:
    void SetUp() override {
        RealtimeFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the code would go on to use an instance that may not have been made.
        if (HasFatalFailure()) return;
        // A borrowed pointer: it must not be used after a test calls
        // QfnSocketIO::destroyInstance().
        manager = QfnSocketIO::_instance;
    }

    // Connects the path and waits for the connection.
    QfnSocketIOClient* connected(const std::string& path) {
        // The callback stays with the client after this returns.
        auto reports = std::make_shared<std::vector<QfnSocketIOClient*>>();
        QfnSocketIOClient* client = manager->connect(path, [reports](QfnSocketIOClient* c) { reports->push_back(c); });
        // Null comes back when connect gives no client, when no report arrives in time, or when
        // the first report is not this client, as with the null that a connection error reports.
        if (!client || !waitForWorkers([&] { return !reports->empty(); }) || reports->front() != client) return nullptr;
        return client;
    }

    // A POST to the local game server; the reply body, "" on failure.
    static std::string post(const std::string& path, const std::string& body) {
        std::string reply;
        bool done = false;
        engine::net::HttpRequest* request = engine::net::HttpRequest::create();
        request->setMethod(engine::net::HttpMethod::Post);
        request->setUrl(server->baseUrl() + path);
        request->setBody(body);
        // Turns the asynchronous request into a blocking call: the callback fills `reply` and sets
        // `done`, which the wait below polls. `done` is set on failure too, so a failed request
        // ends the wait with an empty reply.
        request->setCallback([&](engine::net::HttpClient*, engine::net::HttpResponse* response) {
            if (response->succeeded() && response->statusCode() == 200) reply = response->body();
            done = true;
        });
        engine::net::HttpClient::shared().send(request);
        waitForWorkers([&] { return done; });
        return reply;
    }

    // The server's signature of a payload, made with the key only the server holds.
    static std::string sign(const std::string& payload) { return post("/__control/sign", payload); }

    // Set in SetUp once the base fixture has succeeded.
    QfnSocketIO* manager = nullptr;
};

TEST_F(QfnSocketIOTest, ConnectsOnceAndHandsTheConnectedClientToLaterConnects) {
    int calls = 0;
    QfnSocketIOClient* reported = nullptr;
    QfnSocketIOClient* client = manager->connect("/versus", [&](QfnSocketIOClient* c) {
        ++calls;
        reported = c;
    });
    ASSERT_NE(client, nullptr);
    // connect returns before the network has answered, so the client is already registered under
    // its path while still connecting.
    EXPECT_EQ(client->getState(), State::Connecting);
    EXPECT_EQ(manager->client("/versus"), client);
    EXPECT_EQ(client->socketClient()->url(),
              "http://127.0.0.1:" + std::to_string(server->realtimePort()) + "/versus");

    ASSERT_TRUE(waitForWorkers([&] { return calls > 0; }));
    EXPECT_EQ(reported, client);
    EXPECT_EQ(client->getState(), State::Connected);
    EXPECT_FALSE(client->socketClient()->socketId().empty());

    // The timeout was cancelled by the connection.
    frames.stepSeconds(31.0f);
    // 31 s is just past the 30 s limit; a timeout still pending would have made a second call.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client->getState(), State::Connected);

    const size_t open = engine::net::SocketIOClient::openCount();
    QfnSocketIOClient* again = nullptr;
    // For a connected path the callback runs inside connect itself, so `again` can be checked
    // without waiting.
    EXPECT_EQ(manager->connect("/versus", [&](QfnSocketIOClient* c) { again = c; }), client);
    EXPECT_EQ(again, client) << "called back at once";
    EXPECT_EQ(engine::net::SocketIOClient::openCount(), open) << "no second connection";
    EXPECT_EQ(manager->clientCount(), 1u);

    // Another path is another client.
    QfnSocketIOClient* test = connected("/test");
    ASSERT_NE(test, nullptr);
    EXPECT_NE(test, client);
    EXPECT_EQ(manager->clientCount(), 2u);

    manager->close("/versus");
    // Closing a path that has no client changes nothing, as the count below shows.
    manager->close("/unknown");
    EXPECT_EQ(manager->client("/versus"), nullptr);
    EXPECT_EQ(manager->clientCount(), 1u);
    EXPECT_EQ(engine::net::SocketIOClient::openCount(), open) << "/versus went, /test came";
    EXPECT_EQ(calls, 1) << "closing by hand calls nobody";

    // The handle keeps the client alive beyond the manager, so its socket can still be inspected.
    // This has to come last, since `manager` is of no use afterwards.
    Handle<QfnSocketIOClient> kept(test);
    QfnSocketIO::destroyInstance();
    EXPECT_TRUE(kept->socketClient()->isFinished()) << "the manager disconnects what it holds";
}

TEST_F(QfnSocketIOTest, UnusablePathsAndHostsGiveNoClientAndNoCallback) {
    struct Case {
        const char* what;
        const char* path;
        const char* host;
    };
    // The first two cases are turned down for their path, the third for its host. All use the real
    // server's port, so the port is not the reason.
    const Case cases[] = {
        {"no leading slash", "versus", "127.0.0.1"},
        {"empty path", "", "127.0.0.1"},
        {"host the engine refuses", "/versus", "bad host"},
    };
    for (const Case& c : cases) {
        engine::Settings::shared().setRealtime(c.host, server->realtimePort());
        bool called = false;
        EXPECT_EQ(manager->connect(c.path, [&](QfnSocketIOClient*) { called = true; }), nullptr) << c.what;
        EXPECT_EQ(manager->clientCount(), 0u) << c.what;
        // Steps past the 30 s limit to show that a refused connect leaves no timeout behind that
        // could still call back.
        frames.stepSeconds(31.0f);
        EXPECT_FALSE(called) << c.what;
    }
}

TEST_F(QfnSocketIOTest, ThirtySilentSecondsTimeTheConnectionOut) {
    SilentListener silent;
    ASSERT_GT(silent.port(), 0);
    engine::Settings::shared().setRealtime("127.0.0.1", silent.port());

    int calls = 0;
    // A marker that is neither null nor a real client, so a callback with null can be told from no
    // callback at all. It is compared and never dereferenced.
    QfnSocketIOClient* reported = reinterpret_cast<QfnSocketIOClient*>(1);
    // Holding the client keeps its state readable after the manager replaces it. It also keeps its
    // address from being reused, so the comparison of old and new client near the end is
    // meaningful.
    Handle<QfnSocketIOClient> client(manager->connect("/versus", [&](QfnSocketIOClient* c) {
        ++calls;
        reported = c;
    }));
    ASSERT_TRUE(client);
    frames.stepSeconds(29.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(client->getState(), State::Connecting);

    // 29 + 1 = 30 s: the previous step stops just short of the limit and this one reaches it.
    frames.stepSeconds(1.0f);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(reported, nullptr);
    EXPECT_EQ(client->getState(), State::Timeout);
    EXPECT_EQ(client->socketClient(), nullptr) << "the engine connection is let go";
    EXPECT_EQ(manager->client("/versus"), client.get()) << "kept until the path is connected again";
    // With the engine connection gone, both calls must answer false instead of reaching for the
    // null socketClient().
    EXPECT_FALSE(client->on("x", [](ValueMap&) {}));
    EXPECT_FALSE(client->emit("x", {}));

    // The next connect of the path replaces it.
    engine::Settings::shared().setRealtime("127.0.0.1", server->realtimePort());
    ASSERT_NE(connected("/versus"), nullptr);
    EXPECT_NE(manager->client("/versus"), client.get());
    // Connecting the path again does not call the timed-out client's callback a second time.
    EXPECT_EQ(calls, 1);
}

TEST_F(QfnSocketIOTest, ATimeoutBelongsToItsOwnConnection) {
    SilentListener silent;
    ASSERT_GT(silent.port(), 0);
    engine::Settings::shared().setRealtime("127.0.0.1", silent.port());

    std::vector<std::string> reports;
    auto note = [&](const char* name) {
        // Copies the name and writes to the shared list, so each entry shows whose callback ran
        // and with what, for example "early:client" or "late:null".
        return [&reports, name](QfnSocketIOClient* c) { reports.push_back(std::string(name) + (c ? ":client" : ":null")); };
    };
    QfnSocketIOClient* early = manager->connect("/versus", note("early"));
    QfnSocketIOClient* late = manager->connect("/test", note("late"));
    ASSERT_NE(early, nullptr);
    ASSERT_NE(late, nullptr);

    // One connection that succeeds after 29 seconds cancels its timeout, not the other's.
    frames.stepSeconds(29.0f);
    // The silent port never completes a connection, so the success is handed to the client by
    // hand, as the engine would report it.
    early->onConnect(early->socketClient());
    // 29 + 2 = 31 s passes the limit for both. If the timeouts were shared, "late:null" would be
    // missing or "early:null" would be added.
    frames.stepSeconds(2.0f);
    EXPECT_EQ(reports, (std::vector<std::string>{"early:client", "late:null"}));
    EXPECT_EQ(early->getState(), State::Connected);
    EXPECT_EQ(late->getState(), State::Timeout);
}

TEST_F(QfnSocketIOTest, ClosingAConnectingClientSilencesItsConnectionAndTimeout) {
    bool called = false;
    ASSERT_NE(manager->connect("/versus", [&](QfnSocketIOClient*) { called = true; }), nullptr);
    // No wait comes before this, so the client is closed while its connection is still being made
    // and its timeout is still running.
    manager->close("/versus");
    EXPECT_EQ(manager->clientCount(), 0u);
    // Whatever the network still says, and the 30 seconds, reach nobody.
    waitForWorkers([] { return engine::net::SocketIOClient::openCount() == 0; });
    frames.stepSeconds(31.0f);
    EXPECT_FALSE(called);
}

TEST_F(QfnSocketIOTest, AServerCloseLeavesStateClosedWithoutACallback) {
    int calls = 0;
    QfnSocketIOClient* raw = manager->connect("/versus", [&](QfnSocketIOClient*) { ++calls; });
    ASSERT_NE(raw, nullptr);
    // The manager lets the client go when the server closes, so the test needs its own reference
    // to read the state afterwards.
    Handle<QfnSocketIOClient> client(raw);
    ASSERT_TRUE(waitForWorkers([&] { return calls == 1; }));

    // Asks the peer to end the connection, so the close comes from the server's side and not from
    // manager->close().
    ASSERT_TRUE(client->emit("disconnect_me", {}));
    ASSERT_TRUE(waitForWorkers([&] { return client->getState() == State::Closed; }));
    EXPECT_EQ(manager->client("/versus"), nullptr) << "the manager lets it go";
    // Still the one call made for the successful connect; the close is visible only through the
    // state and the missing entry.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(client->emit("x", {}));
}

TEST_F(QfnSocketIOTest, AConnectionErrorReportsNullAndLeavesTheManager) {
    engine::Settings::shared().setRealtime("127.0.0.1", closedPort());
    std::vector<QfnSocketIOClient*> reports;
    QfnSocketIOClient* raw = manager->connect("/versus", [&](QfnSocketIOClient* c) { reports.push_back(c); });
    // A client is returned even though nobody listens, because the refusal only arrives later,
    // through the callback.
    ASSERT_NE(raw, nullptr);
    Handle<QfnSocketIOClient> client(raw);
    ASSERT_TRUE(waitForWorkers([&] { return !reports.empty(); }));
    // Exactly one report, and it is null. The wait above only proves that there was at least one.
    EXPECT_EQ(reports, (std::vector<QfnSocketIOClient*>{nullptr}));
    EXPECT_EQ(client->getState(), State::Closed);
    // Unlike a timed-out client, which stays registered until its path is connected again, a
    // failed one is removed at once.
    EXPECT_EQ(manager->clientCount(), 0u);
    frames.stepSeconds(31.0f);
    EXPECT_EQ(reports.size(), 1u) << "no timeout after the error";
}

TEST_F(QfnSocketIOTest, OnlyAConnectedClientRegistersAndSends) {
    QfnSocketIOClient* client = manager->connect("/versus", [](QfnSocketIOClient*) {});
    ASSERT_NE(client, nullptr);
    // There is deliberately no wait after connect: the client is still connecting, and in that
    // state both calls must refuse.
    EXPECT_FALSE(client->on("join", [](ValueMap&) {}));
    EXPECT_FALSE(client->emit("join", {{"key", Value("abc")}}));
}

TEST_F(QfnSocketIOTest, AnEventTravelsAsASignedFrameOfTheCommonParameters) {
    paths.writeFile(std::string("writable/") + RegistManager::kFileNameUniqueData, "u-common");
    // "/versus" answers "join" as the arena room does; "/test" echoes every event.
    QfnSocketIOClient* client = connected("/test");
    ASSERT_NE(client, nullptr);

    // The peer echoes the frame; the engine connection hears it as it went out.
    std::string echoed;
    // Listens on the engine connection because the client's own on() would drop this frame: it
    // carries a digest where a server signature is expected.
    client->socketClient()->on("join", [&](engine::net::SocketIOClient*, const std::string& json) { echoed = json; });
    ASSERT_TRUE(client->emit("join", {{"key", Value("abc")}, {"uuid", Value("x")}}));
    ASSERT_TRUE(waitForWorkers([&] { return !echoed.empty(); }));

    // There are two layers of JSON: the event is an object whose "args" holds one text, and that
    // text is itself the frame with "data" and "h".
    ValueMap event = qfn::JSON::decodeObjectFromString(echoed);
    ASSERT_EQ(event["args"].size(), 1u);
    const std::string frame = event["args"].at(0).asString();
    ValueMap fields = qfn::JSON::decodeObjectFromString(frame);
    const std::vector<uint8_t> bytes = qfn::base64Decode(fields["data"].asString());
    const std::string text(bytes.begin(), bytes.end());
    const std::string digest = fields["h"].asString();
    // Rebuilds the frame from its decoded parts, which fixes the order of the two keys and rules
    // out extra fields or blanks.
    EXPECT_EQ(frame, "{\"data\":\"" + qfn::base64Encode(text) + "\",\"h\":\"" + digest + "\"}");

    ValueMap sent = qfn::JSON::decodeObjectFromString(text);
    // Decoding and encoding again gives the same bytes, so the signed text is exactly what
    // JSON::encode produces.
    EXPECT_EQ(text, qfn::JSON::encode(sent));
    // The caller passed "x" for this key; the value from the unique-data file replaces it.
    EXPECT_EQ(sent["uuid"].asString(), "u-common") << "a common key wins";
    EXPECT_EQ(sent["key"].asString(), "abc");
    EXPECT_EQ(sent["os_type"].asInt(), 2);
    for (const char* key : {"verUp_flg", "update_flg", "change_day_flg", "mainte_flg"}) {
        EXPECT_EQ(sent[key].asInt(), 1) << key;
    }
    // uuid, key, os_type and the four flags make 7. The caller's uuid adds no eighth entry,
    // because it shares its key with the common one.
    EXPECT_EQ(sent.size(), 7u);

    // The server accepts the digest as it accepts an API request's.
    const std::string path = "/realtime/frame_check.php";
    // The digest is checked against the JSON text, not its base64 form, so `text` is what gets
    // posted. Both values are URL-encoded, since a character such as & would otherwise split the
    // form body.
    post(path, "digest=" + qfn::StrUtils::urlEncode(digest) + "&data=" + qfn::StrUtils::urlEncode(text));
    auto received = server->received(path);
    // The reply to the post is ignored; what counts is the server's record of the request and its
    // verdict on the digest.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].digestOk);
}

TEST_F(QfnSocketIOTest, ServerAndRelayedFramesWithAGoodSignatureReachTheirHandlers) {
    QfnSocketIOClient* client = connected("/versus");
    ASSERT_NE(client, nullptr);
    // Handlers receive the decoded payload and not the envelope around it, so the checks read
    // "room" or "attack" directly. The data is copied because the handler only gets a reference.
    std::vector<ValueMap> signedFrames;
    std::vector<ValueMap> relayed;
    ASSERT_TRUE(client->on("signed", [&](ValueMap& data) { signedFrames.push_back(data); }));
    ASSERT_TRUE(client->on("relay", [&](ValueMap& data) { relayed.push_back(data); }));

    // Server form: the peer answers with {"c": 1, "r": ..., "h": ...}.
    client->socketClient()->emit("sign", "{\"room\":\"abc\",\"n\":3}");
    ASSERT_TRUE(waitForWorkers([&] { return !signedFrames.empty(); }));
    EXPECT_EQ(signedFrames[0]["room"].asString(), "abc");
    EXPECT_EQ(signedFrames[0]["n"].asInt(), 3);

    // Relayed form: another player's payload {"data": ..., "h": ...}.
    QuietDelegate otherDelegate;
    Handle<engine::net::SocketIOClient> other(
        engine::net::SocketIOClient::connect(QfnSocketIOClient::urlOf("/versus"), &otherDelegate));
    ASSERT_TRUE(other);
    ASSERT_TRUE(waitForWorkers([&] { return otherDelegate.connected; }));
    // Sent bare through the engine connection. The client drops unsigned frames, so the one that
    // reaches the handler has been wrapped and signed on its way through the server.
    other->emit("relay", "{\"attack\":[1,2]}");
    ASSERT_TRUE(waitForWorkers([&] { return !relayed.empty(); }));
    EXPECT_EQ(relayed[0]["attack"].asValueVector().size(), 2u);
    // Ends the second connection while its delegate is still in scope.
    other->disconnect();
}

TEST_F(QfnSocketIOTest, FramesThatAreMalformedRefusedOrBadlySignedAreDropped) {
    std::vector<std::string> logged;
    engine::Log::setSink([&](engine::LogLevel, const std::string& area, const std::string& text) {
        // Keeps only the realtime area, so that lines from other parts of the engine cannot upset
        // the exact count at the end.
        if (area == "realtime") logged.push_back(text);
    });
    QfnSocketIOClient* client = connected("/versus");
    ASSERT_NE(client, nullptr);
    std::vector<int> arrived;
    ASSERT_TRUE(client->on("news", [&](ValueMap& data) { arrived.push_back(data["n"].asInt()); }));

    auto payload = [](int n) { return "{\"n\":" + std::to_string(n) + "}"; };
    auto b64 = [](const std::string& text) { return qfn::base64Encode(text); };
    // `code` goes in unquoted, so 5 is sent as a number. The signed text is separate from the
    // payload, which lets frame 3 carry payload 3 with the signature of payload 99.
    auto serverFrame = [&](const std::string& code, int n, const std::string& signedText) {
        return "{\"c\":" + code + ",\"r\":\"" + b64(payload(n)) + "\",\"h\":\"" + sign(signedText) + "\"}";
    };
    // The prefix is pasted in as raw JSON members and so has to bring its own trailing comma, as
    // "c" does for frame 5.
    auto relayedFrame = [&](const std::string& prefix, int n) {
        return "{" + prefix + "\"data\":\"" + b64(payload(n)) + "\",\"h\":\"" + sign(payload(n)) + "\"}";
    };
    // The frames carry their number in the payload; 2, 4 and 5 are good.
    const std::vector<std::string> outgoing = {
        serverFrame("5", 1, payload(1)),   // a refusing return code
        serverFrame("1", 2, payload(2)),   // server form
        serverFrame("1", 3, payload(99)),  // a signature of other bytes
        relayedFrame("", 4),               // relayed form
        relayedFrame("\"c\":\"1\",", 5),   // a text "c" is the relayed form...
        "{\"c\":\"1\",\"r\":\"" + b64(payload(6)) + "\",\"h\":\"" + sign(payload(6)) + "\"}",  // ...which needs "data"
        "{\"data\":\"" + b64(payload(7)) + "\"}",                      // no signature
        "{\"data\":7,\"h\":\"" + sign(payload(7)) + "\"}",             // a payload that is not a text
        "{\"data\":\"" + b64("[8]") + "\",\"h\":\"" + sign("[8]") + "\"}",  // signed, but not an object
        "not a frame",
        "",
    };
    // Sent through the engine connection so that they travel unchanged; the client's emit would
    // wrap each one in a frame of its own. Of these 11 frames, 3 are good and 8 must be dropped.
    for (const std::string& frame : outgoing) client->socketClient()->emit("news", frame);
    // The app's own frame carries a digest, not a server signature.
    ASSERT_TRUE(client->emit("news", {{"n", Value(10)}}));
    // Arguments the peer cannot send, handed over as the engine would.
    for (const char* event : {"{\"name\":\"news\",\"args\":[]}", "{\"name\":\"news\",\"args\":[[1]]}",
                              "{\"name\":\"news\"}", "{\"name\":\"other\",\"args\":[\"{}\"]}", "[1]"}) {
        // The five events depart from a name with one text argument: an empty list, an argument
        // that is a list, no "args", a name with no handler here, and an array in place of the
        // object.
        client->onReceiveEvent(client->socketClient(), event);
    }
    // The echo keeps the order: once the last good frame is in, every earlier one has been heard.
    client->socketClient()->emit("news", relayedFrame("", 11));
    // The emptiness test has to come first, since back() on an empty vector is undefined.
    ASSERT_TRUE(waitForWorkers([&] { return !arrived.empty() && arrived.back() == 11; }));

    // Compares the whole list, so a dropped frame that slipped through, a duplicate or a changed
    // order would all show.
    EXPECT_EQ(arrived, (std::vector<int>{2, 4, 5, 11}));
    EXPECT_EQ(client->getState(), State::Connected) << "dropped frames change nothing";
    // Every drop says why: 8 frames, the app's own one and 5 handed-over events.
    EXPECT_EQ(logged.size(), 14u);
    for (const std::string& line : logged) EXPECT_NE(line.find("dropped"), std::string::npos) << line;
}

TEST_F(QfnSocketIOTest, SocketConnectionsCarryThePlayersUserAgent) {
    // "<product>_ver<build>:<AES of the own id>:<AES of the device id>:<client id>", completed
    // by the Java helper; the encryption is fresh each time, so the own id is read back.
    const std::string agent = manager->userAgent();
    const std::vector<std::string> parts = qfn::StrUtils::split(agent, ":");
    // At least four parts, not exactly four, so further colons after the fourth part are allowed.
    // The fatal check protects the indexing below.
    ASSERT_GE(parts.size(), 4u) << agent;
    EXPECT_EQ(parts[0], qfn::AppInfo::getProductName() + "_ver" + qfn::AppInfo::getBuildVersion());
    // Undoes the two layers in reverse order: base64 first, then AES. Comparing the encrypted text
    // itself would not work, as it differs each time.
    const std::vector<uint8_t> ownId = qfn::CryptAES::decrypt128(HTTPHelperEx::kCryptAESKey(),
                                                                 qfn::base64Decode(parts[1]));
    EXPECT_EQ(std::string(ownId.begin(), ownId.end()), "0") << "no registration yet";
    // The agent is already set for the whole engine before this test opens a connection, so the
    // handshake below can carry it.
    EXPECT_EQ(engine::net::SocketIOClient::userAgent(), agent);

    QfnSocketIOClient* client = connected("/versus");
    ASSERT_NE(client, nullptr);
    std::string seen;
    // The answer passes through the client's own handler, so it must arrive as a properly signed
    // frame to be heard.
    ASSERT_TRUE(client->on("whoami", [&](ValueMap& data) { seen = data["userAgent"].asString(); }));
    // The raw emit only prompts the peer, which reports the user agent it saw when the connection
    // was made.
    client->socketClient()->emit("whoami", "");
    ASSERT_TRUE(waitForWorkers([&] { return !seen.empty(); }));
    EXPECT_EQ(seen, agent) << "the handshake carried it";
}

}  // namespace
