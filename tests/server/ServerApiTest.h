#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "SignedClient.h"
#include "StoreView.h"
#include "support/LocalServer.h"
#include "support/SuiteServer.h"

// The local server's endpoints as the game's client calls them: one server for the suite, the
// fixture accounts reset for each test, a client that signs as the game signs and a view of the
// server's store.
class ServerApiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { support::SuiteServer::start(server); }
    static void TearDownTestSuite() { support::SuiteServer::stop(server); }
    // A suite test checks HasFatalFailure() after it.
    void SetUp() override {
        ASSERT_TRUE(support::SuiteServer::prepare(server));
        client = std::make_unique<SignedClient>(server->port());
        store = std::make_unique<StoreView>(server->port(), *client);
    }

    // A request of the player with that uuid: the common parameters and `extra`.
    SignedClient::Reply post(const std::string& path, const std::string& extra, const std::string& uuid) {
        return client->postJson(path, SignedClient::commonParametersOf(uuid, extra));
    }
    // Its result, which must be a success (code 1).
    rapidjson::Document call(const std::string& path, const std::string& extra, const std::string& uuid) {
        auto reply = post(path, extra, uuid);
        EXPECT_EQ(reply.code, 1) << path << ": " << reply.body;
        return SignedClient::json(reply.result);
    }

    static inline support::LocalServer* server = nullptr;
    std::unique_ptr<SignedClient> client;
    std::unique_ptr<StoreView> store;
};
