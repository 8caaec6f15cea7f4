#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "engine/Director.h"
#include "engine/MainThread.h"
#include "engine/ReleasePool.h"
#include "engine/network/HttpClient.h"
#include "support/TempPaths.h"
#include "support/Workers.h"

using engine::Handle;
using engine::net::HttpClient;
using engine::net::HttpMethod;
using engine::net::HttpRequest;
using engine::net::HttpResponse;
using support::waitForWorkers;

namespace {

// What the loopback server saw of one request.
struct Seen {
    std::string method;
    std::string path;
    std::string body;
    std::string userAgent;
    std::string custom;
    std::string contentType;
    std::string cookie;
};

// A cpp-httplib server on a free loopback port, run on its own thread. `/slow` holds its reply
// until the test releases it.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_header("X-Reply", "yes");
            res.set_content("got:" + req.body, "text/plain");
        });
        server_.Get("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content("get:" + req.get_param_value("q"), "text/plain");
        });
        server_.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("server trouble", "text/plain");
        });
        server_.Get("/flaky", [this](const httplib::Request&, httplib::Response& res) {
            int call;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                call = ++flakyCalls_;
            }
            res.status = call == 1 ? 503 : 200;
            res.set_content(call == 1 ? "busy" : "fine", "text/plain");
        });
        server_.Get("/login", [this](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_header("Set-Cookie", "session=abc123; Path=/");
            res.set_content("welcome", "text/plain");
        });
        server_.Get("/whoami", [this](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content(req.get_header_value("Cookie"), "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex_);
            slowEntered_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return slowReleased_; });
            res.set_content("late", "text/plain");
            slowDone_ = true;
            changed_.notify_all();
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // `stop` is ignored until the accept loop runs, so a quick test must not outrun it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
    }

    ~LoopbackServer() {
        releaseSlow();
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }

    Seen last() {
        std::lock_guard<std::mutex> lock(mutex_);
        return last_;
    }
    int requestCount() {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

    bool waitUntilSlowEntered() {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return slowEntered_; });
    }
    void releaseSlow() {
        std::lock_guard<std::mutex> lock(mutex_);
        slowReleased_ = true;
        changed_.notify_all();
    }
    bool waitUntilSlowDone() {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return slowDone_; });
    }

private:
    void record(const httplib::Request& req) {
        std::lock_guard<std::mutex> lock(mutex_);
        ++requests_;
        last_ = Seen{req.method,
                     req.path,
                     req.body,
                     req.get_header_value("User-Agent"),
                     req.get_header_value("X-Custom"),
                     req.get_header_value("Content-Type"),
                     req.get_header_value("Cookie")};
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Seen last_;
    int requests_ = 0;
    int flakyCalls_ = 0;
    bool slowEntered_ = false;
    bool slowReleased_ = false;
    bool slowDone_ = false;
};

// What a callback received, kept past the callback.
struct Outcome {
    int calls = 0;
    Handle<HttpResponse> response;
    HttpClient* client = nullptr;
    std::thread::id thread;
};

HttpRequest* makeRequest(const std::string& url, HttpMethod method, Outcome& outcome) {
    HttpRequest* request = HttpRequest::create();
    request->setUrl(url);
    request->setMethod(method);
    request->setCallback([&outcome](HttpClient* client, HttpResponse* response) {
        ++outcome.calls;
        outcome.response = response;
        outcome.client = client;
        outcome.thread = std::this_thread::get_id();
    });
    return request;
}

class HttpClientTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::MainThreadQueue::shared().runPending();
        engine::ReleasePool::shared().drain();
    }

    LoopbackServer server;
};

