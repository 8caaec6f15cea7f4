/*
 * Two handlers edit the first row of the account's settings table. Each parses the row, or starts
 * an empty object when there is none, overwrites its own columns and writes the row back inside
 * the editRows callback, so the settings and the push token do not wipe each other out.
 */
#include "SettingEndpoints.h"

#include <string>
#include <vector>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "RowJson.h"

void SettingEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kSetSettingPath, [this](const ApiRequest& r) { return setSetting(r); });
    routes.changes(kPushIdPath, [this](const ApiRequest& r) { return setPushId(r); });
}

Answer SettingEndpoints::setSetting(const ApiRequest& request) {
    // The request's names and the record's columns, with each value's largest.
    static const struct {
        const char* param;
        const char* column;
        long long max;
    } kFields[] = {{"bgm", "bgm_volume", kVolumeMax},     {"se", "se_volume", kVolumeMax},
                   {"voice", "voice_volume", kVolumeMax}, {"auto_keep_flg", "auto_keep_flg", 1},
                   {"auto_skill_flg", "auto_skill_flg", 1}, {"notification", "push_notification_flg", kNotificationBits},
                   {"skip", "skip_flg", 1},               {"auto_flg", "auto_flg", 1}};
    std::vector<long long> values;
    // Every value is checked before the store is touched, so one bad value, such as a bgm of 11,
    // leaves the whole record as it was.
    for (const auto& field : kFields) {
        const std::optional<long long> value = request.number(field.param);
        if (!value || *value < 0 || *value > field.max) {
            return Answer::refused(std::string("\"") + field.param + "\" is missing or out of its range");
        }
        values.push_back(*value);
    }
    std::string stored;
    const bool kept = accounts_.editRows(
        request.ownId(), kTable,
        [&](std::vector<std::string>& rows) {
            rapidjson::Document row = rows.empty() ? rapidjson::Document(rapidjson::kObjectType) : RowJson::parsed(rows.front());
            RowJson::setNumber(row, "own_id", request.ownId());
            // values[i] belongs to kFields[i]: the loop above pushed one value per field in the
            // same order, and a failed check has already returned.
            for (size_t i = 0; i < values.size(); ++i) RowJson::setNumber(row, kFields[i].column, values[i]);
            // Kept outside the callback because the reply is the whole row, including columns this
            // request does not name.
            stored = RowJson::compact(row);
            if (rows.empty()) rows.push_back(stored);
            rows.front() = stored;
            return true;
        },
        true);
    if (!kept) return Answer::refused("the settings could not be kept");
    return Answer::result(stored);
}

Answer SettingEndpoints::setPushId(const ApiRequest& request) {
    const std::string token = request.text("push_id");
    const bool kept = accounts_.editRows(
        request.ownId(), kTable,
        [&](std::vector<std::string>& rows) {
            rapidjson::Document row = rows.empty() ? rapidjson::Document(rapidjson::kObjectType) : RowJson::parsed(rows.front());
            RowJson::setNumber(row, "own_id", request.ownId());
            RowJson::setText(row, "push_reg_id", token);
            // An empty slot goes in first, so that front() exists when the account has no row yet.
            if (rows.empty()) rows.emplace_back();
            rows.front() = RowJson::compact(row);
            return true;
        },
        true);
    if (!kept) return Answer::refused("the push token could not be kept");
    return Answer::result("{\"updated\":true}");
}
