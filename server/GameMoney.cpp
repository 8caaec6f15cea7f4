#include "GameMoney.h"

#include <rapidjson/document.h>

int GameMoney::startingMoney(const std::string& uuid) const {
    std::optional<std::string> table = userData_(uuid);
    if (!table) return 0;
    rapidjson::Document doc;
    doc.Parse(table->c_str());
    if (doc.HasParseError() || !doc.IsObject()) return 0;
    // The table is keyed by row; its one record carries the money.
    for (const auto& row : doc.GetObject()) {
        if (row.value.IsObject() && row.value.HasMember("game_money") && row.value["game_money"].IsInt()) {
            return row.value["game_money"].GetInt();
        }
    }
    return 0;
}

std::optional<std::string> GameMoney::use(const std::string& paramsJson) {
    rapidjson::Document params;
    params.Parse(paramsJson.c_str());
    if (params.HasParseError() || !params.IsObject() || !params.HasMember("game_money") ||
        !params["game_money"].IsInt() || params["game_money"].GetInt() <= 0) {
        return std::nullopt;
    }
    const int amount = params["game_money"].GetInt();
    const std::string uuid = params.HasMember("uuid") && params["uuid"].IsString() ? params["uuid"].GetString() : "";
    std::lock_guard lock(mutex_);
    auto [account, added] = money_.try_emplace(uuid, 0);
    if (added) account->second = startingMoney(uuid);
    if (account->second < amount) return std::nullopt;
    account->second -= amount;
    return "{\"game_money\":" + std::to_string(account->second) + "}";
}

void GameMoney::reset() {
    std::lock_guard lock(mutex_);
    money_.clear();
}