TEST_F(HttpClientTest, PostReachesServerAndReplyWaitsForTheMainQueue) {
    HttpClient client;
    Outcome outcome;
    Handle<HttpRequest> request = makeRequest(server.url("/echo"), HttpMethod::Post, outcome);
    request->setHeaders({"User-Agent: mivy-test/1.0", "X-Custom: value 1",
                         "Content-Type: application/x-www-form-urlencoded"});
    const std::string body("digest=a%2Bb&data=%7B%7D\0tail", 29);
    request->setBody(body);
    request->setTag("/echo\n{}");

    client.send(request.get());
    ASSERT_TRUE(support::waitUntilPosted());
    EXPECT_EQ(outcome.calls, 0) << "the reply is delivered only by the main-thread queue";
    EXPECT_EQ(client.pendingCount(), 1u);

    ASSERT_TRUE(waitForWorkers([&] { return outcome.calls > 0; }));
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    EXPECT_EQ(outcome.client, &client);
    EXPECT_EQ(client.pendingCount(), 0u);

    Seen seen = server.last();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, body);
    EXPECT_EQ(seen.userAgent, "mivy-test/1.0");
    EXPECT_EQ(seen.custom, "value 1");
    EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");

    HttpResponse* response = outcome.response.get();
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->request(), request.get());
    EXPECT_EQ(response->request()->tag(), "/echo\n{}");
    EXPECT_EQ(response->statusCode(), 200);
    EXPECT_TRUE(response->succeeded());
    EXPECT_EQ(response->errorText(), "");
    EXPECT_EQ(response->body(), "got:" + body);
    EXPECT_EQ(response->headerValue("x-reply"), "yes");
    EXPECT_EQ(response->headerValue("Content-Type"), "text/plain");
    EXPECT_EQ(response->headerValue("X-Absent"), "");
}

TEST_F(HttpClientTest, ReplyArrivesThroughTheDirectorsFrame) {
    engine::Director::reset();
    HttpClient client;
    Outcome outcome;
    Handle<HttpRequest> request = makeRequest(server.url("/echo"), HttpMethod::Post, outcome);
    request->setBody("frame");
    client.send(request.get());
    const uint64_t before = engine::Director::shared().frameCount();
    ASSERT_TRUE(waitForWorkers([&] { return outcome.calls > 0; }));
    EXPECT_GT(engine::Director::shared().frameCount(), before);
    EXPECT_EQ(outcome.response->body(), "got:frame");
    // The frame's release pool has drained; what the callback kept is still whole.
    EXPECT_EQ(outcome.response->request(), request.get());
    engine::Director::reset();
}

TEST_F(HttpClientTest, GetSendsNoBody) {
    HttpClient client;
    Outcome outcome;
    Handle<HttpRequest> request = makeRequest(server.url("/echo?q=abc"), HttpMethod::Get, outcome);
    client.send(request.get());
    ASSERT_TRUE(waitForWorkers([&] { return outcome.calls > 0; }));
    EXPECT_EQ(server.last().method, "GET");
    EXPECT_EQ(server.last().body, "");
    EXPECT_TRUE(outcome.response->succeeded());
    EXPECT_EQ(outcome.response->body(), "get:abc");
}

// A socket bound to a loopback port but not listening: connecting to it is refused at once.
class RefusingPort {
public:
    RefusingPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t size = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST_F(HttpClientTest, FailuresReportStatusAndErrorText) {
    RefusingPort refusing;
    struct Case {
        std::string url;
        long status;
        std::string error;  // expected text, or "*" for any non-empty text
        std::string body;
    };
    const Case cases[] = {
        {server.url("/broken"), 500, "HTTP 500", "server trouble"},
        {"http://127.0.0.1:" + std::to_string(refusing.port()) + "/echo", 0, "*", ""},
        {"not a url at all", 0, "*", ""},
        {"file:///etc/hostname", 0, "*", ""},
    };
    HttpClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Outcome outcome;
        Handle<HttpRequest> request = makeRequest(c.url, HttpMethod::Get, outcome);
        client.send(request.get());
        ASSERT_TRUE(waitForWorkers([&] { return outcome.calls > 0; }));
        HttpResponse* response = outcome.response.get();
        EXPECT_FALSE(response->succeeded());
        EXPECT_EQ(response->statusCode(), c.status);
        if (c.error == "*") {
            EXPECT_FALSE(response->errorText().empty());
        } else {
            EXPECT_EQ(response->errorText(), c.error);
        }
        EXPECT_EQ(response->body(), c.body);
    }
}

