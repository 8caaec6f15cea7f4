#pragma once

// Every table the loaders load, with the local server's fixture text of each: master and rule
// tables from the server's tables, user tables from a fixture account's (the server's own where
// the account has none). For the benchmarks that build the game's tables from what the server
// would send. Needs the test_tables library among the benchmark's deps.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/AllTables.h"

namespace bench {

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fixture file of a table of this kind ("master", "ini" or "user"): master and user tables by
// name, rule tables by their path ("/lock/setting.ini"); `account` names the fixture account a
// user table is read from.
inline std::string fixtureOf(const std::string& kind, const std::string& name, const std::string& account) {
    const std::string tables = MIVY_SOURCE_DIR "/server/data/tables/";
    if (kind == "ini") return tables + "ini" + name.substr(0, name.size() - 4) + ".json";
    if (kind == "user") {
        const std::string path = MIVY_SOURCE_DIR "/server/data/accounts/" + account + "/tables/" + name + ".json";
        if (std::filesystem::exists(path)) return path;
    }
    return tables + kind + "/" + name + ".json";
}

// Hands every table of the loaders to `each(kind, table, name)`, master tables first, then the rule
// tables, then the user tables, each kind in its loader's order.
inline void forEachTable(const std::function<void(const std::string&, BaseDataTable*, const std::string&)>& each) {
    const std::pair<const char*, const std::vector<datatest::TableEntry>*> kinds[] = {
        {"master", &datatest::masterTables()}, {"ini", &datatest::iniTables()}, {"user", &datatest::userTables()}};
    for (const auto& [kind, entries] : kinds) {
        for (const datatest::TableEntry& entry : *entries) {
            BaseDataTable* table = entry.instance();
            each(kind, table, entry.name());
        }
    }
}

}  // namespace bench
