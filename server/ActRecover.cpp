#include "ActRecover.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Fixtures.h"

namespace {

int intOf(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject() || !object.HasMember(key)) return 0;
    const rapidjson::Value& v = object[key];
    return v.IsInt() ? v.GetInt() : 0;
}

std::string textOf(const rapidjson::Value& value) {
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    value.Accept(w);
    return std::string(buf.GetString(), buf.GetSize());
}

// The first record of a one-record table ({"update_time", "1": row}).
const rapidjson::Value* firstRow(const rapidjson::Document& table) {
    if (!table.IsObject()) return nullptr;
    for (const auto& member : table.GetObject()) {
        if (member.value.IsObject()) return &member.value;
    }
    return nullptr;
}

// A stored row with some integer fields replaced.
std::string withFields(const std::string& row, const std::map<std::string, int>& fields) {
    rapidjson::Document doc;
    doc.Parse(row.c_str());
    if (doc.HasParseError() || !doc.IsObject()) doc.SetObject();
    for (const auto& [key, value] : fields) {
        if (doc.HasMember(key.c_str())) {
            doc[key.c_str()].SetInt(value);
        } else {
            doc.AddMember(rapidjson::Value(key.c_str(), doc.GetAllocator()), rapidjson::Value(value), doc.GetAllocator());
        }
    }
    return textOf(doc);
}

}  // namespace

ActRecover::ActRecover(UserTable userTable, const std::string& ticketFile) : userTable_(std::move(userTable)) {
    rapidjson::Document tickets;
    tickets.Parse(Fixtures::readFile(ticketFile).c_str());
    if (!tickets.HasParseError()) {
        fullTicket_ = intOf(tickets, "actpt_heal_id");
        halfTicket_ = intOf(tickets, "actpt_heal_half_id");
    }
}

ActRecover::Account ActRecover::load(const std::string& uuid) const {
    Account account;
    rapidjson::Document doc;
    if (auto status = userTable_(uuid, "user_status")) {
        doc.Parse(status->c_str());
        if (const rapidjson::Value* row = doc.HasParseError() ? nullptr : firstRow(doc)) {
            account.actpt = intOf(*row, "actpt");
            account.actptMax = intOf(*row, "actpt_max");
            account.statusRow = textOf(*row);
        }
    }
    if (auto data = userTable_(uuid, "user_data")) {
        doc.Parse(data->c_str());
        if (const rapidjson::Value* row = doc.HasParseError() ? nullptr : firstRow(doc)) {
            account.stones = intOf(*row, "real_money_point");
            account.userDataRow = textOf(*row);
        }
    }
    if (auto items = userTable_(uuid, "user_item")) {
        doc.Parse(items->c_str());
        if (!doc.HasParseError() && doc.IsObject()) {
            for (const auto& member : doc.GetObject()) {
                if (!member.value.IsObject()) continue;
                const int id = intOf(member.value, "item_id");
                account.items[id] = intOf(member.value, "num");
                account.itemRows[id] = textOf(member.value);
            }
        }
    }
    return account;
}

std::string ActRecover::reply(const Account& account) const {
    std::string items = "{";
    int position = 1;
    for (const auto& [id, count] : account.items) {
        if (count <= 0) continue;
        auto row = account.itemRows.find(id);
        const std::string stored = row == account.itemRows.end() ? "{}" : row->second;
        if (position > 1) items += ",";
        items += "\"" + std::to_string(position++) + "\":" + withFields(stored, {{"item_id", id}, {"num", count}});
    }
    items += "}";
    return "{\"user_status\":" + withFields(account.statusRow, {{"actpt", account.actpt}}) +
           ",\"user_item\":" + items + ",\"user_data\":" +
           withFields(account.userDataRow, {{"real_money_point", account.stones}}) + "}";
}

std::optional<std::string> ActRecover::recover(const std::string& paramsJson) {
    rapidjson::Document params;
    params.Parse(paramsJson.c_str());
    if (params.HasParseError() || !params.IsObject()) return std::nullopt;
    const bool half = intOf(params, "type") == kTypeHalf;
    const std::string uuid = params.HasMember("uuid") && params["uuid"].IsString() ? params["uuid"].GetString() : "";
    std::lock_guard lock(mutex_);
    auto found = accounts_.find(uuid);
    if (found == accounts_.end()) found = accounts_.emplace(uuid, load(uuid)).first;
    Account account = found->second;
    if (half) {
        if (account.items[halfTicket_] <= 0) return std::nullopt;
        --account.items[halfTicket_];
        account.actpt += account.actptMax / 2;
    } else {
        if (account.items[fullTicket_] > 0) {
            --account.items[fullTicket_];
        } else if (account.stones >= kStoneCost) {
            account.stones -= kStoneCost;
        } else {
            return std::nullopt;
        }
        account.actpt += account.actptMax;
    }
    found->second = account;
    return reply(account);
}

void ActRecover::reset() {
    std::lock_guard lock(mutex_);
    accounts_.clear();
}