TEST_F(HttpClientTest, TotalTimeoutCutsASlowReply) {
    HttpClient client;
    client.setTimeout(0.2);
    Outcome outcome;
    Handle<HttpRequest> request = makeRequest(server.url("/slow"), HttpMethod::Get, outcome);
    client.send(request.get());
    ASSERT_TRUE(waitForWorkers([&] { return outcome.calls > 0; }));
    EXPECT_FALSE(outcome.response->succeeded());
    EXPECT_EQ(outcome.response->statusCode(), 0);
    EXPECT_NE(outcome.response->errorText().find("timed out"), std::string::npos)
        << outcome.response->errorText();
}

TEST_F(HttpClientTest, FailedRequestCanBeSentAgain) {
    HttpClient client;
    Outcome outcome;
    Handle<HttpRequest> request = makeRequest(server.url("/flaky"), HttpMethod::Get, outcome);
    client.send(request.get());
    ASSERT_TRUE(waitForWorkers([&] { return outcome.calls == 1; }));
    EXPECT_FALSE(outcome.response->succeeded());
    EXPECT_EQ(outcome.response->statusCode(), 503);
    Handle<HttpResponse> first = outcome.response;

    client.send(request.get());
    ASSERT_TRUE(waitForWorkers([&] { return outcome.calls == 2; }));
    EXPECT_TRUE(outcome.response->succeeded());
    EXPECT_EQ(outcome.response->body(), "fine");
    EXPECT_NE(outcome.response.get(), first.get()) << "each sending gets its own response";
    EXPECT_EQ(first->body(), "busy");
}

