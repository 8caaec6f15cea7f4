#include "lib/LocalizedStrings.h"

#include <regex>

#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/Singletons.h"
#include "lib/StrUtils.h"

namespace qfn {

LocalizedStrings* LocalizedStrings::instance_ = nullptr;

LocalizedStrings* LocalizedStrings::getInstance() {
    if (!instance_) {
        instance_ = new LocalizedStrings();
        engine::Singletons::add(&LocalizedStrings::destoryInstance);
    }
    return instance_;
}

void LocalizedStrings::destoryInstance() {
    engine::Singletons::remove(&LocalizedStrings::destoryInstance);
    delete instance_;
    instance_ = nullptr;
}

std::string LocalizedStrings::getSrcFilePath(const std::string& directory) const {
    const auto& files = engine::FileSystem::shared();
    const std::string language = engine::Application::shared().languageCode();
    std::string path = files.fullPath(fmt::format("{}localized.{}.strings", directory, language));
    if (path.empty()) path = files.fullPath(fmt::format("{}localized.strings", directory));
    return path;
}

bool LocalizedStrings::attachStringsWithFile(const std::string& directory) {
    std::string dir = directory;
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    const std::string path = getSrcFilePath(dir);
    if (path.empty()) return false;
    const std::string text = engine::FileSystem::shared().readText(path);
    if (text.empty()) return false;
    attachStringsWithString(text);
    return true;
}

void LocalizedStrings::attachStringsWithString(const std::string& fileText) {
    static const std::regex placeholder(R"(#\[([lh0-9\.]*[dsfu])\])");
    for (const std::string& rawLine : StrUtils::split(fileText, "\n")) {
        const std::string line = StrUtils::trim(rawLine, StrUtils::kDefCharMask);
        if (line.empty() || line[0] == ';') continue;
        const std::vector<std::string> fields = StrUtils::split(line, "\t");
        if (fields.size() != 3) continue;
        const std::string& id = fields[0];
        const std::string& kind = fields[1];
        std::string text = StrUtils::replaceAll(fields[2], "#[n]", "\n");
        StrUtils::replaceAll(&text, "\\n", "\n");
        text = std::regex_replace(text, placeholder, "%$1");
        if (kind == "Array") {
            arrays_[id].push_back(std::move(text));
        } else {
            strings_.emplace(id, std::move(text));  // the first definition wins
        }
    }
}

void LocalizedStrings::detachStrings() {
    strings_.clear();
}

std::string LocalizedStrings::get(const std::string& id) const {
    auto it = strings_.find(id);
    return it == strings_.end() ? missingText(id) : it->second;
}

const std::vector<std::string>* LocalizedStrings::getArray(const std::string& id) const {
    auto it = arrays_.find(id);
    return it == arrays_.end() ? nullptr : &it->second;
}

std::string LocalizedStrings::missingText(const std::string& id) {
    return fmt::format("**NoStringID({})**", id);
}

}  // namespace qfn
