/*
 * Checks the realtime side from outside: a session opened on its own port, and a frame signature
 * made by the game server and checked with the client's verify.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include "SignedClient.h"
#include "support/LocalServer.h"

namespace {

TEST(RealtimePeer, StartsBesideTheServerAndOpensSocketIoSessions) {
    support::LocalServer server(support::LocalServer::Options{true, ""});
    ASSERT_TRUE(server.start()) << server.error();
    ASSERT_GT(server.realtimePort(), 0);
    httplib::Client http("127.0.0.1", server.realtimePort());
    // The engine.io v4 handshake over polling: an "open" packet (type 0) with the session.
    auto res = http.Get("/socket.io/?EIO=4&transport=polling");
    // An httplib result is false when no response came, so this must hold before res is
    // dereferenced.
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    ASSERT_FALSE(res->body.empty());
    EXPECT_EQ(res->body[0], '0');
    EXPECT_NE(res->body.find("\"sid\""), std::string::npos);
}

TEST(RealtimePeer, FramesAreSignedByTheServerWithTheKeyTheClientVerifies) {
    support::LocalServer server;
    ASSERT_TRUE(server.start()) << server.error();
    httplib::Client http("127.0.0.1", server.port());
    auto res = http.Post("/__control/sign", "{\"room\":\"abc\"}", "text/plain");
    ASSERT_TRUE(res);
    SignedClient client(server.port());
    EXPECT_TRUE(client.verify(res->body, "{\"room\":\"abc\"}"));
    // One letter changed, abc to abd, must fail: a verify that accepted everything would pass the
    // line above.
    EXPECT_FALSE(client.verify(res->body, "{\"room\":\"abd\"}"));
}

}  // namespace