class CookieFolder {
public:
    CookieFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("mivy-net-cookies-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
    }
    ~CookieFolder() { std::filesystem::remove_all(path_); }
    std::string file() const { return (path_ / "sub" / "cookies.txt").string(); }

private:
    std::filesystem::path path_;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(HttpClientTest, CookiesPersistInTheCookieFile) {
    CookieFolder folder;
    {
        HttpClient client;
        client.enableCookies(folder.file());
        EXPECT_TRUE(client.cookiesEnabled());
        EXPECT_EQ(client.cookieFile(), folder.file());

        Outcome login;
        Handle<HttpRequest> first = makeRequest(server.url("/login"), HttpMethod::Get, login);
        client.send(first.get());
        ASSERT_TRUE(waitForWorkers([&] { return login.calls > 0; }));
        ASSERT_TRUE(login.response->succeeded());
        EXPECT_NE(readFile(folder.file()).find("abc123"), std::string::npos)
            << "the cookie file is written before the callback runs";

        Outcome whoami;
        Handle<HttpRequest> second = makeRequest(server.url("/whoami"), HttpMethod::Get, whoami);
        client.send(second.get());
        ASSERT_TRUE(waitForWorkers([&] { return whoami.calls > 0; }));
        EXPECT_EQ(server.last().cookie, "session=abc123");
    }
    // A new client (the next run of the app) picks the cookie up from the file.
    HttpClient later;
    later.enableCookies(folder.file());
    Outcome whoami;
    Handle<HttpRequest> request = makeRequest(server.url("/whoami"), HttpMethod::Get, whoami);
    later.send(request.get());
    ASSERT_TRUE(waitForWorkers([&] { return whoami.calls > 0; }));
    EXPECT_EQ(whoami.response->body(), "session=abc123");

    // Without cookies enabled nothing is sent.
    HttpClient plain;
    Outcome bare;
    Handle<HttpRequest> third = makeRequest(server.url("/whoami"), HttpMethod::Get, bare);
    plain.send(third.get());
    ASSERT_TRUE(waitForWorkers([&] { return bare.calls > 0; }));
    EXPECT_EQ(bare.response->body(), "");
}

// The file system's writable folder, whatever chose it (a setting, the environment, a test).
TEST_F(HttpClientTest, DefaultCookieFileLivesInTheWritableFolder) {
    support::TempPaths paths;
    EXPECT_EQ(HttpClient::defaultCookieFile(), paths.writable() + "cookies.txt");
}

// A headless frame waits for what is still on the wire; a reply already posted waits only for
// the main thread's queue.
TEST_F(HttpClientTest, AReplyCountsAsOnTheWireUntilItIsPostedThenAsPendingUntilDelivered) {
    HttpClient client;
    Outcome outcome;
    Handle<HttpRequest> request = makeRequest(server.url("/slow"), HttpMethod::Get, outcome);
    client.send(request.get());
    ASSERT_TRUE(server.waitUntilSlowEntered());
    EXPECT_EQ(client.pendingCount(), 1u);
    EXPECT_EQ(client.awaitingReplyCount(), 1u) << "held by the server";

    server.releaseSlow();
    ASSERT_TRUE(support::waitUntilPosted());
    EXPECT_EQ(client.pendingCount(), 1u) << "not delivered yet";
    EXPECT_EQ(client.awaitingReplyCount(), 0u) << "posted: no longer on the wire";

    ASSERT_TRUE(waitForWorkers([&] { return outcome.calls > 0; }));
    EXPECT_EQ(client.pendingCount(), 0u);
    EXPECT_EQ(client.awaitingReplyCount(), 0u);
}

TEST_F(HttpClientTest, DestroyingTheClientWithASlowRequestInFlightGivesNoCallback) {
    Outcome outcome;
    Handle<HttpRequest> request = makeRequest(server.url("/slow"), HttpMethod::Get, outcome);
    const int before = request->refCount();
    {
        HttpClient client;
        client.send(request.get());
        ASSERT_TRUE(server.waitUntilSlowEntered());
        EXPECT_EQ(request->refCount(), before + 1) << "the client holds the request in flight";
    }
    EXPECT_EQ(request->refCount(), before) << "destroying the client let go of the request";
    server.releaseSlow();
    ASSERT_TRUE(server.waitUntilSlowDone());
    for (int round = 0; round < 20; ++round) engine::MainThreadQueue::shared().runPending();
    EXPECT_EQ(outcome.calls, 0);
}

TEST_F(HttpClientTest, DestroyingTheClientDropsRepliesAlreadyPosted) {
    Outcome outcome;
    Handle<HttpRequest> request = makeRequest(server.url("/echo"), HttpMethod::Post, outcome);
    {
        HttpClient client;
        client.send(request.get());
        ASSERT_TRUE(support::waitUntilPosted());
    }
    engine::MainThreadQueue::shared().runPending();
    EXPECT_EQ(outcome.calls, 0);
}

TEST_F(HttpClientTest, SharedClientCanBeDestroyedFromItsOwnCallback) {
    Outcome outcome;
    Handle<HttpRequest> request = HttpRequest::create();
    request->setUrl(server.url("/echo"));
    request->setMethod(HttpMethod::Post);
    request->setCallback([&outcome](HttpClient*, HttpResponse* response) {
        ++outcome.calls;
        outcome.response = response;
        HttpClient::destroyShared();
    });
    engine::ReleasePool::shared().drain();  // the handle is the only holder before the send
    const int before = request->refCount();
    HttpClient::shared().send(request.get());
    ASSERT_TRUE(waitForWorkers([&] { return outcome.calls > 0; }));
    EXPECT_FALSE(HttpClient::hasShared());
    EXPECT_TRUE(outcome.response->succeeded());
    EXPECT_EQ(request->refCount(), before + 1) << "only the kept response holds it now";

    // A fresh shared client works afterwards.
    Outcome again;
    Handle<HttpRequest> next = makeRequest(server.url("/echo"), HttpMethod::Post, again);
    HttpClient::shared().send(next.get());
    ASSERT_TRUE(waitForWorkers([&] { return again.calls > 0; }));
    EXPECT_TRUE(again.response->succeeded());
    HttpClient::destroyShared();
}

TEST_F(HttpClientTest, RepliesAreDeliveredOneByOneWhileAnotherIsInFlight) {
    HttpClient client;
    Outcome slow;
    Outcome fast;
    Handle<HttpRequest> slowRequest = makeRequest(server.url("/slow"), HttpMethod::Get, slow);
    Handle<HttpRequest> fastRequest = makeRequest(server.url("/echo"), HttpMethod::Post, fast);
    client.send(slowRequest.get());
    ASSERT_TRUE(server.waitUntilSlowEntered());
    client.send(fastRequest.get());
    ASSERT_TRUE(waitForWorkers([&] { return fast.calls > 0; }));
    EXPECT_EQ(slow.calls, 0);
    server.releaseSlow();
    ASSERT_TRUE(waitForWorkers([&] { return slow.calls > 0; }));
    EXPECT_EQ(slow.response->body(), "late");
}

}  // namespace
