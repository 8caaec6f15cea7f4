/*
 * Drives the socket.io client against a Python peer on loopback, from unusable URLs to a server
 * that stops answering. Tests give the client a recording delegate and use waitForWorkers to wait
 * until a counter or string changes. Results reach the delegate and the event handlers through the
 * main queue, so nothing is visible to a test until that queue has run. The fixture owns the peers
 * and, at teardown, gets rid of the clients first and the peers last.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "PeerProcess.h"
#include "engine/MainThread.h"
#include "engine/ReleasePool.h"
#include "engine/network/SocketIOClient.h"
#include "engine/network/SocketIODelegate.h"
#include "support/Workers.h"

using engine::Handle;
using engine::net::SocketIOClient;
using engine::net::SocketIODelegate;
using nettest::PeerProcess;
using support::waitForWorkers;

namespace {

// Keeps what the client told its delegate, and on which thread.
class Recorder : public SocketIODelegate {
public:
    void onConnect(SocketIOClient* client) override {
        note();
        ++connects;
        // Copied during the callback, so that a test can tell that the id was already set when
        // onConnect ran and not just some time afterwards.
        socketIdAtConnect = client->socketId();
    }
    void onMessage(SocketIOClient*, const std::string& eventJson) override {
        note();
        messages.push_back(eventJson);
    }
    void onClose(SocketIOClient*) override {
        note();
        ++closes;
    }
    void onError(SocketIOClient*, const std::string& text) override {
        note();
        ++errors;
        error = text;
    }

    int connects = 0;
    int closes = 0;
    int errors = 0;
    std::string error;
    std::string socketIdAtConnect;
    std::vector<std::string> messages;
    bool offMainThread = false;

private:
    // Once set, the flag stays set, so a single callback on the wrong thread still shows at the
    // end of the test. The comparison is with the thread that built the Recorder, so it has to be
    // built on the thread that runs the main queue.
    void note() { offMainThread = offMainThread || std::this_thread::get_id() != mainThread_; }
    std::thread::id mainThread_ = std::this_thread::get_id();
};

// The args of an event's JSON text.
rapidjson::Document parseEvent(const std::string& json) {
    // The whole event object is returned, and the caller picks "args" out of it. Text that fails
    // to parse leaves a null document, so IsObject() has to be checked before indexing.
    rapidjson::Document document;
    document.Parse(json.c_str());
    return document;
}

class SocketIOClientTest : public ::testing::Test {
protected:
    // Peers outlive the test body, so that clients are gone before the peers stop.
    const PeerProcess& startPeer(const std::vector<std::string>& arguments = {}) {
        // Each peer sits behind its own unique_ptr because PeerProcess can't be copied, and so
        // that a reference returned earlier stays valid when a second startPeer grows the vector.
        peers_.push_back(std::make_unique<PeerProcess>(arguments));
        return *peers_.back();
    }

    // The order matters. Clients are disconnected while their peers still run, then the queue uses
    // up callbacks that were already posted, then the release pool is drained. The user agent is
    // set by a static call and would otherwise carry over into the next test. The peers stop last.
    void TearDown() override {
        SocketIOClient::disconnectAll();
        engine::MainThreadQueue::shared().runPending();
        engine::ReleasePool::shared().drain();
        SocketIOClient::setUserAgent("");
        peers_.clear();
    }

private:
    std::vector<std::unique_ptr<PeerProcess>> peers_;
};

TEST_F(SocketIOClientTest, UnusableUrlsGiveNoClient) {
    Recorder recorder;
    EXPECT_EQ(SocketIOClient::connect("versus", &recorder), nullptr);
    EXPECT_EQ(SocketIOClient::connect("https://127.0.0.1:3333/versus", &recorder), nullptr);
    EXPECT_EQ(SocketIOClient::connect("http://127.0.0.1:3333/versus", &recorder, "[1]"), nullptr)
        << "auth must be a JSON object";
    EXPECT_EQ(SocketIOClient::openCount(), 0u);
    // Runs whatever was posted, so that a callback that was merely deferred would be counted too.
    // An unusable URL is reported by the null result alone.
    engine::MainThreadQueue::shared().runPending();
    EXPECT_EQ(recorder.connects + recorder.closes + recorder.errors, 0);
}

TEST_F(SocketIOClientTest, ConnectsEmitsReceivesEchoAndSeesTheServerClose) {
    const PeerProcess& peer = startPeer();
    ASSERT_NE(peer.port(), 0) << peer.output();
    SocketIOClient::setUserAgent("mivy-test-agent/2.0 (versus)");
    Recorder recorder;
    SocketIOClient* client = SocketIOClient::connect(peer.url("/versus"), &recorder);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->nameSpace(), "/versus");
    EXPECT_EQ(SocketIOClient::openCount(), 1u);
    EXPECT_EQ(SocketIOClient::connectingCount(), 1u) << "a headless frame waits for it";

    ASSERT_TRUE(support::waitUntilPosted());
    EXPECT_EQ(recorder.connects, 0) << "the delegate hears of it only through the main queue";
    // Waiting for an error as well ends the wait as soon as the connection fails, and the
    // assertion after it then prints the reason.
    ASSERT_TRUE(waitForWorkers([&] { return recorder.connects > 0 || recorder.errors > 0; }));
    ASSERT_EQ(recorder.connects, 1) << recorder.error;
    EXPECT_TRUE(client->isConnected());
    EXPECT_EQ(SocketIOClient::connectingCount(), 0u);
    EXPECT_FALSE(client->socketId().empty());
    EXPECT_EQ(recorder.socketIdAtConnect, client->socketId());

    std::vector<std::string> echoes;
    client->on("echo", [&](SocketIOClient* from, const std::string& json) {
        EXPECT_EQ(from, client);
        echoes.push_back(json);
    });
    // The text holds quotes, non-ASCII characters and something that looks like JSON. It has to
    // come back as one escaped string argument, not as a parsed object.
    client->emit("echo", "こんにちは \"quoted\" {\"data\":\"QUJD\"}");
    ASSERT_TRUE(waitForWorkers([&] { return !echoes.empty(); }));
    EXPECT_EQ(echoes[0],
              "{\"name\":\"echo\",\"args\":[\"こんにちは \\\"quoted\\\" {\\\"data\\\":\\\"QUJD\\\"}\"]}");

    std::string whoami;
    client->on("whoami", [&](SocketIOClient*, const std::string& json) { whoami = json; });
    client->emit("whoami", "");
    ASSERT_TRUE(waitForWorkers([&] { return !whoami.empty(); }));
    rapidjson::Document seen = parseEvent(whoami);
    ASSERT_TRUE(seen.IsObject());
    // Checked with ASSERT because rapidjson's operator[] requires that the element exists.
    ASSERT_TRUE(seen["args"].IsArray() && seen["args"].Size() == 1);
    const rapidjson::Value& info = seen["args"][0];
    EXPECT_STREQ(info["userAgent"].GetString(), "mivy-test-agent/2.0 (versus)");
    EXPECT_EQ(info["sid"].GetString(), client->socketId());

    // A plain send arrives as the event "message", which has no handler here.
    client->emit("say", "hello");
    ASSERT_TRUE(waitForWorkers([&] { return !recorder.messages.empty(); }));
    EXPECT_EQ(recorder.messages[0], "{\"name\":\"message\",\"args\":[\"hello\"]}");

    // Keeps a reference across the server's close, so that the client can still be asked for its
    // state once it has finished.
    Handle<SocketIOClient> held(client);
    client->emit("kick", "");
    ASSERT_TRUE(waitForWorkers([&] { return recorder.closes > 0; }));
    EXPECT_EQ(recorder.closes, 1);
    EXPECT_EQ(recorder.errors, 0);
    EXPECT_FALSE(client->isConnected());
    EXPECT_TRUE(client->isFinished());
    EXPECT_EQ(SocketIOClient::openCount(), 0u);
    EXPECT_FALSE(recorder.offMainThread);

    // Nothing follows the close, and emitting afterwards is harmless.
    client->emit("echo", "late");
    // There is no condition to wait for when something must not happen, so the queue is run
    // repeatedly and the counts must stay at one close and one echo.
    for (int round = 0; round < 20; ++round) engine::MainThreadQueue::shared().runPending();
    EXPECT_EQ(recorder.closes, 1);
    EXPECT_EQ(echoes.size(), 1u);
}

TEST_F(SocketIOClientTest, EventsEmittedBeforeTheNamespaceAcceptsGoOutAfterwards) {
    const PeerProcess& peer = startPeer();
    ASSERT_NE(peer.port(), 0) << peer.output();
    Recorder recorder;
    SocketIOClient* client = SocketIOClient::connect(peer.url("/versus"), &recorder);
    ASSERT_NE(client, nullptr);
    std::vector<std::string> echoes;
    client->on("echo", [&](SocketIOClient*, const std::string& json) { echoes.push_back(json); });
    // The main queue hasn't run since connect(), so onConnect can't have been delivered yet. Both
    // events have to be kept and then sent in the order of the calls.
    client->emit("echo", "first");
    client->emit("echo", "second");
    // Delivered by the director's frames, as in the app.
    ASSERT_TRUE(waitForWorkers([&] { return echoes.size() == 2; }));
    EXPECT_EQ(recorder.connects, 1);
    EXPECT_EQ(echoes[0], "{\"name\":\"echo\",\"args\":[\"first\"]}");
    EXPECT_EQ(echoes[1], "{\"name\":\"echo\",\"args\":[\"second\"]}");
}

TEST_F(SocketIOClientTest, DisconnectSilencesTheDelegate) {
    const PeerProcess& peer = startPeer();
    ASSERT_NE(peer.port(), 0) << peer.output();
    // On the heap so that it can be destroyed in mid-test, while the client that was given its
    // address still exists.
    auto recorder = std::make_unique<Recorder>();
    // The test's own reference keeps the client usable after disconnect() and lets the test choose
    // when the last one goes.
    Handle<SocketIOClient> client = SocketIOClient::connect(peer.url("/versus"), recorder.get());
    ASSERT_NE(client.get(), nullptr);
    ASSERT_TRUE(waitForWorkers([&] { return recorder->connects > 0; }));
    int echoes = 0;
    client->on("echo", [&](SocketIOClient*, const std::string&) { ++echoes; });
    client->emit("echo", "unanswered?");

    // The echo may be under way at this point. Even if the reply arrives, neither the handler nor
    // the delegate may hear of it.
    client->disconnect();
    EXPECT_TRUE(client->isFinished());
    EXPECT_EQ(SocketIOClient::openCount(), 0u);
    // The delegate may go away at once: nothing reaches it any more.
    recorder.reset();
    client.reset();  // the client's last reference: it closes and joins
    for (int round = 0; round < 20; ++round) engine::MainThreadQueue::shared().runPending();
    EXPECT_EQ(echoes, 0);
}

// A socket bound to a loopback port but not listening: connecting to it is refused at once.
int refusingSocket(int* port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 in the zeroed address asks the system for a free port, and getsockname then reads
    // back the one it chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    *port = ntohs(address.sin_port);
    // The caller owns the descriptor and has to keep it open while it uses the port number, since
    // closing it would let another process take the port.
    return fd;
}

TEST_F(SocketIOClientTest, ConnectionFailuresReachOnError) {
    int refusedPort = 0;
    int refusing = refusingSocket(&refusedPort);
    const PeerProcess& peer = startPeer();
    ASSERT_NE(peer.port(), 0) << peer.output();
    const PeerProcess& silent = startPeer({"--silent"});
    ASSERT_NE(silent.port(), 0) << silent.output();

    struct Case {
        std::string name;
        std::string url;
        std::string auth;
        int connects;        // whether the namespace accepted before it failed
        std::string error;   // a piece of the error text
    };
    // The rows fail at different stages: at the TCP connection, at the namespace handshake, and
    // after a completed handshake. The last one expects one connect, because onConnect has run by
    // the time the ping timeout strikes.
    const Case cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(refusedPort) + "/versus", "", 0,
         "cannot connect"},
        {"namespace refused", peer.url("/versus"), "{\"token\":\"refuse\"}", 0, "not welcome"},
        {"server falls silent", silent.url("/versus"), "", 1, "ping timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        SocketIOClient* client = SocketIOClient::connect(c.url, &recorder, c.auth);
        ASSERT_NE(client, nullptr);
        ASSERT_TRUE(waitForWorkers([&] { return recorder.errors > 0; }));
        EXPECT_EQ(recorder.errors, 1);
        EXPECT_NE(recorder.error.find(c.error), std::string::npos) << recorder.error;
        EXPECT_EQ(recorder.connects, c.connects);
        // A failure is reported through onError alone, with no onClose beside it.
        EXPECT_EQ(recorder.closes, 0);
        EXPECT_EQ(SocketIOClient::openCount(), 0u);
        EXPECT_FALSE(recorder.offMainThread);
        // Drained inside the loop, while this round's recorder still exists and before the next
        // client is made.
        engine::ReleasePool::shared().drain();
    }
    ::close(refusing);
}

TEST_F(SocketIOClientTest, AnsweredPingsKeepTheSessionAlive) {
    // The server pings every 100 ms and drops a client that has not answered within 300 ms;
    // its answer after a second comes only to a client that kept answering.
    const PeerProcess& peer = startPeer({"--ping-interval", "0.1", "--ping-timeout", "0.3"});
    ASSERT_NE(peer.port(), 0) << peer.output();
    Recorder recorder;
    SocketIOClient* client = SocketIOClient::connect(peer.url("/versus"), &recorder);
    ASSERT_NE(client, nullptr);
    std::string answer;
    client->on("still_here", [&](SocketIOClient*, const std::string& json) { answer = json; });
    // One second spans about ten ping intervals and more than three timeouts, so a client that
    // ignored the pings would be dropped well before the answer.
    client->emit("later", "1.0");
    ASSERT_TRUE(waitForWorkers([&] { return !answer.empty() || recorder.closes + recorder.errors > 0; }));
    EXPECT_EQ(answer, "{\"name\":\"still_here\",\"args\":[\"1.0\"]}");
    EXPECT_EQ(recorder.closes + recorder.errors, 0) << recorder.error;
    EXPECT_TRUE(client->isConnected());
}

}  // namespace
