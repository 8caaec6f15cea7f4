#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <rapidjson/document.h>

#include "ServerApiTest.h"
#include "SignedClient.h"
#include "engine/Settings.h"
#include "support/LocalServer.h"
#include "support/SuiteServer.h"

namespace {

constexpr const char* kUse = "/user/game_money_use.php";
constexpr const char* kReturning = "fixture-returning";  // 5000 gold

// How a request runs on the local server: one transaction, its reply after the commit, the
// game's repeat of a request answered with the first reply, concurrent changes all kept.
class RequestTransaction : public ServerApiTest {
protected:
    static std::string spend(int amount) {
        return SignedClient::commonParametersOf(kReturning, "\"game_money\":" + std::to_string(amount));
    }
    long long storedGold() const {
        auto reply = client->postJson("/user/get_user_data.php",
                                      SignedClient::commonParametersOf(kReturning, R"("name":"user_data")"));
        rapidjson::Document table = SignedClient::json(reply.result);
        return table.IsObject() && table.HasMember("1") ? table["1"]["game_money"].GetInt64() : -1;
    }
};

TEST_F(RequestTransaction, TheSameRequestSentAgainGetsItsFirstReplyAndPaysOnce) {
    // The game's retry after a cut connection sends the very same form (digest and data).
    const std::string body = client->formBody(spend(300));
    auto first = client->post(kUse, body);
    auto again = client->post(kUse, body);
    ASSERT_EQ(first.code, 1) << first.body;
    ASSERT_EQ(again.code, 1) << again.body;
    EXPECT_EQ(again.result, first.result);
    EXPECT_TRUE(client->verify(again.signature, again.result));
    EXPECT_EQ(SignedClient::json(first.result)["game_money"].GetInt(), 4700);
    EXPECT_EQ(storedGold(), 4700);

    // A new request with the same data is a second purchase, and pays again.
    EXPECT_EQ(SignedClient::json(client->postJson(kUse, spend(300)).result)["game_money"].GetInt(), 4400);
    EXPECT_EQ(storedGold(), 4400);
}

TEST_F(RequestTransaction, ARepeatedRegistrationGivesTheSameNewAccount) {
    const std::string body = client->formBody(SignedClient::commonParameters());
    const std::string first = SignedClient::json(client->post("/user/regist_conf.php", body).result)["uuid"].GetString();
    const std::string again = SignedClient::json(client->post("/user/regist_conf.php", body).result)["uuid"].GetString();
    EXPECT_EQ(again, first);
    const std::string other =
        SignedClient::json(client->postJson("/user/regist_conf.php", SignedClient::commonParameters()).result)["uuid"]
            .GetString();
    EXPECT_NE(other, first);
}

TEST_F(RequestTransaction, ChangesOfOneAccountAtOnceAreAllKept) {
    constexpr int kClients = 16;
    constexpr int kEach = 4;
    std::atomic<int> paid{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&] {
            SignedClient own(server->port());
            for (int i = 0; i < kEach; ++i) {
                if (own.postJson(kUse, spend(7)).code == 1) ++paid;
            }
        });
    }
    for (std::thread& t : clients) t.join();
    EXPECT_EQ(paid.load(), kClients * kEach);
    EXPECT_EQ(storedGold(), 5000 - 7 * paid.load());
}

TEST_F(RequestTransaction, OneRequestSentManyTimesAtOncePaysOnce) {
    const std::string body = client->formBody(spend(1000));
    std::vector<SignedClient::Reply> replies(8);
    std::vector<std::thread> clients;
    for (auto& reply : replies) {
        clients.emplace_back([&reply, &body] { reply = SignedClient(server->port()).post(kUse, body); });
    }
    for (std::thread& t : clients) t.join();
    for (const auto& reply : replies) {
        EXPECT_EQ(reply.code, 1) << reply.body;
        EXPECT_EQ(reply.result, replies.front().result);
    }
    EXPECT_EQ(storedGold(), 4000);
}

TEST_F(RequestTransaction, ARefusedChangeKeepsNothingAndIsNotRemembered) {
    const std::string body = client->formBody(spend(6000));
    EXPECT_EQ(client->post(kUse, body).code, 91);
    EXPECT_EQ(storedGold(), 5000);
    // Refused again rather than answered from a kept reply: nothing was kept.
    EXPECT_EQ(client->post(kUse, body).code, 91);
}

// A second server on the port of a running one stops at once with the reason.
TEST_F(RequestTransaction, ASecondServerOnAUsedPortExitsWithItsMessage) {
    int err[2];
    ASSERT_EQ(::pipe(err), 0);
    const std::string port = std::to_string(server->port());
    const std::string settings = engine::Settings::shared().path();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(err[1], STDERR_FILENO);
        ::close(err[0]);
        ::close(err[1]);
        ::execl(MIVY_GAME_SERVER, "game_server", "--port", port.c_str(), "--settings", settings.c_str(), nullptr);
        std::_Exit(127);
    }
    ::close(err[1]);
    std::string said;
    char buffer[256];
    pollfd readable{err[0], POLLIN, 0};
    // An outside wait: the other process's start, bounded for a loaded machine.
    while (::poll(&readable, 1, 20000) > 0) {
        const ssize_t n = ::read(err[0], buffer, sizeof buffer);
        if (n <= 0) break;
        said.append(buffer, static_cast<size_t>(n));
    }
    ::close(err[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(said.find("port " + port + " is in use"), std::string::npos) << said;
    // The first server still answers.
    EXPECT_EQ(client->postJson(kUse, spend(1)).code, 1);
}

}  // namespace
