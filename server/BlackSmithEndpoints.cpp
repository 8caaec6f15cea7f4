/*
 * Runs a player's single equipment craft from start to collection, with the account's stored row
 * as the one record of its progress. Each handler reads that row through craftOf, decides whether
 * the request fits the state, and writes the new state back through writeCraft; a create_id of 0
 * means idle. Starting takes the ingredients, shortening and combos pull the end date nearer, and
 * collecting or cancelling returns the row to idle. The recipes are read from disk once, on the
 * first request through any of these routes, and create and collect look them up afterwards.
 */
#include "BlackSmithEndpoints.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <set>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "AccountStore.h"
#include "ServerClock.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "Fixtures.h"
#include "RowJson.h"
#include "engine/Settings.h"

namespace {

using RowJson::compact;
using RowJson::numberOf;
using RowJson::parsed;
using RowJson::setNumber;

constexpr const char* kCreateTable = "user_equipment_create";

using RowJson::textOf;

// "6201:6202" as numbers; empty text gives none, a piece that is no whole number gives 0.
std::vector<long long> colonList(const std::string& text) { return RowJson::numbers(text, ':'); }

// Local time, as the game turns date texts into Unix seconds.
std::string dateText(long long seconds) {
    // The buffer holds the 19 characters of the format and the closing zero with room to spare.
    // localtime_r fills the caller's own tm, where localtime would use storage shared between
    // calls.
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// Reverse of dateText, read as local time. Text without all six numbers gives 0, which is how the
// empty dates of an idle craft row come back as an end date of 0.
long long unixOf(const std::string& text) {
    std::tm parts{};
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &parts.tm_year, &parts.tm_mon, &parts.tm_mday, &parts.tm_hour,
                    &parts.tm_min, &parts.tm_sec) != 6) {
        return 0;
    }
    // A tm counts years from 1900 and months from 0, so "2024-03-05" has to become year 124, month
    // 2 before mktime sees it.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    parts.tm_isdst = 0;
    return static_cast<long long>(std::mktime(&parts));
}

// Start dates, end checks and combo limits all take the time from here, so they compare against
// the same clock.
long long now() { return ServerClock::shared().now(); }

}  // namespace

// Keeps a reference to the account store, which must outlive this object. The master table is not
// touched yet; the route wrapper loads it.
BlackSmithEndpoints::BlackSmithEndpoints(std::string dataDir, AccountStore& accounts)
    : dataDir_(std::move(dataDir)), accounts_(accounts) {}

// Signs the count's decimal text, not its binary value: 12 is hashed as the two characters "12".
// SHA-256 yields 32 bytes and so 64 hex characters; an empty result means that HMAC failed, which
// combo treats as a mismatch.
std::string BlackSmithEndpoints::comboHash(long long count, const std::string& key) {
    const std::string text = std::to_string(count);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
              text.size(), digest, &length)) {
        return {};
    }
    static const char* kHex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // High four bits first, then the low four: the byte 0xA5 becomes "a5".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

// Builds recipes_ by equipment id. It must run under loaded_, because the handlers read the map
// without a lock of their own.
void BlackSmithEndpoints::loadMasters() {
    const std::filesystem::path file = std::filesystem::path(dataDir_) / "tables" / "master" / "equipment_master.json";
    rapidjson::Document master = parsed(Fixtures::readFile(file.string()));
    for (const auto& member : master.GetObject()) {
        const rapidjson::Value& row = member.value;
        if (!row.IsObject()) continue;
        Recipe recipe;
        recipe.money = numberOf(row, "create_money");
        recipe.seconds = numberOf(row, "create_time");
        // A row without both a positive cost and a positive time is no recipe, so create finds
        // nothing under its id and refuses.
        if (recipe.money <= 0 || recipe.seconds <= 0) continue;
        // Kept as text because the parsed master document ends with this function; collect parses
        // it again for the new piece's values.
        recipe.json = compact(row);
        recipe.equipmentIds = colonList(textOf(row, "create_equipment_ids"));
        recipe.materialIds = colonList(textOf(row, "create_material_ids"));
        recipe.materialNums = colonList(textOf(row, "create_material_nums"));
        recipes_[numberOf(row, "equipment_id")] = std::move(recipe);
    }
}

