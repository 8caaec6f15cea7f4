/*
 * Runs character evolution and derivation on the account's rows. Both begin in check, which
 * validates the request without changing anything and returns the costs, followed by spend, which
 * takes material and gold. An evolution then only marks the base character with its target and
 * stage, opens a quest and sets up a party; the character changes later, through complete once the
 * quests are cleared or through bribe for a payment. A derivation changes the character at once. A
 * nonzero "evolution_stage_id" in a character row is the shared sign of a running evolution, which
 * finishRunning looks for and clears.
 */
#include "EvolutionEndpoints.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "AccountStore.h"
#include "CharacterRules.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "Fixtures.h"
#include "RowJson.h"

namespace {

using RowJson::compact;
using RowJson::numberOf;
using RowJson::parsed;
using RowJson::setNumber;

// "1:0:3" as numbers; empty for "".
std::vector<long long> numbers(const rapidjson::Value& row, const char* key) {
    return RowJson::numbers(RowJson::textOf(row, key), ':');
}

// The lists taken from a master row may differ in length. A position past the end reads as 0,
// which the callers treat as nothing required.
long long at(const std::vector<long long>& list, size_t index) { return index < list.size() ? list[index] : 0; }

// The rarity keys of the price table.
std::map<int, long long> byRarity(const rapidjson::Value& table, const char* key) {
    // Order matters here: rarity 1 takes the first name and rarity 5 the last.
    static const char* const kNames[] = {"N", "R", "SR", "UR", "LR"};
    std::map<int, long long> out;
    // A missing price group gives an empty map, and the lookups made later then use a price of 0.
    if (!table.IsObject() || !table.HasMember(key) || !table[key].IsObject()) return out;
    for (int rarity = 1; rarity <= 5; ++rarity) out[rarity] = numberOf(table[key], kNames[rarity - 1]);
    return out;
}

std::optional<long long> param(const rapidjson::Document& params, const char* key) {
    return RowJson::memberNumber(params, key);
}

// The party members and invasion teams of an account.
std::set<long long> committed(AccountStore& accounts, int ownId) {
    // Collects the u_ids of characters in use, so that check does not let one of them be consumed
    // as material.
    std::set<long long> out;
    for (const char* table : {"user_party", "user_invasion"}) {
        for (const std::string& text : accounts.rows(ownId, table)) {
            rapidjson::Document row = parsed(text);
            for (const char* key : {"id1", "id2", "id3", "id4", "id5"}) {
                // A slot holding 0 is empty and is left out of the set.
                if (long long uId = numberOf(row, key)) out.insert(uId);
            }
        }
    }
    return out;
}

// The row turned into another character, from its first level with that character's values.
void becomes(CharacterRules& characters, rapidjson::Document& row, long long characterId, long long rootId) {
    // The ids are written before setLevel, which works on the row and so finds the new character
    // in it. Clearing the two evolution fields at the end also frees the account for its next
    // evolution.
    setNumber(row, "character_id", characterId);
    setNumber(row, "character_root_id", rootId);
    characters.setLevel(row, 1);
    setNumber(row, "exp", 0);
    setNumber(row, "evolution_character_id", 0);
    setNumber(row, "evolution_stage_id", 0);
}

}  // namespace

EvolutionEndpoints::EvolutionEndpoints(std::string dataDir, AccountStore& accounts, CharacterRules& characters)
    : dataDir_(std::move(dataDir)), accounts_(accounts), characters_(characters) {}

