/*
 * Turns the character master table into per-character rules and applies them to character rows
 * held as JSON. The table is read once, on the first lookup through master(), and does not change
 * afterwards. statusAt interpolates one status from a Master's breakpoints; setLevel writes the
 * results into a row, and newRow builds a fresh row and leaves its statuses to setLevel.
 */
#include "CharacterRules.h"

#include <cmath>
#include <filesystem>

#include "Fixtures.h"
#include "RowJson.h"

using RowJson::numberOf;
using RowJson::setNumber;

CharacterRules::CharacterRules(std::string dataDir) : dataDir_(std::move(dataDir)) {}

// Keys the map by the row's character_id column, not by the JSON member name, so if two rows share
// an id the later one wins.
void CharacterRules::load() {
    const std::string file = (std::filesystem::path(dataDir_) / "tables" / "master" / "character_master.json").string();
    rapidjson::Document table = RowJson::parsed(Fixtures::readFile(file));
    for (const auto& member : table.GetObject()) {
        const rapidjson::Value& row = member.value;
        if (!row.IsObject()) continue;
        Master master;
        master.characterId = numberOf(row, "character_id");
        master.rootId = numberOf(row, "character_root_id");
        master.kind = RowJson::intOf(row, "kind");
        master.element = RowJson::intOf(row, "element");
        master.rarity = RowJson::intOf(row, "rarity");
        master.skillId = numberOf(row, "skill_id");
        master.noRing = numberOf(row, "none_ring_flg") != 0;
        master.themes = RowJson::numbers(RowJson::textOf(row, "thema_ids"), ':');
        master.levels = RowJson::numbers(RowJson::textOf(row, "lv"), ':');
        for (const char* status : kStatuses) master.statuses[status] = RowJson::numbers(RowJson::textOf(row, status), ':');
        master.evolutionCharacterIds = RowJson::textOf(row, "evolution_character_ids");
        masters_[master.characterId] = std::move(master);
    }
}

// Hands out a reference into the map or to none_, valid as long as this object lives. Concurrent
// first callers wait until the one load is done.
const CharacterRules::Master& CharacterRules::master(long long characterId) {
    std::call_once(loaded_, [this] { load(); });
    auto it = masters_.find(characterId);
    return it == masters_.end() ? none_ : it->second;
}

long long CharacterRules::statusAt(const Master& master, const char* status, long long level) const {
    auto found = master.statuses.find(status);
    if (found == master.statuses.end() || found->second.empty() || master.levels.empty()) return 0;
    const std::vector<long long>& values = found->second;
    const std::vector<long long>& levels = master.levels;
    // A lone breakpoint has no upper neighbour, and levels[i + 1] below would read past the end.
    if (levels.size() == 1) return values.front();
    // The first segment whose upper breakpoint reaches the level; past the top, the last one.
    size_t i = 0;
    while (i + 2 < levels.size() && levels[i + 1] < level) ++i;
    // Levels 1:50:100 with values 100:600:900 at level 75 pick the segment 50 to 100 and give 600
    // + 25 * (300 / 50) = 750. Past the top the last slope goes on: level 110 gives 960.
    const long long lo = levels[i];
    const long long hi = levels[i + 1];
    const float a = static_cast<float>(i < values.size() ? values[i] : 0);
    const float b = static_cast<float>(i + 1 < values.size() ? values[i + 1] : a);
    // Equal breakpoints would divide by zero below.
    if (level == lo || hi == lo) return static_cast<long long>(a);
    if (level == hi) return static_cast<long long>(b);
    const float value = a + static_cast<float>(level - lo) * ((b - a) / static_cast<float>(hi - lo));
    return std::lround(value);
}

void CharacterRules::setLevel(rapidjson::Document& row, long long level) {
    const Master& found = master(numberOf(row, "character_id"));
    setNumber(row, "lv", level);
    for (const char* status : kStatuses) {
        const std::string total = std::string("total_") + status;
        // Taken before either field is overwritten: hp 100 with total_hp 130 keeps 30 apart, so a
        // new hp of 150 gives a total of 180.
        const long long added = numberOf(row, total.c_str()) - numberOf(row, status);
        const long long value = statusAt(found, status, level);
        setNumber(row, status, value);
        setNumber(row, total.c_str(), value + added);
    }
}

rapidjson::Document CharacterRules::newRow(int ownId, long long uId, long long characterId, const std::string& date) {
    rapidjson::Document row(rapidjson::kObjectType);
    for (const auto& [key, value] :
         {std::pair<const char*, long long>{"own_id", ownId}, {"u_id", uId}, {"character_id", characterId}, {"lv", 1},
          {"exp", 0}, {"skill_lv", 1}, {"skill_exp", 0}, {"limit_num", 0}, {"element_lv", 1}, {"equipment_id", 0},
          {"evolution_character_id", 0}, {"evolution_stage_id", 0}, {"lock_flg", 0}, {"new_flag", 1}}) {
        setNumber(row, key, value);
    }
    // Statuses and totals start equal at 0, so setLevel finds no equipment share to carry over and
    // both end at the level 1 value.
    for (const char* status : kStatuses) {
        setNumber(row, status, 0);
        setNumber(row, (std::string("total_") + status).c_str(), 0);
    }
    setLevel(row, 1);
    RowJson::setText(row, "insert_date", date);
    return row;
}
