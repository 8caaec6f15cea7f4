#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/LocalServer.h"
#include "support/TempPaths.h"

namespace engine {
class Node;
}

namespace datatest {

// The table names the loaders ask for, in the order of their batches.
std::vector<std::string> names(const std::string& list);

// A test against the shared local server: a screen for the error popups, a fresh API client,
// fresh writable folders and the build version "10".
class ServerTest : public support::EngineFixture {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Waits for the network threads until done holds (support::waitForWorkers).
    bool stepUntil(const std::function<bool()>& done);
    // The "list" texts of the requests that reached the path, in order.
    std::vector<std::string> lists(const std::string& path);
    // Drops every table singleton and the loaders, as a fresh start of the app would.
    static void dropEverything();

    static support::LocalServer* server;
    support::TempPaths* paths = nullptr;
    engine::Node* screen = nullptr;
    std::string oldBuildVersion;
};

}  // namespace datatest