// Wraps each handler so that the recipes are loaded before it runs and its optional text becomes
// an Answer. An empty optional is a refusal with the given reason; code stays 0 unless the handler
// sets it, as combo does for a bad hash.
void BlackSmithEndpoints::addRoutes(RouteTable& routes) {
    auto route = [this](std::function<std::optional<std::string>(const ApiRequest&, int&)> work, const char* reason) {
        return [this, work = std::move(work), reason](const ApiRequest& r) {
            std::call_once(loaded_, [this] { loadMasters(); });
            int code = 0;
            std::optional<std::string> result = work(r, code);
            return Answer::from(std::move(result), code, reason);
        };
    };
    routes.changes(kCreatePath, route([this](const ApiRequest& r, int&) { return create(r.ownId(), r.params()); },
                                      "a craft runs, or the recipe's pieces, materials or money are missing"));
    routes.changes(kGetPath, route([this](const ApiRequest& r, int&) { return collect(r.ownId()); }, "no craft has ended"));
    routes.changes(kCancelPath, route([this](const ApiRequest& r, int&) { return cancel(r.ownId()); }, "no craft runs"));
    routes.changes(kShortPath, route([this](const ApiRequest& r, int&) { return shorten(r.ownId(), r.params()); },
                                     "no craft runs, or nothing to pay with"));
    routes.changes(kComboPath, route([this](const ApiRequest& r, int& code) { return combo(r.ownId(), r.params(), code); },
                                     "the combo does not check"));
}

// Tells two cases apart: nothing when the account has no craft row at all, and a Craft with
// createId 0 when the row exists but is idle. Callers check both.
std::optional<BlackSmithEndpoints::Craft> BlackSmithEndpoints::craftOf(int ownId) {
    const std::vector<std::string> rows = accounts_.rows(ownId, kCreateTable);
    if (rows.empty()) return std::nullopt;
    rapidjson::Document row = parsed(rows.front());
    return Craft{numberOf(row, "create_id"), unixOf(textOf(row, "end_date"))};
}

// Reads the row afresh, so an answer built after writeCraft shows what was stored.
std::string BlackSmithEndpoints::createRow(int ownId) {
    const std::vector<std::string> rows = accounts_.rows(ownId, kCreateTable);
    return rows.empty() ? "{}" : rows.front();
}

// Sets the id and both dates in the first row, adding a row if there is none, and leaves its other
// columns alone. Passing createId 0 makes the craft idle: both dates become empty and the start
// and end arguments are ignored.
void BlackSmithEndpoints::writeCraft(int ownId, long long createId, long long start, long long end) {
    accounts_.editRows(ownId, kCreateTable, [&](std::vector<std::string>& rows) {
        rapidjson::Document row = rows.empty() ? parsed("{}") : parsed(rows.front());
        setNumber(row, "own_id", ownId);
        setNumber(row, "create_id", createId);
        const std::string startText = createId ? dateText(start) : "";
        const std::string endText = createId ? dateText(end) : "";
        // Passing the allocator makes RapidJSON copy the characters into the document, instead of
        // pointing at the local string.
        RowJson::setMember(row, "start_date", rapidjson::Value(startText.c_str(), row.GetAllocator()));
        RowJson::setMember(row, "end_date", rapidjson::Value(endText.c_str(), row.GetAllocator()));
        if (rows.empty()) rows.emplace_back();
        rows.front() = compact(row);
        return true;
    });
}

long long BlackSmithEndpoints::moneyOf(int ownId) {
    const std::vector<std::string> rows = accounts_.rows(ownId, "user_data");
    return rows.empty() ? 0 : numberOf(parsed(rows.front()), "game_money");
}

