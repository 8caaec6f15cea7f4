#include "RouteTable.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

void RouteTable::add(const std::string& path, Route route) {
    if (!routes_.emplace(path, std::move(route)).second) duplicates_.push_back(path);
}

const RouteTable::Route* RouteTable::find(const std::string& path) const {
    auto it = routes_.find(path);
    return it == routes_.end() ? nullptr : &it->second;
}

std::string RouteTable::json() const {
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    w.StartObject();
    for (const auto& [path, route] : routes_) {
        w.Key(path.c_str());
        std::string kind = route.kind == Kind::Read ? "read" : "change";
        if (route.caller == Caller::Device) kind = "device " + kind;
        w.String(kind.c_str());
    }
    w.EndObject();
    return std::string(buf.GetString(), buf.GetSize());
}
