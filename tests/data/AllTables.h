#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/master/BaseDataTable.h"

namespace datatest {

// Every table the loaders load, reached without naming its class.
struct TableEntry {
    std::function<BaseDataTable*()> instance;  // made when missing
    std::function<std::string()> name;         // "" when there is no instance
    std::function<void()> destroy;
};

// The 37 loaded master tables, in the loader's order.
const std::vector<TableEntry>& masterTables();
const std::vector<TableEntry>& userTables();
const std::vector<TableEntry>& iniTables();
void destroyAllTables();

}  // namespace datatest
