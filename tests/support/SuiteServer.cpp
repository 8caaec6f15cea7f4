/*
 * Manages a server through the caller's own pointer: start fills it, prepare checks and resets it
 * before a test, and stop deletes and nulls it.
 */
#include "support/SuiteServer.h"

#include <gtest/gtest.h>

namespace support {

void SuiteServer::start(LocalServer*& server) {
    server = new LocalServer();
    // FAIL returns with the pointer still set, so stop can delete the server.
    if (!server->start()) FAIL() << server->error();
}

void SuiteServer::stop(LocalServer*& server) {
    delete server;
    server = nullptr;
}

bool SuiteServer::prepare(LocalServer* server) {
    if (!server || !server->running()) {
        ADD_FAILURE() << "the suite's local server is not running";
        return false;
    }
    if (!server->reset()) {
        ADD_FAILURE() << "the suite's local server did not reset";
        return false;
    }
    server->pointSettingsHere();
    return true;
}

}  // namespace support