// Checks the state, the money and the pieces before it edits anything, then takes materials,
// pieces and money in that order, and last writes the craft. A new check that can refuse belongs
// above the first edit.
std::optional<std::string> BlackSmithEndpoints::create(int ownId, const rapidjson::Document& params) {
    const long long equipmentId = RowJson::numberOf(params, "equipment_id");
    auto found = recipes_.find(equipmentId);
    std::optional<Craft> craft = craftOf(ownId);
    if (found == recipes_.end() || !craft || craft->createId != 0) return std::nullopt;
    const Recipe& recipe = found->second;
    if (moneyOf(ownId) < recipe.money) return std::nullopt;

    // The pieces that go: one unworn, unlocked piece of each consumed id, the lowest u_id first.
    std::set<long long> worn;
    // A character's "equipment_id" holds the u_id of the piece it wears, not a master id, so it is
    // compared with u_id below. 0 means nothing is worn.
    for (const std::string& text : accounts_.rows(ownId, "user_character")) {
        if (long long uId = numberOf(parsed(text), "equipment_id")) worn.insert(uId);
    }
    std::set<long long> taken;
    const std::vector<std::string> pieces = accounts_.rows(ownId, "user_equipment");
    // Pieces are only chosen here and removed later. With owned pieces 4 and 9 of id 6201 and a
    // recipe of "6201:6201", the first round picks 4; taken then hides it, so the second picks 9.
    // With one such piece the second round finds none and the craft is refused.
    for (long long id : recipe.equipmentIds) {
        long long pick = 0;
        for (const std::string& text : pieces) {
            rapidjson::Document row = parsed(text);
            const long long uId = numberOf(row, "u_id");
            if (numberOf(row, "equipment_id") != id || worn.count(uId) || taken.count(uId) ||
                numberOf(row, "lock_flg") != 0) {
                continue;
            }
            if (pick == 0 || uId < pick) pick = uId;
        }
        if (pick == 0) return std::nullopt;
        taken.insert(pick);
    }
    // Materials are checked and taken in one edit: a shortfall keeps them all.
    const bool materials = accounts_.editRows(ownId, "user_material", [&](std::vector<std::string>& rows) {
        for (size_t i = 0; i < recipe.materialIds.size(); ++i) {
            // Ids and amounts are paired by position; an id beyond the end of the amounts needs 0.
            const long long need = i < recipe.materialNums.size() ? recipe.materialNums[i] : 0;
            auto it = std::find_if(rows.begin(), rows.end(), [&](const std::string& text) {
                return numberOf(parsed(text), "material_id") == recipe.materialIds[i];
            });
            if (it == rows.end()) return need <= 0;
            rapidjson::Document row = parsed(*it);
            const long long left = numberOf(row, "num") - need;
            if (left < 0) return false;
            // A material used up loses its row instead of staying at 0: 5 held and 5 needed erases
            // it, while 7 held leaves 2.
            if (left == 0) {
                rows.erase(it);
            } else {
                setNumber(row, "num", left);
                *it = compact(row);
            }
        }
        return true;
    });
    // A recipe without materials goes on whatever the edit reports.
    if (!materials && !recipe.materialIds.empty()) return std::nullopt;
    if (!taken.empty()) {
        accounts_.editRows(ownId, "user_equipment", [&](std::vector<std::string>& rows) {
            rows.erase(std::remove_if(rows.begin(), rows.end(),
                                      [&](const std::string& text) { return taken.count(numberOf(parsed(text), "u_id")) != 0; }),
                       rows.end());
            return true;
        });
    }
    // The negative amount takes gold from the purse, and the purse that comes back holds the
    // balance for the answer.
    const std::optional<AccountStore::Purse> purse = accounts_.pay(ownId, -recipe.money, 0);
    if (!purse) return std::nullopt;
    const long long money = purse->gold;
    const long long start = now();
    writeCraft(ownId, equipmentId, start, start + recipe.seconds);
    return "{\"create\":" + createRow(ownId) + ",\"equipment\":" + accounts_.numberedRows(ownId, "user_equipment") +
           ",\"material\":" + accounts_.numberedRows(ownId, "user_material") +
           ",\"card\":" + accounts_.numberedRows(ownId, "user_card") + ",\"game_money\":" + std::to_string(money) + "}";
}