void EvolutionEndpoints::loadMasters() {
    namespace fs = std::filesystem;
    const fs::path tables = fs::path(dataDir_) / "tables";
    rapidjson::Document characters = parsed(Fixtures::readFile((tables / "master" / "character_master.json").string()));
    for (const auto& member : characters.GetObject()) {
        const rapidjson::Value& row = member.value;
        if (!row.IsObject()) continue;
        Master m;
        m.rarity = static_cast<int>(numberOf(row, "rarity"));
        const std::vector<long long> levels = numbers(row, "lv");
        // The last number of the "lv" list is the level a base must have reached; a list of
        // "40:50:60" asks for 60. An empty list gives 0, which does not hold any level back.
        m.topLevel = levels.empty() ? 0 : levels.back();
        m.rootId = numberOf(row, "character_root_id");
        // The lists run in parallel, so position n in each one describes route n. With targets
        // "120:121" and material amounts "5:10", route 1 leads to character 121 and needs 10 of
        // its material. The braces fill Routes by position, so their order has to follow its
        // fields.
        m.evolution = {numbers(row, "evolution_character_ids"), numbers(row, "evolution_stage_ids"),
                       numbers(row, "evolution_material_character_ids"),
                       numbers(row, "evolution_material_character_limit_nums"),
                       numbers(row, "evolution_material_material_ids"), numbers(row, "evolution_material_material_nums")};
        // The stage list stays empty because a derivation has no quests to clear.
        m.derivation = {numbers(row, "evolution_derivation_character_ids"), {},
                        numbers(row, "evolution_derivation_material_character_ids"),
                        numbers(row, "evolution_derivation_material_character_limit_nums"),
                        numbers(row, "evolution_derivation_material_ids"),
                        numbers(row, "evolution_derivation_material_nums")};
        masters_[numberOf(row, "character_id")] = std::move(m);
    }
    rapidjson::Document stages = parsed(Fixtures::readFile((tables / "master" / "stage_master.json").string()));
    for (const auto& member : stages.GetObject()) {
        // The order of the quests is kept, since entry opens the first one of the list.
        if (member.value.IsObject()) stageQuests_[numberOf(member.value, "stage_id")] = numbers(member.value, "quest_ids");
    }
    rapidjson::Document prices = parsed(Fixtures::readFile((tables / "ini" / "character" / "evolution.json").string()));
    evolutionGold_ = byRarity(prices, "use_game_money");
    derivationGold_ = byRarity(prices, "derivation_use_game_money");
    bribeStones_ = byRarity(prices, "bribe_use_item");
}

void EvolutionEndpoints::addRoutes(RouteTable& routes) {
    // Wraps a handler so that the masters are loaded before its first use and an empty result
    // becomes a refusal. The handlers can therefore read the maps without checking whether they
    // are filled.
    auto route = [this](std::function<std::optional<std::string>(int ownId, const rapidjson::Document&)> work) {
        return [this, work = std::move(work)](const ApiRequest& r) {
            std::call_once(loaded_, [this] { loadMasters(); });
            return Answer::orRefused(work(r.ownId(), r.params()), "the account's characters, materials or money do not allow it");
        };
    };
    routes.changes(kEntryPath, route([this](int ownId, const rapidjson::Document& params) { return entry(ownId, params); }));
    routes.changes(kDerivationPath, route([this](int ownId, const rapidjson::Document& params) { return derive(ownId, params); }));
    routes.changes(kBribePath, route([this](int ownId, const rapidjson::Document&) { return bribe(ownId); }));
    routes.changes(kCompletePath, route([this](int ownId, const rapidjson::Document&) { return complete(ownId); }));
    routes.changes(kCancelPath, route([this](int ownId, const rapidjson::Document&) -> std::optional<std::string> {
        // Cancelling clears the evolution fields and leaves the character as it is. The gold and
        // materials taken at entry are not given back.
        if (!finishRunning(ownId, false, [](const rapidjson::Value&) { return true; })) return std::nullopt;
        return "{\"quest\":" + accounts_.numberedRows(ownId, "user_quest") +
               ",\"character\":" + accounts_.numberedRows(ownId, "user_character") +
               ",\"party\":" + accounts_.numberedRows(ownId, "user_party") + "}";
    }));
}

