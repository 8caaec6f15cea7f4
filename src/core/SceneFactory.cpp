/*
 * Keeps one process-wide table of maker functions for screens and popups, keyed by name, and runs
 * the matching one when a scene or popup is asked for. Setting a maker goes through one shared
 * helper, which also lets the missing-name warning be logged again. Command-line text becomes a
 * screen name and named arguments by the order the maker declared, so a screen's maker must be set
 * before its command line can be parsed. Nothing here locks the table.
 */
#include "core/SceneFactory.h"

#include <map>
#include <set>

#include "engine/Log.h"

namespace {

template <class M>
struct Entry {
    M maker;
    std::vector<std::string> argumentNames;
};

struct Registry {
    std::map<std::string, Entry<SceneFactory::Maker>> screens;
    std::map<std::string, Entry<SceneFactory::PopupMaker>> popups;
    // Names already reported missing: a menu asked every frame must not flood the log.
    std::set<std::string> reported;
};

// Built on first use, so a maker can be set even from another file's static initializer.
Registry& registry() {
    static Registry all;
    return all;
}

template <class M>
void put(std::map<std::string, Entry<M>>& entries, const std::string& name, M maker, std::vector<std::string> arguments) {
    // A stored empty maker would make hasMaker answer true and the later call throw
    // std::bad_function_call, so it erases the entry instead.
    if (maker) {
        entries[name] = Entry<M>{std::move(maker), std::move(arguments)};
    } else {
        entries.erase(name);
    }
    // Runs for a removal too, so the next miss of this name is logged again.
    registry().reported.erase(name);
}

// At most nine digits count as a number, which keeps std::stoi within a 32-bit int: "-12" gives
// -12, while "1234567890", a lone "-" and an empty text stay text.
engine::Value commandLineValue(const std::string& text) {
    size_t digits = text.size() > 1 && text[0] == '-' ? 1 : 0;
    const bool number = digits < text.size() && text.size() - digits <= 9 &&
                        text.find_first_not_of("0123456789", digits) == std::string::npos;
    return number ? engine::Value(std::stoi(text)) : engine::Value(text);
}

// Empty parts are kept: "a::b" gives "a", "" and "b". An empty text gives one empty part, so the
// result always has a front.
std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Screens and popups share the set, so a name missing as both is logged once.
void reportMissing(const std::string& name) {
    if (registry().reported.insert(name).second) engine::Log::warning("scene", "no maker for " + name);
}

}  // namespace

void SceneFactory::setMaker(const std::string& name, Maker maker, std::vector<std::string> argumentNames) {
    put(registry().screens, name, std::move(maker), std::move(argumentNames));
}

void SceneFactory::setPopupMaker(const std::string& name, PopupMaker maker, std::vector<std::string> argumentNames) {
    put(registry().popups, name, std::move(maker), std::move(argumentNames));
}

bool SceneFactory::hasMaker(const std::string& name) { return registry().screens.count(name) != 0; }

bool SceneFactory::hasPopupMaker(const std::string& name) { return registry().popups.count(name) != 0; }

std::vector<std::string> SceneFactory::names() {
    std::vector<std::string> all;
    for (const auto& [name, entry] : registry().screens) all.push_back(name);
    return all;
}

// A name used by both a screen and a popup answers with the screen's arguments.
std::vector<std::string> SceneFactory::argumentNames(const std::string& name) {
    if (auto it = registry().screens.find(name); it != registry().screens.end()) return it->second.argumentNames;
    if (auto it = registry().popups.find(name); it != registry().popups.end()) return it->second.argumentNames;
    return {};
}

// `value` is written only on success with a given argument, so a caller can preset its default
// there.
bool SceneFactory::readInt(const SceneArgs& args, const char* name, int& value, bool& given) {
    auto it = args.find(name);
    given = it != args.end();
    if (!given) return true;
    if (it->second.type() != engine::Value::Type::Int) return false;
    value = it->second.asInt();
    return true;
}

bool SceneFactory::parseCommandLine(const std::string& text, std::string& name, SceneArgs& args, std::string& error) {
    std::vector<std::string> parts = splitAt(text, ':');
    name = parts.front();
    args.clear();
    if (!hasMaker(name)) {
        error = "no screen is called \"" + name + "\"";
        return false;
    }
    const std::vector<std::string> declared = argumentNames(name);
    // The first part is the name, hence the minus one. Fewer arguments than declared are accepted
    // and simply stay out of `args`; a trailing ":" counts as an empty argument.
    if (parts.size() - 1 > declared.size()) {
        error = name + " takes " + std::to_string(declared.size()) + " argument(s), not " +
                std::to_string(parts.size() - 1);
        return false;
    }
    for (size_t i = 1; i < parts.size(); ++i) {
        // With "view" and "mode" declared, "NAME:4:1,2" gives view the int 4 and mode a list of 1
        // and 2.
        if (parts[i].find(',') == std::string::npos) {
            args[declared[i - 1]] = commandLineValue(parts[i]);
            continue;
        }
        engine::ValueVector list;
        for (const std::string& item : splitAt(parts[i], ',')) list.push_back(commandLineValue(item));
        args[declared[i - 1]] = engine::Value(std::move(list));
    }
    return true;
}

void SceneFactory::clear() {
    registry().screens.clear();
    registry().popups.clear();
    registry().reported.clear();
}

engine::Scene* SceneFactory::createScene(const std::string& name, const SceneArgs& args) {
    auto it = registry().screens.find(name);
    if (it != registry().screens.end()) {
        // A copy: the maker may install or remove makers while it runs.
        Maker maker = it->second.maker;
        return maker(args);
    }
    // Tested after the lookup, so an installed title maker takes precedence over this fallback.
    if (name == kTitle) {
        engine::Log::info("scene", "no title screen in this build; going to the logo screen");
        return createStartScene();
    }
    reportMissing(name);
    return nullptr;
}

engine::Node* SceneFactory::createPopup(const std::string& name, const SceneArgs& args) {
    auto it = registry().popups.find(name);
    if (it == registry().popups.end()) {
        reportMissing(name);
        return nullptr;
    }
    // Copied as in createScene: erasing the entry would otherwise destroy the function while it
    // runs.
    PopupMaker maker = it->second.maker;
    return maker(args);
}
