#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <httplib.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "SignedClient.h"
#include "StoreView.h"
#include "engine/Settings.h"
#include "support/LocalServer.h"
#include "support/SuiteServer.h"

namespace {

constexpr const char* kTakeover = "/take_over/conf.php";

// Requests that try another's account: refused, and nothing changes. The server answers as in
// play: no account stands in for a uuid that names none.
class ForeignRequest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        support::LocalServer::Options options;
        options.defaultAccount.clear();
        server = new support::LocalServer(options);
        if (!server->start()) FAIL() << server->error();
    }
    static void TearDownTestSuite() { support::SuiteServer::stop(server); }
    void SetUp() override {
        ASSERT_TRUE(support::SuiteServer::prepare(server));
        client = std::make_unique<SignedClient>(server->port());
        store = std::make_unique<StoreView>(server->port(), *client);
    }
    std::string takeover(const std::string& id, const std::string& pass) const {
        auto reply = client->postJson(kTakeover, SignedClient::commonParameters("\"id\":\"" + id + "\",\"pass\":\"" + pass + "\""));
        rapidjson::Document result = SignedClient::json(reply.result);
        return result.IsObject() && result.HasMember("state") ? result["state"].GetString() : "";
    }

    static support::LocalServer* server;
    std::unique_ptr<SignedClient> client;
    std::unique_ptr<StoreView> store;
};

support::LocalServer* ForeignRequest::server = nullptr;

// The uuid is the account's only key: a uuid the store does not hold, or none, reads and changes
// no account on any route of an account (registration and takeover are the device's own), and the
// reply carries nothing of anyone's.
TEST_F(ForeignRequest, AUuidThatNamesNoAccountReadsAndChangesNothing) {
    const std::map<std::string, std::string> routes = store->routes();
    ASSERT_GT(routes.size(), 100u) << "the control request lists the routes";
    const std::vector<std::string> players = {kReturning, "fixture-friends", "fixture-gacha"};
    std::map<std::string, std::string> before;
    for (const std::string& uuid : players) before[uuid] = store->snapshot(uuid);
    ASSERT_GT(before[kReturning].size(), 1000u) << "the fixture account's tables are read";

    struct Sent {
        const char* name;
        std::string uuid;
    };
    const std::vector<Sent> uuids = {
        {"none", ""},
        {"one nobody has", "0123456789abcdef0123456789abcdef"},
        {"a fixture's in other letters", "FIXTURE-RETURNING"},
        {"a fixture's with a space after", std::string(kReturning) + " "},
        {"a fixture's cut short", "fixture-return"},
        {"SQL", "' OR '1'='1"},
        {"a NUL inside", std::string(kReturning) + std::string(1, '\0') + "x"},
    };
    int tried = 0;
    for (const auto& [path, kind] : routes) {
        if (kind != "read" && kind != "change") continue;
        for (const Sent& sent : uuids) {
            SCOPED_TRACE(path + " (" + kind + ") with " + sent.name);
            // The uuid goes as a JSON string, escaped as the game's encoder writes it.
            rapidjson::StringBuffer quoted;
            rapidjson::Writer<rapidjson::StringBuffer> writer(quoted);
            writer.String(sent.uuid.c_str(), static_cast<rapidjson::SizeType>(sent.uuid.size()));
            const std::string inner(quoted.GetString() + 1, quoted.GetSize() - 2);
            const SignedClient::Reply reply = client->postJson(path, SignedClient::commonParametersOf(inner));
            EXPECT_EQ(reply.code, 90);
            EXPECT_EQ(reply.result, "{}") << "the refusal carries nothing";
            ++tried;
        }
    }
    EXPECT_GT(tried, 500);
    for (const std::string& uuid : players) EXPECT_EQ(store->snapshot(uuid), before[uuid]) << uuid << " changed";
}

// The server cannot tell a second player holding a uuid from its owner (see the threat model);
// what it holds to is that a request reaches the account its uuid names and no other.
TEST_F(ForeignRequest, ARequestReachesTheAccountItsUuidNamesAndNoOther) {
    const std::string returning = store->snapshot(kReturning);
    const long long before = store->value("fixture-friends", "user_data", "game_money");
    ASSERT_GT(before, 100);
    const SignedClient::Reply spent = client->postJson(
        "/user/game_money_use.php", SignedClient::commonParametersOf("fixture-friends", "\"game_money\":100"));
    EXPECT_EQ(spent.code, 1);
    EXPECT_EQ(store->value("fixture-friends", "user_data", "game_money"), before - 100);
    EXPECT_EQ(store->snapshot(kReturning), returning);
}

TEST_F(ForeignRequest, TakeoverGuessesStopAfterAFewWrongPasswordsForAnId) {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(takeover("TK1002", "guess-" + std::to_string(i)), "failure");
    EXPECT_EQ(takeover("TK1002", "fixture-takeover-pass"), "failure") << "the right password is refused for now too";
    // Another id is not held back by them.
    EXPECT_EQ(takeover("RT1001", "wrong"), "failure");
    // A reset of the accounts (a test's) forgets them.
    ASSERT_TRUE(server->reset());
    EXPECT_EQ(takeover("TK1002", "fixture-takeover-pass"), "success");
}

// A server started without --control, as scripts/run starts it for play.
TEST(ServerForPlay, HasNoControlRoutes) {
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const std::string settings = engine::Settings::shared().path();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execl(MIVY_GAME_SERVER, "game_server", "--port", "0", "--settings", settings.c_str(), nullptr);
        std::_Exit(127);
    }
    ::close(out[1]);
    std::string said;
    char buffer[256];
    pollfd readable{out[0], POLLIN, 0};
    // An outside wait: the other process's start, bounded for a loaded machine.
    while (said.find('\n') == std::string::npos && ::poll(&readable, 1, 20000) > 0) {
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        said.append(buffer, static_cast<size_t>(n));
    }
    ::close(out[0]);
    const std::string listening = "listening 127.0.0.1:";
    ASSERT_EQ(said.rfind(listening, 0), 0u) << said;
    httplib::Client http("127.0.0.1", std::atoi(said.c_str() + listening.size()));
    http.set_read_timeout(20, 0);
    for (const char* path : {"/__control/script", "/__control/reset", "/__control/sign", "/__control/open",
                             "/__control/today", "/__control/seed"}) {
        auto res = http.Post(path, R"({"path":"/user/game_money_use.php","replies":[{"code":1}]})", "text/plain");
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404) << path;
    }
    for (const char* path : {"/__control/ping", "/__control/requests", "/__control/held"}) {
        auto res = http.Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404) << path;
    }
    // Its game API still answers.
    SignedClient client(std::atoi(said.c_str() + listening.size()));
    EXPECT_EQ(client.postJson("/mainte/get_mainte_last_date.php", SignedClient::commonParameters()).code, 1);
    ::kill(pid, SIGTERM);
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
}

}  // namespace
