/*
 * Keeps the device's account uuid in a file, or in memory once useAccountInMemory was called, and
 * registers through installed callbacks. registConfRequest hands the request to send; its reply
 * comes back to callbackRegistConfRequest, which stores the uuid, then the own id, and then calls
 * registered. The callbacks live outside the singleton, so installing them needs no instance.
 */
#include "ui/RegistManager.h"

#include <algorithm>
#include <cctype>

#include "engine/FileSystem.h"
#include "lib/FileUtils.h"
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
    if (storedUUID()) newbie_ = false;
}

std::optional<std::string> RegistManager::storedUUID() {
    if (!EngineUtils::isFileExists(kFileNameUniqueData)) return std::nullopt;
    const std::string uuid = qfn::FileUtils::readFromFile(kFileNameUniqueData, kMaxUuidBytes);
    // The cast matters: isalnum given a negative plain char would be undefined behaviour.
    const bool uuidLike = !uuid.empty() && std::all_of(uuid.begin(), uuid.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
    });
    if (!uuidLike) return std::nullopt;
    return uuid;
}

std::string RegistManager::getUUID() const {
    if (memoryUuid_) return *memoryUuid_;
    return storedUUID().value_or(std::string());
}

void RegistManager::useAccountInMemory(const std::string& uuid) {
    // An empty uuid still sets the optional, so getUUID returns "" without reading the file and
    // the player counts as new.
    memoryUuid_ = uuid;
    newbie_ = uuid.empty();
}

bool RegistManager::registConfRequest() {
    const Services& with = services();
    if (!with.send) return false;
    return with.send(kRegistConfPhpFileName, [](engine::ValueMap& reply) {
        // The singleton is looked up when the reply arrives, not captured at sending, since it may
        // not exist by then.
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
    // leaves the previous account in place rather than half of a new one. A folder where the
    // file belongs (a damaged device) would refuse it for good.
    const std::string path = engine::FileSystem::shared().writablePath() + kFileNameUniqueData;
    if (engine::FileSystem::shared().directoryExists(path)) engine::FileSystem::shared().removeDirectory(path);
    return EngineUtils::writeToPrivateFile(uuid, kFileNameUniqueData);
}

bool RegistManager::callbackRegistConfRequest(engine::ValueMap& reply, const std::string& path) {
    auto it = reply.find("uuid");
    const std::string uuid = it != reply.end() ? it->second.asString() : std::string();
    // Storing comes before any state change: if the write fails, ownId_ and newbie_ stay as they
    // were and registered is not called.
    if (uuid.empty() || !storeUUID(uuid)) {
        if (services().unexpectedReply) services().unexpectedReply(path);
        return false;
    }
    auto ownId = reply.find("own_id");
    ownId_ = ownId != reply.end() ? ownId->second.asInt() : 0;
    // Must run before newbie_ is cleared: a first registration passes returning as false, a second
    // one in the same run passes true.
    if (services().registered) services().registered(ownId_, !newbie_);
    newbie_ = false;
    return true;
}
