#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/ini/DataIniFileManager.h"
#include "data/user/DataBaseManager.h"
#include "support/ApiSteps.h"
#include "support/LocalServer.h"
#include "support/Workers.h"
#include "ui/RegistManager.h"

namespace support {

// The player of a fixture account (server/data/accounts/NAME) as the start road leaves them:
// every master, rule and user table loaded from the local server for that account's uuid, and
// the server's record of requests emptied. For tests of the game's screens (it needs the data
// library).
struct FixtureAccount {
    static void play(LocalServer* server, const std::string& account) {
        RegistManager::getOrCreate()->useAccountInMemory("fixture-" + account);
        DataBaseManager::destroyInstance();
        DataIniFileManager::destroyInstance();
        DataBaseManager* db = DataBaseManager::getOrCreate();
        DataIniFileManager* ini = DataIniFileManager::getOrCreate();
        ASSERT_TRUE(db->allMasterInitRequest());
        ASSERT_EQ(ini->allInitRequest(), 1);
        ASSERT_TRUE(db->allUserDataInitRequest());
        ASSERT_TRUE(waitForWorkers([&] { return db->MasterInitIsEnd() && ini->initIsEnd() && db->UserInitIsEnd(); }));
        ASSERT_TRUE(ApiSteps::waitForIdle());
        ASSERT_TRUE(server->clearRecords());
    }
};

}  // namespace support
