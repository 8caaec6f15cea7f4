#include "ui/RegistManager.h"

#include "ui/EngineUtils.h"

namespace {
RegistManager::Services& installed() {
    static RegistManager::Services services;
    return services;
}
}  // namespace

void RegistManager::installServices(Services services) { installed() = std::move(services); }

const RegistManager::Services& RegistManager::services() { return installed(); }

RegistManager::RegistManager() {
    if (EngineUtils::isFileExists(kFileNameUniqueData)) newbie_ = false;
}

std::string RegistManager::getUUID() const {
    if (memoryUuid_) return *memoryUuid_;
    if (!EngineUtils::isFileExists(kFileNameUniqueData)) return {};
    return EngineUtils::readFromFile(kFileNameUniqueData);
}

void RegistManager::useAccountInMemory(const std::string& uuid) {
    memoryUuid_ = uuid;
    newbie_ = uuid.empty();
}

bool RegistManager::registConfRequest() {
    const Services& with = services();
    if (!with.send) return false;
    return with.send(kRegistConfPhpFileName, [](engine::ValueMap& reply) {
        if (!_instance) createInstance();
        _instance->callbackRegistConfRequest(reply);
    });
}

bool RegistManager::storeUUID(const std::string& uuid) {
    if (memoryUuid_) {
        memoryUuid_ = uuid;
        return true;
    }
    // The uuid is the account's only key: only this user may read it, and a write cut short
    // leaves the previous account in place rather than half of a new one.
    return EngineUtils::writeToPrivateFile(uuid, kFileNameUniqueData);
}

bool RegistManager::callbackRegistConfRequest(engine::ValueMap& reply, const std::string& path) {
    auto it = reply.find("uuid");
    const std::string uuid = it != reply.end() ? it->second.asString() : std::string();
    if (uuid.empty() || !storeUUID(uuid)) {
        if (services().unexpectedReply) services().unexpectedReply(path);
        return false;
    }
    auto ownId = reply.find("own_id");
    ownId_ = ownId != reply.end() ? ownId->second.asInt() : 0;
    if (services().registered) services().registered(ownId_, !newbie_);
    newbie_ = false;
    return true;
}
