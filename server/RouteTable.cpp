/*
 * Keeps one route for each path and remembers paths registered again.
 */
#include "RouteTable.h"

void RouteTable::add(const std::string& path, Route route) {
    // emplace leaves an existing entry alone, so the first registration stays in force.
    if (!routes_.emplace(path, std::move(route)).second) duplicates_.push_back(path);
}

const RouteTable::Route* RouteTable::find(const std::string& path) const {
    auto it = routes_.find(path);
    return it == routes_.end() ? nullptr : &it->second;
}

std::vector<std::string> RouteTable::paths() const {
    std::vector<std::string> out;
    for (const auto& [path, route] : routes_) out.push_back(path);
    return out;
}
