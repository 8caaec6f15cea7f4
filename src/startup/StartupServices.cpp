/*
 * Fills RegistManager's service table with functions that forward to the API client, the SDK
 * wrappers and the table managers. An accepted registration first sets the player id everywhere,
 * then refreshes the User-Agent, and only then queues the table loads.
 */
#include "startup/StartupServices.h"

#include <string>

#include "core/CrashlyticsInterface.h"
#include "core/HttpClientEx.h"
#include "core/NoahPass.h"
#include "data/ini/DataIniFileManager.h"
#include "data/user/DataBaseManager.h"
#include "startup/DataManager.h"
#include "ui/RegistManager.h"

void StartupServices::install() {
    RegistManager::Services services;
    services.send = [](const std::string& path, std::function<void(engine::ValueMap&)> success) {
        return HttpClientEx::getInstance()->sendPost(path, std::move(success));
    };
    services.registered = [](int ownId, bool returning) {
        const std::string id = std::to_string(ownId);
        NoahPass::setGUID(id);
        CrashlyticsInterface::setUserIdentifier(id);
        HttpClientEx::getInstance()->setUserAgent();
        queueTableLoads(returning);
    };
    services.unexpectedReply = [](const std::string& path) { HttpClientEx::getInstance()->reportUnexpectedReply(path); };
    RegistManager::installServices(std::move(services));
}

// The results of the requests are not looked at: a load that reports false does not hold back the
// ones after it.
void StartupServices::queueTableLoads(bool returning) {
    DataBaseManager::getOrCreate()->allMasterInitRequest();
    DataIniFileManager::getOrCreate()->allInitRequest();
    // Cached tables of a returning player may be stale; a new device has none.
    if (returning) DataManager::getOrCreate()->updateCheckRequest();
    // Kept last, so the user tables are asked for after the master and rule tables.
    DataBaseManager::getOrCreate()->allUserDataInitRequest();
}
