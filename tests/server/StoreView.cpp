/*
 * Reads an account's tables from the server on the loopback address and sends it control requests.
 * The table reads all end in batch, which posts one signed request for a list of names and unpacks
 * the reply into a JSON object keyed by table name. From that object table copies one entry, value
 * and rowsWhere scan the entry's rows, and snapshot writes the whole as text. Nothing is cached,
 * so each read sees the store as it is at that moment. The control requests go through a plain
 * HTTP client on port_ instead of the signed one.
 */
#include "StoreView.h"

#include <httplib.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "java/Crypto.h"

namespace {

// Members are written in the order the document holds them, so two values give equal texts only
// when their order matches too.
std::string compact(const rapidjson::Value& value) {
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    value.Accept(w);
    return std::string(buf.GetString(), buf.GetSize());
}

}  // namespace

const std::vector<std::string>& StoreView::tableNames() {
    // Built on the first call and shared afterwards, so the returned reference stays valid. A
    // snapshot covers just these names: a change in a table not listed here goes unnoticed by it.
    static const std::vector<std::string> names = {
        "user_avatar", "user_avatar_book", "user_avatar_equipment", "user_book", "user_book_comp", "user_build",
        "user_campaign_gacha", "user_card", "user_card_book", "user_chaos_word", "user_character",
        "user_character_awake", "user_character_book", "user_conversation", "user_data", "user_degree",
        "user_document", "user_equipment", "user_equipment_book", "user_equipment_create", "user_esoteric",
        "user_event", "user_expedition", "user_friend", "user_gacha", "user_ghost", "user_invasion", "user_item",
        "user_item_book", "user_match", "user_material", "user_material_book", "user_party", "user_present",
        "user_quest", "user_quest_entry", "user_setting", "user_stage", "user_status", "user_thema_skill",
        "user_tutorial", "user_login_bonus", "user_mission", "user_present_history", "user_event_mission",
        "user_mail_address", "user_serial", "user_helper_bonus", "user_ghost_message",
        // the server's own: the arena rooms of the player's world matching
        "match_room"};
    return names;
}

bool StoreView::control(const std::string& path, const std::string& body) const {
    httplib::Client http("127.0.0.1", port_);
    auto res = http.Post(path.c_str(), body, "text/plain");
    // No response at all and a status other than 200 both give false.
    return res && res->status == 200;
}

std::map<std::string, std::string> StoreView::routes() const {
    std::map<std::string, std::string> routes;
    httplib::Client control("127.0.0.1", port_);
    auto res = control.Get("/__control/routes");
    if (!res || res->status != 200) return routes;
    rapidjson::Document doc;
    doc.Parse(res->body.c_str());
    // Text that does not parse leaves the document null, so this check covers broken JSON as well;
    // the caller gets an empty map, as for a failed request.
    if (!doc.IsObject()) return routes;
    for (const auto& member : doc.GetObject()) routes[member.name.GetString()] = member.value.GetString();
    return routes;
}

rapidjson::Document StoreView::batch(const std::string& uuid, const std::vector<std::string>& names) const {
    std::string list;
    // The names are joined by colons: "user_card" and "user_item" become "user_card:user_item".
    for (const std::string& name : names) list += (list.empty() ? "" : ":") + name;
    auto reply = client_.postJson("/user/get_user_data_v2.php",
                                  SignedClient::commonParametersOf(uuid, "\"list\":\"" + list + "\""));
    rapidjson::Document tables(rapidjson::kObjectType);
    rapidjson::Document result = SignedClient::json(reply.result);
    // A result that is no object gives an empty object, which callers cannot tell from an account
    // without these tables.
    if (!result.IsObject()) return tables;
    for (const auto& member : result.GetObject()) {
        // Each table is wrapped twice: the member's value is a JSON text, and its "r" is base64 of
        // the table's own JSON.
        rapidjson::Document payload = SignedClient::json(member.value.GetString());
        const java::Bytes bytes = java::Crypto::base64Decode(payload["r"].GetString());
        rapidjson::Document table;
        table.Parse(std::string(bytes.begin(), bytes.end()).c_str());
        if (!table.IsObject()) continue;
        // This member stands beside the rows; left in, it could make two snapshots of the same
        // rows differ.
        table.RemoveMember("update_time");
        // Name and table are copied into the allocator of tables, because the documents they come
        // from are destroyed before the caller reads the result.
        tables.AddMember(rapidjson::Value(member.name, tables.GetAllocator()), rapidjson::Value(table, tables.GetAllocator()),
                         tables.GetAllocator());
    }
    return tables;
}

rapidjson::Document StoreView::table(const std::string& uuid, const std::string& name) const {
    rapidjson::Document tables = batch(uuid, {name});
    rapidjson::Document out(rapidjson::kObjectType);
    // The copy is needed since tables ends with this function. A missing name leaves the empty
    // object.
    if (tables.HasMember(name.c_str())) out.CopyFrom(tables[name.c_str()], out.GetAllocator());
    return out;
}

std::string StoreView::snapshot(const std::string& uuid) const { return compact(batch(uuid, tableNames())); }

long long StoreView::value(const std::string& uuid, const std::string& name, const char* column) const {
    rapidjson::Document rows = table(uuid, name);
    for (const auto& row : rows.GetObject()) {
        if (row.value.IsObject() && row.value.HasMember(column) && row.value[column].IsInt64()) {
            return row.value[column].GetInt64();
        }
        // Reached when the first member is no row, lacks the column or holds something other than
        // a whole number there; later rows are not tried.
        return -1;
    }
    return -1;
}

std::vector<std::string> StoreView::rowsWhere(const std::string& uuid, const std::string& name, const char* column,
                                              long long value) const {
    std::vector<std::string> out;
    rapidjson::Document rows = table(uuid, name);
    for (const auto& row : rows.GetObject()) {
        // The checks run in this order because reading a missing member or a wrong type trips a
        // RapidJSON assertion. A column holding the text "12" does not match the number 12.
        if (row.value.IsObject() && row.value.HasMember(column) && row.value[column].IsInt64() &&
            row.value[column].GetInt64() == value) {
            out.push_back(compact(row.value));
        }
    }
    return out;
}
