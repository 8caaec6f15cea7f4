/*
 * Keeps the suite's server in a static pointer, which outlives the fixture object made for each
 * test; SetUp returns at its first failed assertion, before the settings are redirected.
 */
#include "support/ServerFixture.h"

namespace support {

LocalServer* ServerFixture::server = nullptr;

void ServerFixture::SetUpTestSuite() {
    server = new LocalServer();
    if (!server->start()) FAIL() << server->error();
}

void ServerFixture::TearDownTestSuite() {
    delete server;
    server = nullptr;
}

void ServerFixture::SetUp() {
    EngineFixture::SetUp();
    ASSERT_TRUE(server && server->running());
    ASSERT_TRUE(server->reset());
    server->pointSettingsHere();
}

}  // namespace support
