/*
 * Handles changes to an account's equipment and cards: marking, locking and wearing pieces,
 * placing cards in their slots, and selling cards. The master tables are loaded once, before the
 * first request that needs them, into maps that equip, setCard and sellCards draw on. The handlers
 * check the account's rows, change them through the store, and return the answer's JSON, or
 * nothing for a refusal.
 */
#include "EquipmentEndpoints.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "Fixtures.h"
#include "RowJson.h"
#include "StockSale.h"

namespace {

// Highest slot number a request may name; the row keys run from slot_card_id1 to slot_card_id4.
constexpr int kSlotMax = 4;

using RowJson::compact;
using RowJson::numberOf;
using RowJson::parsed;
using RowJson::setNumber;

using RowJson::memberNumber;

// The rows of a master table file, each under its id column.
template <class Read>
void eachMasterRow(const std::filesystem::path& file, const char* idColumn, Read read) {
    rapidjson::Document master = parsed(Fixtures::readFile(file.string()));
    for (const auto& member : master.GetObject()) {
        // The id comes from the row's column, not from the member name, and members that are not
        // objects are passed over.
        if (member.value.IsObject()) read(numberOf(member.value, idColumn), member.value);
    }
}

}  // namespace

EquipmentEndpoints::EquipmentEndpoints(std::string dataDir, AccountStore& accounts)
    : dataDir_(std::move(dataDir)), accounts_(accounts) {}

// Keeps just the columns the handlers use: a piece's kind and slot count, a character's kind, and
// a card's two sale prices. Must run before equip, setCard or sellCards, which would otherwise
// work from empty maps.
void EquipmentEndpoints::loadMasters() {
    const std::filesystem::path masters = std::filesystem::path(dataDir_) / "tables" / "master";
    eachMasterRow(masters / "equipment_master.json", "equipment_id", [this](long long id, const rapidjson::Value& row) {
        pieces_[id] = {static_cast<int>(numberOf(row, "character_kind")), static_cast<int>(numberOf(row, "slot_num"))};
    });
    eachMasterRow(masters / "character_master.json", "character_id", [this](long long id, const rapidjson::Value& row) {
        characterKinds_[id] = static_cast<int>(numberOf(row, "kind"));
    });
    eachMasterRow(masters / "card_master.json", "card_id", [this](long long id, const rapidjson::Value& row) {
        cards_[id] = {numberOf(row, "sell_money"), numberOf(row, "sell_ring")};
    });
}

void EquipmentEndpoints::addRoutes(RouteTable& routes) {
    using Change = std::optional<std::string> (EquipmentEndpoints::*)(int, const rapidjson::Document&);
    // Wraps a handler so the masters are loaded before it runs. The inner lambda holds its own
    // copies of the method pointer and the reason because it runs after addRoutes has returned.
    auto change = [this](Change method, const char* reason) {
        return [this, method, reason](const ApiRequest& r) {
            std::call_once(loaded_, [this] { loadMasters(); });
            return Answer::orRefused((this->*method)(r.ownId(), r.params()), reason);
        };
    };
    routes.changes(kEquipPath, change(&EquipmentEndpoints::equip, "the piece or the character is not the account's, or they do not fit"));
    routes.changes(kCardPath, change(&EquipmentEndpoints::setCard, "the piece, the slot or the card is not the account's"));
    routes.changes(kCardSellPath, change(&EquipmentEndpoints::sellCards, "more cards than the account holds"));
    for (const char* path : {kNewPath, kLockPath}) {
        // No master load here, as changePiece uses account rows alone. The path is compared as
        // text, and lock is fixed per route when the lambda is made.
        routes.changes(path, [this, lock = path == std::string(kLockPath)](const ApiRequest& r) {
            const std::optional<long long> uId = r.number("u_id");
            return Answer::orRefused(uId ? changePiece(r.ownId(), *uId, lock) : std::nullopt, "the account has no such piece");
        });
    }
}

std::optional<std::string> EquipmentEndpoints::changePiece(int ownId, long long uId, bool lock) {
    std::optional<std::string> answered;
    // lockOrSeeRow gives the changed row's text, or nothing when the account has no such piece,
    // and that decides whether the edit counts.
    accounts_.editRows(ownId, "user_equipment", [&](std::vector<std::string>& rows) {
        answered = RowJson::lockOrSeeRow(rows, uId, lock);
        return answered.has_value();
    });
    if (!answered) return std::nullopt;
    if (lock) return "{\"data\":" + *answered + "}";
    return "{\"uid\":" + std::to_string(uId) + "}";
}

