#include "ui/RegistManager.h"

#include "ui/EngineUtils.h"

RegistManager::RegistManager() {
    if (EngineUtils::isFileExists(kFileNameUniqueData)) newbie_ = false;
}

std::string RegistManager::getUUID() const {
    if (!EngineUtils::isFileExists(kFileNameUniqueData)) return {};
    return EngineUtils::readFromFile(kFileNameUniqueData);
}