// Only reads, so a refusal at any point here leaves the account untouched. Evolution and
// derivation share the checks and differ in the index parameter, the set of routes, the stage and
// the price table.
std::optional<EvolutionEndpoints::Spend> EvolutionEndpoints::check(int ownId, const rapidjson::Document& params,
                                                                    bool derivation) {
    const std::optional<long long> baseUId = param(params, "base_u_id");
    const std::optional<long long> index = param(params, derivation ? "derivation_index" : "evolution_index");
    const std::optional<long long> materialUId = param(params, "material_u_id");
    // All three numbers must be present, even for a route that consumes no character.
    if (!baseUId || !index || !materialUId) return std::nullopt;
    const std::vector<std::string> characters = accounts_.rows(ownId, "user_character");
    std::optional<rapidjson::Document> base;
    for (const std::string& text : characters) {
        rapidjson::Document row = parsed(text);
        // One evolution at a time, and no derivation of a character that is evolving.
        if (numberOf(row, "evolution_stage_id") != 0) return std::nullopt;
        // The loop goes on after the base is found, because a running evolution in a later row
        // must still refuse the request.
        if (numberOf(row, "u_id") == *baseUId) base = std::move(row);
    }
    if (!base) return std::nullopt;
    auto master = masters_.find(numberOf(*base, "character_id"));
    if (master == masters_.end() || numberOf(*base, "lv") < master->second.topLevel) return std::nullopt;
    const Routes& routes = derivation ? master->second.derivation : master->second.evolution;
    // A negative index turns into a very large unsigned number, so the single range test below
    // refuses it as well.
    const auto route = static_cast<size_t>(*index);
    if (route >= routes.targets.size()) return std::nullopt;

    Spend spend;
    spend.baseUId = *baseUId;
    spend.target = routes.targets[route];
    spend.stage = derivation ? 0 : at(routes.stages, route);
    // Stage 0 in a character row means that no evolution is running, so an evolution without a
    // stage could not be recorded.
    if (!derivation && spend.stage == 0) return std::nullopt;
    // A material character of 0 means the route consumes none; the u_id sent is then ignored and
    // not copied into the result.
    if (const long long materialCharacter = at(routes.materialCharacters, route)) {
        const std::set<long long> kept = committed(accounts_, ownId);
        bool found = false;
        for (const std::string& text : characters) {
            rapidjson::Document row = parsed(text);
            // The base cannot serve as its own material, even when the route asks for the same
            // character.
            if (numberOf(row, "u_id") != *materialUId || *materialUId == *baseUId) continue;
            // The piece offered must be the right character, unlocked, outside the parties and
            // invasion teams, and have at least the required "limit_num". With a requirement of 3,
            // a character at 2 is refused and one at 3 or 4 is accepted.
            found = numberOf(row, "character_id") == materialCharacter && numberOf(row, "lock_flg") == 0 &&
                    !kept.count(*materialUId) && numberOf(row, "limit_num") >= at(routes.limits, route);
        }
        if (!found) return std::nullopt;
        spend.materialUId = *materialUId;
    }
    spend.materialId = at(routes.materials, route);
    spend.materialNum = spend.materialId ? at(routes.materialNums, route) : 0;
    const std::map<int, long long>& prices = derivation ? derivationGold_ : evolutionGold_;
    // The price follows the rarity of the base as it is now, not that of the target.
    auto price = prices.find(master->second.rarity);
    spend.gold = price == prices.end() ? 0 : price->second;
    return spend;
}

// Gold is checked first, then the material is taken, and the gold is paid last. The early check
// keeps a player who is short of gold from losing the material.
bool EvolutionEndpoints::spend(int ownId, const Spend& spend) {
    const std::vector<std::string> record = accounts_.rows(ownId, "user_data");
    if (record.empty() || numberOf(parsed(record.front()), "game_money") < spend.gold) return false;
    if (spend.materialId != 0) {
        const bool taken = accounts_.editRows(ownId, "user_material", [&](std::vector<std::string>& rows) {
            for (auto it = rows.begin(); it != rows.end(); ++it) {
                rapidjson::Document row = parsed(*it);
                if (numberOf(row, "material_id") != spend.materialId) continue;
                // Needing 5, a player with 12 keeps 7, one with exactly 5 loses the row, and one
                // with 3 would end at -2 and is refused with the row unchanged.
                const long long left = numberOf(row, "num") - spend.materialNum;
                if (left < 0) return false;
                if (left == 0) {
                    // Erasing makes the iterator unusable, so the function has to leave the loop
                    // right after it.
                    rows.erase(it);
                } else {
                    setNumber(row, "num", left);
                    *it = compact(row);
                }
                return true;
            }
            // Reached when the player has no row of the material, which is enough only if the
            // route asks for none of it.
            return spend.materialNum <= 0;
        });
        if (!taken) return false;
    }
    // The amount is negated because pay adds what it is given; an empty result counts as not paid.
    return accounts_.pay(ownId, -spend.gold, 0).has_value();
}