std::optional<std::string> EquipmentEndpoints::equip(int ownId, const rapidjson::Document& params) {
    const std::optional<long long> characterUId = memberNumber(params, "character_id");
    const std::optional<long long> pieceUId = memberNumber(params, "equipment_id");
    if (!characterUId || !pieceUId) return std::nullopt;
    long long pieceId = 0;
    // Turns the piece's u_id into its master id. A pieceId still 0 after the scan means the
    // account has no such piece; taking a piece off skips the search.
    if (*pieceUId != 0) {
        for (const std::string& text : accounts_.rows(ownId, "user_equipment")) {
            rapidjson::Document row = parsed(text);
            if (numberOf(row, "u_id") == *pieceUId) pieceId = numberOf(row, "equipment_id");
        }
        if (pieceId == 0) return std::nullopt;
    }
    std::string answered;
    const bool changed = accounts_.editRows(ownId, "user_character", [&](std::vector<std::string>& rows) {
        std::string* target = nullptr;
        rapidjson::Document wearer;
        // The scan goes on after the target is found, since a later row may already wear the
        // piece. No row is added or removed meanwhile, so the pointer stays valid.
        for (std::string& text : rows) {
            rapidjson::Document row = parsed(text);
            const long long uId = numberOf(row, "u_id");
            if (uId == *characterUId) {
                target = &text;
                wearer = std::move(row);
            } else if (*pieceUId != 0 && numberOf(row, "equipment_id") == *pieceUId) {
                return false;  // worn by another
            }
        }
        if (!target) return false;
        if (*pieceUId != 0) {
            // Kind 0 fits every character, and it is also what a piece the master lacks gets. A
            // piece of kind 2 goes only on a character of kind 2.
            const int wanted = pieces_[pieceId].characterKind;
            if (wanted != 0 && wanted != characterKinds_[numberOf(wearer, "character_id")]) return false;
        }
        setNumber(wearer, "equipment_id", *pieceUId);
        *target = compact(wearer);
        answered = *target;
        return true;
    });
    if (!changed) return std::nullopt;
    // Done only after the character's row has been changed, so a refused request leaves the piece
    // marked new.
    if (*pieceUId != 0) changePiece(ownId, *pieceUId, false);
    return "{\"chara\":" + answered + "}";
}

std::optional<std::string> EquipmentEndpoints::setCard(int ownId, const rapidjson::Document& params) {
    const std::optional<long long> pieceUId = memberNumber(params, "equipment_id");
    const std::optional<long long> cardId = memberNumber(params, "card_id");
    const std::optional<long long> slot = memberNumber(params, "slot_index");
    if (!pieceUId || !cardId || !slot || *slot < 1 || *slot > kSlotMax) return std::nullopt;
    const std::string slotKey = "slot_card_id" + std::to_string(*slot);
    long long replaced = 0;
    bool found = false;
    // The slot first, then the stock: a refusal of either leaves both as they were, because the
    // card stock is checked before the slot is written.
    for (const std::string& text : accounts_.rows(ownId, "user_equipment")) {
        rapidjson::Document row = parsed(text);
        if (numberOf(row, "u_id") != *pieceUId) continue;
        // The general limit of 4 is narrowed by the piece: with slot_num 2, slot 3 is refused. A
        // piece the master lacks has 0 slots.
        if (*slot > pieces_[numberOf(row, "equipment_id")].slotNum) return std::nullopt;
        replaced = numberOf(row, slotKey.c_str());
        found = true;
    }
    if (!found) return std::nullopt;
    const bool stocked = accounts_.editRows(ownId, "user_card", [&](std::vector<std::string>& rows) {
        // Changes one card's count in the rows. With 1 copy, -1 erases the row; with no row, +1
        // appends one with num 1 and -1 fails, as does a change that would bring the count below
        // 0.
        auto add = [&](long long id, long long delta) {
            for (auto it = rows.begin(); it != rows.end(); ++it) {
                rapidjson::Document row = parsed(*it);
                if (numberOf(row, "card_id") != id) continue;
                const long long num = numberOf(row, "num") + delta;
                if (num < 0) return false;
                if (num == 0) {
                    // Erasing invalidates the iterator, so the function must return without going
                    // round the loop again.
                    rows.erase(it);
                } else {
                    setNumber(row, "num", num);
                    *it = compact(row);
                }
                return true;
            }
            if (delta < 0) return false;
            rows.push_back("{\"own_id\":" + std::to_string(ownId) + ",\"card_id\":" + std::to_string(id) +
                           ",\"num\":" + std::to_string(delta) + ",\"last_insert_date\":\"" + RowJson::now() + "\"}");
            return true;
        };
        // A card id of 0 stands for an empty slot on either side. Putting card 7 where card 9 sits
        // takes one 7, then gives back one 9; removing 9 does only the second step.
        if (*cardId != 0 && !add(*cardId, -1)) return false;
        if (replaced != 0 && !add(replaced, 1)) return false;
        return true;
    });
    if (!stocked) return std::nullopt;
    // Reached only once the stock edit went through, so a card the account holds no copy of is
    // never written into the slot.
    accounts_.editRows(ownId, "user_equipment", [&](std::vector<std::string>& rows) {
        return RowJson::changeRow(rows, "u_id", *pieceUId,
                                  [&](rapidjson::Document& row) { setNumber(row, slotKey.c_str(), *cardId); })
            .has_value();
    });
    return "{\"equipment\":" + accounts_.numberedRows(ownId, "user_equipment") +
           ",\"card\":" + accounts_.numberedRows(ownId, "user_card") + "}";
}

// Relies on the wrapper in addRoutes having filled cards_, the prices StockSale is given.
std::optional<std::string> EquipmentEndpoints::sellCards(int ownId, const rapidjson::Document& params) {
    return StockSale(accounts_, "user_card", "card_id").sell(ownId, params, cards_, "card");
}
