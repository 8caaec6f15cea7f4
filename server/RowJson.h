#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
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

#include "ServerClock.h"

// The one JSON vocabulary of the server's endpoints: rows written back as compact JSON, the time
// rows carry, and one rule for reading numbers. A whole number is a JSON integer, or a text of an
// optional "-" and at most 18 decimal digits; anything else ("12abc", "1.5", "", true, 1.5) is no
// number. Row reads are lenient (0, "", false for a member that is missing or of another kind);
// request parameters are read strictly through `wholeNumber`, so that a handler can refuse them.
namespace RowJson {

inline std::string compact(const rapidjson::Value& value) {
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    value.Accept(w);
    return std::string(buf.GetString(), buf.GetSize());
}

// ---- reading ----

// A whole number of a text by the rule above; nothing for anything else.
inline std::optional<long long> wholeNumber(const std::string& text) {
    const size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == digits || text.size() - digits > 18) return std::nullopt;
    if (text.find_first_not_of("0123456789", digits) != std::string::npos) return std::nullopt;
    return std::strtoll(text.c_str(), nullptr, 10);
}

// A whole number sent as a number or as decimal text; nothing for anything else.
inline std::optional<long long> wholeNumber(const rapidjson::Value& value) {
    if (value.IsInt64()) return value.GetInt64();
    if (!value.IsString()) return std::nullopt;
    return wholeNumber(std::string(value.GetString(), value.GetStringLength()));
}

// A whole number of an object's member; nothing when it is missing or no whole number.
inline std::optional<long long> memberNumber(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject() || !object.HasMember(key)) return std::nullopt;
    return wholeNumber(object[key]);
}

// A whole number of an object's member; 0 when it is missing or no whole number.
inline long long numberOf(const rapidjson::Value& object, const char* key) {
    return memberNumber(object, key).value_or(0);
}

// The same, for the columns the game keeps as int.
inline int intOf(const rapidjson::Value& object, const char* key) {
    const long long number = numberOf(object, key);
    return number > INT32_MAX || number < INT32_MIN ? 0 : static_cast<int>(number);
}

// A member that is a string; "" for anything else.
inline std::string textOf(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject() || !object.HasMember(key) || !object[key].IsString()) return {};
    return std::string(object[key].GetString(), object[key].GetStringLength());
}

// A member that is a bool; the fallback for anything else.
inline bool boolOf(const rapidjson::Value& object, const char* key, bool fallback) {
    if (!object.IsObject() || !object.HasMember(key) || !object[key].IsBool()) return fallback;
    return object[key].GetBool();
}

// The pieces of a list text ("1:0:3", "a,b"), empty pieces kept; none for an empty text.
inline std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// The pieces of a list text as whole numbers, a piece that is none read as 0 so that positions
// keep their meaning; none for an empty text.
inline std::vector<long long> numbers(const std::string& text, char separator) {
    std::vector<long long> out;
    for (const std::string& piece : split(text, separator)) out.push_back(wholeNumber(piece).value_or(0));
    return out;
}

// ---- writing ----

// Sets a member of an object, adding it when it is missing; `doc` owns the new key.
inline void set(rapidjson::Document& doc, rapidjson::Value& object, const char* key, rapidjson::Value value) {
    if (object.HasMember(key)) {
        object[key] = value;
    } else {
        object.AddMember(rapidjson::Value(key, doc.GetAllocator()), value, doc.GetAllocator());
    }
}

// Sets (or adds) a member of a row.
inline void setMember(rapidjson::Document& row, const char* key, rapidjson::Value value) { set(row, row, key, std::move(value)); }

// Writes a whole number under the key, adding the key when the row lacks it.
inline void setNumber(rapidjson::Document& row, const char* key, long long value) {
    setMember(row, key, rapidjson::Value(static_cast<int64_t>(value)));
}

// Writes a text under the key, adding the key when the row lacks it.
inline void setText(rapidjson::Document& row, const char* key, const std::string& value) {
    setMember(row, key, rapidjson::Value(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), row.GetAllocator()));
}

// The time rows carry ("Y-m-d H:i:s", local time, as the game reads dates), by the server's clock.
inline std::string now() { return ServerClock::shared().nowText(); }

// A row's text parsed; an empty object when it is no object.
inline rapidjson::Document parsed(const std::string& text) {
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    if (doc.HasParseError() || !doc.IsObject()) doc.SetObject();
    return doc;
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
        const long long id = numberOf(row, key);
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
    if (text.empty()) return std::nullopt;
    std::vector<long long> out;
    for (const std::string& piece : split(text, ',')) {
        std::optional<long long> number = wholeNumber(piece);
        if (!number || *number <= 0) return std::nullopt;
        out.push_back(*number);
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