// Nothing is written until check has passed, and the character is marked only after spend has
// succeeded.
std::optional<std::string> EvolutionEndpoints::entry(int ownId, const rapidjson::Document& params) {
    std::optional<Spend> checked = check(ownId, params, false);
    if (!checked || !spend(ownId, *checked)) return std::nullopt;
    accounts_.editRows(ownId, "user_character", [&](std::vector<std::string>& rows) {
        // The consumed character is removed in the same edit that marks the base. Check has
        // ensured that the two u_ids differ, so the base is still there for changeRow.
        std::erase_if(rows, [&](const std::string& text) {
            return checked->materialUId != 0 && numberOf(parsed(text), "u_id") == checked->materialUId;
        });
        RowJson::changeRow(rows, "u_id", checked->baseUId, [&](rapidjson::Document& row) {
            setNumber(row, "evolution_character_id", checked->target);
            setNumber(row, "evolution_stage_id", checked->stage);
        });
        return true;
    });
    // The stage opens with its first quest, unless the player has some of it already.
    auto stage = stageQuests_.find(checked->stage);
    const std::vector<long long> quests = stage == stageQuests_.end() ? std::vector<long long>() : stage->second;
    accounts_.editRows(ownId, "user_quest", [&](std::vector<std::string>& rows) {
        for (const std::string& text : rows) {
            const long long id = numberOf(parsed(text), "quest_id");
            // Owning a single quest of the stage, in whatever state, leaves the quest table as it
            // is, so progress from an earlier attempt is kept.
            if (std::find(quests.begin(), quests.end(), id) != quests.end()) return false;
        }
        // A stage that is unknown or has no quests opens nothing, and front below may not be
        // called on an empty list.
        if (quests.empty()) return false;
        rapidjson::Document row;
        RowJson::openedQuest(row, ownId, quests.front());
        rows.push_back(compact(row));
        return true;
    });
    // The evolution quests are fought by the base alone.
    accounts_.editRows(ownId, "user_party", [&](std::vector<std::string>& rows) {
        // Used for both an existing party row and a new one, so members from an earlier evolution
        // are overwritten in either case.
        const auto fill = [&](rapidjson::Document& row) {
            setNumber(row, "id1", checked->baseUId);
            for (const char* key : {"id2", "id3", "id4", "id5"}) setNumber(row, key, 0);
        };
        // The party has a fixed id and is reused from one evolution to the next. An existing row
        // keeps its theme skills, while a new one starts with them at 0.
        if (RowJson::changeRow(rows, "party_id", kEvolutionPartyId, fill)) return true;
        rapidjson::Document row;
        row.SetObject();
        setNumber(row, "own_id", ownId);
        setNumber(row, "party_id", kEvolutionPartyId);
        for (const char* key : {"thema_skill_id1", "thema_skill_id2", "thema_skill_id3"}) setNumber(row, key, 0);
        fill(row);
        rows.push_back(compact(row));
        return true;
    });
    // The record is read again after the payment, so the reply shows the gold that is left.
    const std::vector<std::string> record = accounts_.rows(ownId, "user_data");
    const long long money = record.empty() ? 0 : numberOf(parsed(record.front()), "game_money");
    return "{\"quest\":" + accounts_.numberedRows(ownId, "user_quest") +
           ",\"character\":" + accounts_.numberedRows(ownId, "user_character") +
           ",\"material\":" + accounts_.numberedRows(ownId, "user_material") +
           ",\"game_money\":" + std::to_string(money) +
           ",\"party\":" + accounts_.numberedRows(ownId, "user_party") + "}";
}

// Takes effect immediately: no stage is stored, no quest is opened and the party table is not
// changed.
std::optional<std::string> EvolutionEndpoints::derive(int ownId, const rapidjson::Document& params) {
    std::optional<Spend> checked = check(ownId, params, true);
    if (!checked || !spend(ownId, *checked)) return std::nullopt;
    auto target = masters_.find(checked->target);
    // A target without a master row of its own is taken as its own root.
    const long long rootId = target == masters_.end() ? checked->target : target->second.rootId;
    accounts_.editRows(ownId, "user_character", [&](std::vector<std::string>& rows) {
        std::erase_if(rows, [&](const std::string& text) {
            return checked->materialUId != 0 && numberOf(parsed(text), "u_id") == checked->materialUId;
        });
        // The row keeps its u_id, so whatever refers to this character by it goes on pointing at
        // the same row.
        RowJson::changeRow(rows, "u_id", checked->baseUId,
                           [&](rapidjson::Document& row) { becomes(characters_, row, checked->target, rootId); });
        return true;
    });
    const std::vector<std::string> record = accounts_.rows(ownId, "user_data");
    const long long money = record.empty() ? 0 : numberOf(parsed(record.front()), "game_money");
    return "{\"character\":" + accounts_.numberedRows(ownId, "user_character") +
           ",\"material\":" + accounts_.numberedRows(ownId, "user_material") +
           ",\"game_money\":" + std::to_string(money) + "}";
}

