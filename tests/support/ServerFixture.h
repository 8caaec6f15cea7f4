#pragma once

#include "support/EngineFixture.h"
#include "support/LocalServer.h"

namespace support {

// An engine fixture with the local game server: one server for a test suite, its scripts and
// records reset for every test, and the settings pointed at it.
class ServerFixture : public EngineFixture {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    static LocalServer* server;
};

}  // namespace support
