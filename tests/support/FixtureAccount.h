#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/ini/DataIniFileManager.h"
#include "data/user/DataBaseManager.h"
#include "lib/JSON.h"
#include "support/ApiSteps.h"
#include "support/Workers.h"
#include "ui/RegistManager.h"

namespace support {

// The game's tables as the start road loads them for one of the local server's fixture accounts
// (its uuid in memory only), every reply in. For the game's screen harnesses.
inline void playFixtureAccount(const std::string& account) {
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
}

// Replaces T's singleton with one loaded from a table's JSON text.
template <class T>
void loadTableJson(const std::string& json) {
    T::destroyInstance();
    T::createInstance();
    engine::ValueMap table = qfn::JSON::decodeObjectFromString(json);
    T::_instance->initResponse(table);
}

}  // namespace support