// Needs a craft whose end date has been reached; the exact second of the end already counts. The
// piece is added first, then its book entry, and the craft row is cleared last, after which
// another collect is refused as idle.
std::optional<std::string> BlackSmithEndpoints::collect(int ownId) {
    std::optional<Craft> craft = craftOf(ownId);
    if (!craft || craft->createId == 0 || now() < craft->endDate) return std::nullopt;
    auto found = recipes_.find(craft->createId);
    rapidjson::Document master = parsed(found == recipes_.end() ? "{}" : found->second.json);
    // Takes the first number of a colon-separated column, so "12:15:20" gives 12; an empty column
    // gives 0.
    auto first = [&](const char* column) { return colonList(textOf(master, column)).empty() ? 0 : colonList(textOf(master, column)).front(); };
    std::string piece;
    accounts_.editRows(ownId, "user_equipment", [&](std::vector<std::string>& rows) {
        long long uId = 0;
        // The new u_id is one above the highest the account holds now: 3, 8 and 5 lead to 9, and
        // an empty table leads to 1.
        for (const std::string& text : rows) uId = std::max(uId, numberOf(parsed(text), "u_id"));
        rapidjson::Document row = parsed("{}");
        const std::pair<const char*, long long> columns[] = {
            {"own_id", ownId}, {"u_id", uId + 1}, {"equipment_id", craft->createId}, {"lv", 0}, {"hp", first("hp")},
            {"attack", first("attack")}, {"total_attack", first("attack")}, {"defense", first("defense")},
            {"speed", first("speed")}, {"critical", first("critical")}, {"attack_cnt", 1}, {"skill_gauge_use", 0},
            {"skill_gauge_heal", 0}, {"reflection", 0}, {"reflection_rate", 0}, {"heal", 0}, {"heal_rate", 0},
            {"money", 0}, {"exp", 0}, {"slot_card_id1", 0}, {"slot_card_id2", 0}, {"slot_card_id3", 0},
            {"slot_card_id4", 0}, {"lock_flg", 0}, {"change_cnt", 0}, {"new_flag", 1}};
        for (const auto& [key, value] : columns) setNumber(row, key, value);
        const std::string date = dateText(now());
        RowJson::setMember(row, "insert_date", rapidjson::Value(date.c_str(), row.GetAllocator()));
        piece = compact(row);
        rows.push_back(piece);
        return true;
    });
    // piece is filled inside the edit, so empty text means that no row was made; the craft then
    // stays as it was.
    if (piece.empty()) return std::nullopt;
    accounts_.editRows(ownId, "user_equipment_book", [&](std::vector<std::string>& rows) {
        for (const std::string& text : rows) {
            // The book keeps one entry per equipment id with its first date, so a repeat leaves
            // the table unchanged.
            if (numberOf(parsed(text), "equipment_id") == craft->createId) return false;
        }
        rows.push_back("{\"own_id\":" + std::to_string(ownId) + ",\"equipment_id\":" + std::to_string(craft->createId) +
                       ",\"first_insert_date\":\"" + dateText(now()) + "\"}");
        return true;
    });
    writeCraft(ownId, 0, 0, 0);
    return "{\"create\":" + createRow(ownId) + ",\"equipment\":" + piece + "}";
}

std::optional<std::string> BlackSmithEndpoints::cancel(int ownId) {
    std::optional<Craft> craft = craftOf(ownId);
    if (!craft || craft->createId == 0) return std::nullopt;
    writeCraft(ownId, 0, 0, 0);
    return "{\"create\":" + createRow(ownId) + "}";
}