// Ends the first running evolution it finds, either by turning the character into its target or by
// dropping the marks. It returns false when none is running or when allowed rejects the row, and
// the rows are then unchanged. Since check refuses a second evolution, one match is enough.
bool EvolutionEndpoints::finishRunning(int ownId, bool complete,
                                       const std::function<bool(const rapidjson::Value& row)>& allowed) {
    return accounts_.editRows(ownId, "user_character", [&](std::vector<std::string>& rows) {
        for (std::string& text : rows) {
            rapidjson::Document row = parsed(text);
            if (numberOf(row, "evolution_stage_id") == 0) continue;
            if (!allowed(row)) return false;
            if (complete) {
                // The target has to be read before becomes runs, because that function sets
                // "evolution_character_id" back to 0.
                const long long target = numberOf(row, "evolution_character_id");
                auto master = masters_.find(target);
                becomes(characters_, row, target, master == masters_.end() ? target : master->second.rootId);
            } else {
                setNumber(row, "evolution_character_id", 0);
                setNumber(row, "evolution_stage_id", 0);
            }
            text = compact(row);
            return true;
        }
        return false;
    });
}

std::optional<std::string> EvolutionEndpoints::bribe(int ownId) {
    // The value -1 means that no evolution was found. It has to differ from 0, which is a valid
    // cost when the price table has no entry for the rarity.
    long long cost = -1;
    for (const std::string& text : accounts_.rows(ownId, "user_character")) {
        rapidjson::Document row = parsed(text);
        if (numberOf(row, "evolution_stage_id") == 0) continue;
        // While the evolution runs the row still holds the old character, so the payment is set by
        // the rarity before evolving. A character without a master row gets rarity 0, which the
        // price map does not contain.
        auto master = masters_.find(numberOf(row, "character_id"));
        auto price = bribeStones_.find(master == masters_.end() ? 0 : master->second.rarity);
        cost = price == bribeStones_.end() ? 0 : price->second;
        break;
    }
    // This test comes before the charge, so an account with nothing evolving is not made to pay.
    if (cost < 0) return std::nullopt;
    const std::optional<long long> left = accounts_.adjust(ownId, "user_data", "real_money_point", -cost);
    const long long stones = left.value_or(0);
    // Both steps must succeed: the evolution is finished only when the payment went through, and
    // here without looking at the quests.
    if (!left || !finishRunning(ownId, true, [](const rapidjson::Value&) { return true; })) return std::nullopt;
    return "{\"quest\":" + accounts_.numberedRows(ownId, "user_quest") +
           ",\"character\":" + accounts_.numberedRows(ownId, "user_character") +
           ",\"item\":" + accounts_.numberedRows(ownId, "user_item") + ",\"point\":" + std::to_string(stones) +
           ",\"party\":" + accounts_.numberedRows(ownId, "user_party") + "}";
}

std::optional<std::string> EvolutionEndpoints::complete(int ownId) {
    // Only quests in state 3 count as cleared. They are gathered first so that the test on the
    // evolving row is a plain lookup.
    std::set<long long> cleared;
    for (const std::string& text : accounts_.rows(ownId, "user_quest")) {
        rapidjson::Document row = parsed(text);
        if (numberOf(row, "state") == 3) cleared.insert(numberOf(row, "quest_id"));
    }
    const bool done = finishRunning(ownId, true, [&](const rapidjson::Value& row) {
        auto stage = stageQuests_.find(numberOf(row, "evolution_stage_id"));
        if (stage == stageQuests_.end()) return false;
        const std::vector<long long>& quests = stage->second;
        // If a stage has quests 501 and 502 and only 501 is cleared, the request is refused. The
        // test for an empty list is needed because all_of is true when there is nothing to check,
        // which would complete such a stage at once.
        return !quests.empty() && std::all_of(quests.begin(), quests.end(), [&](long long id) { return cleared.count(id) != 0; });
    });
    if (!done) return std::nullopt;
    return "{\"quest\":" + accounts_.numberedRows(ownId, "user_quest") +
           ",\"character\":" + accounts_.numberedRows(ownId, "user_character") +
           ",\"party\":" + accounts_.numberedRows(ownId, "user_party") + "}";
}
