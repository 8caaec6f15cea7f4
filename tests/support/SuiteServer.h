#pragma once

#include "support/LocalServer.h"

namespace support {

// One local game server for a whole test suite, so that each test pays only for a reset of its
// records. A fixture starts it from SetUpTestSuite, stops it from TearDownTestSuite and prepares
// it from SetUp.
class SuiteServer {
public:
    // A server that does not start fails the suite.
    static void start(LocalServer*& server);
    static void stop(LocalServer*& server);
    // Resets the records and points the settings at the server; false (the failure recorded) when
    // the server is gone or does not reset.
    static bool prepare(LocalServer* server);
};

}  // namespace support