// Spends tickets or stones, never both in one request, and moves the end date by an hour for each
// one spent. A craft already past its end is refused, so nothing is spent on it.
std::optional<std::string> BlackSmithEndpoints::shorten(int ownId, const rapidjson::Document& params) {
    std::optional<Craft> craft = craftOf(ownId);
    const long long left = craft ? craft->endDate - now() : 0;
    if (!craft || craft->createId == 0 || left <= 0) return std::nullopt;
    const bool all = RowJson::numberOf(params, "flag") == 1;
    // Rounds up to whole hours: 5400 seconds left need (5400 + 3599) / 3600 = 2, and exactly 3600
    // need 1.
    const long long need = (left + kShortenSeconds - 1) / kShortenSeconds;
    long long spent = 0;
    std::string ticket;
    // Tickets first.
    accounts_.editRows(ownId, "user_item", [&](std::vector<std::string>& rows) {
        for (std::string& text : rows) {
            rapidjson::Document row = parsed(text);
            const long long num = numberOf(row, "num");
            if (numberOf(row, "item_id") != kTicketItemId || num <= 0) continue;
            // With flag 1, needing 5 and holding 3 spends 3 and leaves the rest of the time
            // running; stones do not fill the gap, because spent is no longer 0.
            spent = all ? std::min(need, num) : 1;
            setNumber(row, "num", num - spent);
            text = ticket = compact(row);
            return true;
        }
        return false;
    });
    // Read even when a ticket has paid, because the answer reports the stones in "point" either
    // way.
    long long stones = accounts_.balance(ownId, "user_data", "real_money_point").value_or(0);
    if (spent == 0 && stones > 0) {
        const long long paying = all ? std::min(need, stones) : 1;
        // This inner left is the stone balance after paying and hides the seconds left above. If
        // the adjustment fails, spent stays 0 and the request is refused below.
        if (std::optional<long long> left = accounts_.adjust(ownId, "user_data", "real_money_point", -paying)) {
            spent = paying;
            stones = *left;
        }
    }
    if (spent == 0) return std::nullopt;
    const std::vector<std::string> created = accounts_.rows(ownId, kCreateTable);
    // Craft carries no start date, so it is read back from the row; writeCraft would otherwise
    // overwrite it.
    const long long start = created.empty() ? 0 : unixOf(textOf(parsed(created.front()), "start_date"));
    // The end may land before now: 5400 seconds left and 2 spent put it 1800 seconds in the past,
    // which collect accepts.
    writeCraft(ownId, craft->createId, start, craft->endDate - spent * kShortenSeconds);
    std::string out = "{\"create\":" + createRow(ownId) + ",\"point\":" + std::to_string(stones);
    if (!ticket.empty()) out += ",\"item\":" + ticket;
    return out + "}";
}

std::optional<std::string> BlackSmithEndpoints::combo(int ownId, const rapidjson::Document& params, int& code) {
    const long long count = RowJson::numberOf(params, "combo_cnt");
    if (count < kComboMin) return std::nullopt;
    // Without a key of its own the server cannot tell a real combo from a made-up one.
    const std::string key = engine::Settings::shared().aesKey("combo");
    const std::string expected = comboHash(count, key);
    const std::string sent = params.HasMember("hash") && params["hash"].IsString() ? params["hash"].GetString() : "";
    // The lengths are compared first because CRYPTO_memcmp reads expected.size() bytes from both
    // sides. Its running time does not depend on where the texts differ, unlike an ordinary
    // comparison.
    if (key.empty() || expected.empty() || sent.size() != expected.size() ||
        CRYPTO_memcmp(sent.data(), expected.data(), expected.size()) != 0) {
        code = kCodeBadHash;
        return std::nullopt;
    }
    // A combo that arrives after its craft was stopped or collected shortens nothing.
    std::optional<Craft> craft = craftOf(ownId);
    if (!craft) return std::nullopt;
    if (craft->createId != 0) {
        const std::vector<std::string> created = accounts_.rows(ownId, kCreateTable);
        const long long start = created.empty() ? 0 : unixOf(textOf(parsed(created.front()), "start_date"));
        // Ten taps are worth 600 seconds, so a craft with 400 left ends now, not 200 seconds ago.
        // For a craft already over, now is later than its end, and the min below keeps the old
        // date from moving forward.
        const long long end = std::max(now(), craft->endDate - count * kComboSeconds);
        writeCraft(ownId, craft->createId, start, std::min(end, craft->endDate));
    }
    return "{\"equipment_create\":" + createRow(ownId) + "}";
}
