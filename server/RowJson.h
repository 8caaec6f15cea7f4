#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ctime>
#include <map>
#include <utility>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

// What the endpoints that keep account rows share: a row written back as compact JSON, the time rows carry, and the
// whole numbers the game sends as numbers or as decimal text.
namespace RowJson {

inline std::string compact(const rapidjson::Value& value) {
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    value.Accept(w);
    return std::string(buf.GetString(), buf.GetSize());
}

// A member that is an int, else 0 (missing, another type, not an object).
inline int intOf(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject() || !object.HasMember(key)) return 0;
    const rapidjson::Value& value = object[key];
    return value.IsInt() ? value.GetInt() : 0;
}

// Sets a member of an object, adding it when it is missing; `doc` owns the new key.
inline void set(rapidjson::Document& doc, rapidjson::Value& object, const char* key, rapidjson::Value value) {
    if (object.HasMember(key)) {
        object[key] = value;
    } else {
        object.AddMember(rapidjson::Value(key, doc.GetAllocator()), value, doc.GetAllocator());
    }
}

// The time rows carry ("Y-m-d H:i:s", UTC).
inline std::string now() {
    const std::time_t t = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// A whole number sent as a number or as decimal text; nothing for anything else.
inline std::optional<long long> wholeNumber(const rapidjson::Value& value) {
    if (value.IsInt64()) return value.GetInt64();
    if (!value.IsString() || value.GetStringLength() == 0 || value.GetStringLength() > 18) return std::nullopt;
    const std::string text(value.GetString(), value.GetStringLength());
    if (text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::strtoll(text.c_str(), nullptr, 10);
}

// A whole number of an object's member; 0 when it is missing or no whole number.
inline long long numberOf(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject() || !object.HasMember(key)) return 0;
    return wholeNumber(object[key]).value_or(0);
}

// A row's text parsed; an empty object when it is no object.
inline rapidjson::Document parsed(const std::string& text) {
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    if (doc.HasParseError() || !doc.IsObject()) doc.SetObject();
    return doc;
}

// Sets (or adds) a member of a row.
inline void setMember(rapidjson::Document& row, const char* key, rapidjson::Value value) {
    if (row.HasMember(key)) {
        row[key] = value;
    } else {
        row.AddMember(rapidjson::Value(key, row.GetAllocator()), value, row.GetAllocator());
    }
}

// A table's rows (a JSON object of row objects, as the master fixtures hold them) by the whole
// number in `key`; what is not an object is left out, a row without the key files under 0.
inline std::map<long long, rapidjson::Document> keyedRows(const std::string& tableJson, const char* key) {
    std::map<long long, rapidjson::Document> out;
    rapidjson::Document table;
    table.Parse(tableJson.c_str());
    if (table.HasParseError() || !table.IsObject()) return out;
    for (const auto& member : table.GetObject()) {
        if (!member.value.IsObject()) continue;
        rapidjson::Document row;
        row.CopyFrom(member.value, row.GetAllocator());
        const long long id = row.HasMember(key) ? wholeNumber(row[key]).value_or(0) : 0;
        out[id] = std::move(row);
    }
    return out;
}

// A "user_quest" row of a quest just opened for the player (state 1, not yet played).
inline void openedQuest(rapidjson::Document& row, long long ownId, long long questId) {
    row.SetObject();
    auto& alloc = row.GetAllocator();
    for (const auto& [key, value] : {std::pair<const char*, long long>{"own_id", ownId}, {"quest_id", questId},
                                     {"state", 1}, {"clear_cnt", 0}, {"rank", 0}, {"ghost_level", 0},
                                     {"ghost_own_id", 0}}) {
        row.AddMember(rapidjson::Value(key, alloc), rapidjson::Value(static_cast<int64_t>(value)), alloc);
    }
    const std::string date = now();
    row.AddMember("release_date", rapidjson::Value(date.c_str(), alloc), alloc);
}

// Writes a whole number under the key, adding the key when the row lacks it.
inline void setNumber(rapidjson::Document& row, const char* key, long long value) {
    if (row.HasMember(key)) {
        row[key].SetInt64(value);
    } else {
        row.AddMember(rapidjson::Value(key, row.GetAllocator()), rapidjson::Value(static_cast<int64_t>(value)),
                      row.GetAllocator());
    }
}

// Changes the first of the rows (JSON texts) whose column holds the value: the new text of that
// row, or nothing when no row holds it.
inline std::optional<std::string> changeRow(std::vector<std::string>& rows, const char* column, long long value,
                                            const std::function<void(rapidjson::Document&)>& change) {
    for (std::string& text : rows) {
        rapidjson::Document row = parsed(text);
        if (numberOf(row, column) != value) continue;
        change(row);
        text = compact(row);
        return text;
    }
    return std::nullopt;
}

// The boxes' lock and "seen" requests on the row of `uId`: flips its "lock_flg" (lock) or clears
// its "new_flag"; the row as it now reads, none without a row of that u_id.
inline std::optional<std::string> lockOrSeeRow(std::vector<std::string>& rows, long long uId, bool lock) {
    return changeRow(rows, "u_id", uId, [lock](rapidjson::Document& row) {
        if (lock) {
            setNumber(row, "lock_flg", numberOf(row, "lock_flg") != 0 ? 0 : 1);
        } else {
            setNumber(row, "new_flag", 0);
        }
    });
}

// Pays gold and rings into the player record (the one row of "user_data"), writing the new
// balances out; false when there is no record.
inline bool pay(std::vector<std::string>& rows, long long gold, long long rings, long long& money, long long& ringNum) {
    if (rows.empty()) return false;
    rapidjson::Document row = parsed(rows.front());
    money = numberOf(row, "game_money") + gold;
    ringNum = numberOf(row, "ring_num") + rings;
    setNumber(row, "game_money", money);
    setNumber(row, "ring_num", ringNum);
    rows.front() = compact(row);
    return true;
}

// Rows (JSON texts) as a reply's table map {"1": row, "2": row, ...}.
inline std::string numbered(const std::vector<std::string>& rows) {
    std::string out = "{";
    int position = 0;
    for (const std::string& row : rows) {
        if (position) out += ",";
        out += "\"" + std::to_string(++position) + "\":" + row;
    }
    return out + "}";
}

// An object's members from decimal keys to whole numbers; members of other kinds are left out,
// and so is all of something that is no object.
inline std::map<long long, long long> wholeNumbers(const rapidjson::Value& object) {
    std::map<long long, long long> out;
    if (!object.IsObject()) return out;
    for (const auto& member : object.GetObject()) {
        std::optional<long long> value = wholeNumber(member.value);
        if (value) out[std::atoll(member.name.GetString())] = *value;
    }
    return out;
}

// A sale by "u_id": takes the rows named in `selling` out of `rows` and adds up their gold and
// rings as `price` gives them; false, with the rows untouched, when one of them is locked or
// kept, or one named is not there.
inline bool sellRows(std::vector<std::string>& rows, const std::set<long long>& selling, const std::set<long long>& kept,
                     const std::function<std::pair<long long, long long>(const rapidjson::Value& row)>& price,
                     long long& gold, long long& rings) {
    std::vector<std::string> left;
    size_t found = 0;
    for (const std::string& text : rows) {
        rapidjson::Document row = parsed(text);
        const long long uId = numberOf(row, "u_id");
        if (!selling.count(uId)) {
            left.push_back(text);
            continue;
        }
        if (numberOf(row, "lock_flg") != 0 || kept.count(uId)) return false;
        const auto [g, r] = price(row);
        gold += g;
        rings += r;
        ++found;
    }
    if (found != selling.size()) return false;
    rows = std::move(left);
    return true;
}

// The first of the rows (JSON texts) whose column holds the value, parsed; nothing when none does.
inline std::optional<rapidjson::Document> findRow(const std::vector<std::string>& rows, const char* column, long long value) {
    for (const std::string& text : rows) {
        rapidjson::Document row = parsed(text);
        if (numberOf(row, column) == value) return row;
    }
    return std::nullopt;
}

// Takes one from the "num" of the stock row (items, cards) whose column holds the id, removing a
// row left with none; false, with the rows untouched, when none is held.
inline bool takeOne(std::vector<std::string>& rows, const char* column, long long id) {
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        rapidjson::Document row = parsed(*it);
        if (numberOf(row, column) != id) continue;
        const long long num = numberOf(row, "num") - 1;
        if (num < 0) return false;
        if (num == 0) {
            rows.erase(it);
        } else {
            setNumber(row, "num", num);
            *it = compact(row);
        }
        return true;
    }
    return false;
}

// "7,9" as numbers; nothing when a piece is not a positive whole number.
inline std::optional<std::vector<long long>> positiveList(const std::string& text) {
    std::vector<long long> out;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(',', start), text.size());
        rapidjson::Value piece(text.c_str() + start, static_cast<rapidjson::SizeType>(end - start));
        std::optional<long long> number = wholeNumber(piece);
        if (!number || *number <= 0) return std::nullopt;
        out.push_back(*number);
        start = end + 1;
    }
    return out;
}


// An account table's rows, parsed; a row that is not an object reads as an empty one, so that it
// is kept out of every answer. `texts` writes them back.
struct Rows {
    explicit Rows(const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            auto& row = list.emplace_back();
            row.Parse(text.c_str());
            if (row.HasParseError() || !row.IsObject()) row.SetObject();
        }
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& row : list) out.push_back(compact(row));
        return out;
    }
    std::vector<rapidjson::Document> list;
};

}  // namespace RowJson
