#include <gtest/gtest.h>

#include <httplib.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "RouteCases.h"
#include "SignedClient.h"
#include "StoreView.h"
#include "support/LocalServer.h"
#include "support/SuiteServer.h"

// The server's route table as a whole: every path it registers is played here or in the account
// agreement table, a read changes nothing, and a change the request or the account does not allow
// is refused with the server's code for it and changes nothing either.
namespace {

class RouteTableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { support::SuiteServer::start(server); }
    static void TearDownTestSuite() { support::SuiteServer::stop(server); }
    void SetUp() override {
        ASSERT_TRUE(support::SuiteServer::prepare(server));
        client = std::make_unique<SignedClient>(server->port());
        store = std::make_unique<StoreView>(server->port(), *client);
    }
    static std::string uuidOf(const char* account) { return std::string("fixture-") + account; }
    SignedClient::Reply post(const char* account, const RouteRequest& request) const {
        return client->post(request.path, client->formBody(SignedClient::commonParametersOf(uuidOf(account), request.params)));
    }

    static support::LocalServer* server;
    std::unique_ptr<SignedClient> client;
    std::unique_ptr<StoreView> store;
};

support::LocalServer* RouteTableTest::server = nullptr;

// A route without a case here would be answered untried; a case of a path the server does not
// register, or registers as the other kind, tests nothing it does.
TEST_F(RouteTableTest, EveryRegisteredPathHasItsCasesAndEveryCaseARoute) {
    const std::map<std::string, std::string> routes = store->routes();
    ASSERT_GT(routes.size(), 100u) << "the control request lists the routes";
    std::set<std::string> read, changed, refused;
    for (const RouteCase& c : routecases::reads()) read.insert(c.request.path);
    for (const RouteCase& c : routecases::changes()) changed.insert(c.request.path);
    for (const RefusalCase& c : routecases::refusals()) refused.insert(c.request.path);

    // Played by the stone shop's own tests, which sign the store receipt it needs.
    const std::set<std::string> elsewhere = {"/shop/stone/googleplay/apply_point.php"};
    for (const auto& [path, kind] : routes) {
        if (elsewhere.count(path)) continue;
        SCOPED_TRACE(path + " (" + kind + ")");
        if (kind.find("read") != std::string::npos) {
            EXPECT_TRUE(read.count(path)) << "a read without its case";
        } else {
            EXPECT_TRUE(changed.count(path) || refused.count(path)) << "a change without its case";
        }
    }
    auto expectKind = [&](const std::set<std::string>& paths, const char* kind) {
        for (const std::string& path : paths) {
            auto route = routes.find(path);
            if (route == routes.end()) {
                ADD_FAILURE() << path << " is no route";
            } else {
                EXPECT_NE(route->second.find(kind), std::string::npos) << path << " is a " << route->second;
            }
        }
    };
    expectKind(read, "read");
    expectKind(changed, "change");
    expectKind(refused, "change");
}

class ReadingEndpoint : public RouteTableTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(ReadingEndpoint, AnswersAndChangesNothing) {
    const RouteCase& c = GetParam();
    const std::string before = store->snapshot(uuidOf(c.account));
    const SignedClient::Reply reply = post(c.account, c.request);
    ASSERT_EQ(reply.status, 200);
    // The game's envelope ({"c", "r", "h"}) but for the billing bridge, whose body goes on as it stands.
    if (reply.body.find("\"c\":") != std::string::npos) {
        ASSERT_EQ(reply.code, 1) << reply.body;
        EXPECT_TRUE(client->verify(reply.signature, reply.result));
        EXPECT_FALSE(reply.result.empty());
    } else {
        EXPECT_TRUE(reply.parsed) << reply.body;
    }
    EXPECT_EQ(store->snapshot(uuidOf(c.account)), before);
}

INSTANTIATE_TEST_SUITE_P(Reads, ReadingEndpoint, ::testing::ValuesIn(routecases::reads()),
                         [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

class RefusedEndpoint : public RouteTableTest, public ::testing::WithParamInterface<RefusalCase> {};

// The refusal is the server's code for a request it will not carry out, it changes nothing, and
// it is not remembered as a reply: the same request sent again is judged again.
TEST_P(RefusedEndpoint, IsRefusedWithItsCodeAndChangesNothing) {
    const RefusalCase& c = GetParam();
    SCOPED_TRACE(c.why);
    const std::string before = store->snapshot(uuidOf(c.account));
    const std::string form = client->formBody(SignedClient::commonParametersOf(uuidOf(c.account), c.request.params));
    const SignedClient::Reply reply = client->post(c.request.path, form);
    EXPECT_EQ(reply.code, c.code) << reply.body;
    EXPECT_EQ(store->snapshot(uuidOf(c.account)), before);
    EXPECT_EQ(client->post(c.request.path, form).code, c.code);
    EXPECT_EQ(store->snapshot(uuidOf(c.account)), before);
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedEndpoint, ::testing::ValuesIn(routecases::refusals()),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
