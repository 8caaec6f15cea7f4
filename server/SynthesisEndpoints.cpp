/*
 * Answers two requests that use up characters to strengthen a base character: one for experience,
 * skill experience and limit breaks, the other for a single element level. Both handlers first
 * fill the rule tables through the shared once-flag, because the maps stay empty until then. Each
 * handler reads the account's rows, checks the request against them, works out gain and price from
 * the tables, charges the purse, and then removes the used characters and rewrites the base.
 * Ordinary synthesis sums a gain per material and only afterwards turns the totals into levels, so
 * caps and campaigns apply once to the whole batch.
 */
#include "SynthesisEndpoints.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "CharacterRules.h"
#include "Fixtures.h"
#include "RouteTable.h"
#include "RowJson.h"
#include "ServerClock.h"

namespace {

using RowJson::compact;
using RowJson::numberOf;
using RowJson::parsed;
using RowJson::setNumber;

// A material of this kind gives no rings, whatever its rarity.
constexpr int kKindMaterialOnly = 5;
// Indexed by rarity minus one, so the order matters: rarity 1 reads N.json and rarity 5 reads
// LR.json.
const char* const kRarityNames[] = {"N", "R", "SR", "UR", "LR"};
// Indexed by skill rank minus one, from C for rank 1 to S for rank 4.
const char* const kRankLetters[] = {"C", "B", "A", "S"};

// Gives an empty map when the table is no object or lacks the key, so that later lookups fall to
// their own defaults.
std::map<long long, long long> wholeNumbersOf(const rapidjson::Value& table, const char* key) {
    return table.IsObject() && table.HasMember(key) ? RowJson::wholeNumbers(table[key]) : std::map<long long, long long>();
}

// A level table ({"1": "5", "2": "20", ...}: the experience a level begins at, its first value).
std::map<long long, long long> levelTable(const rapidjson::Value& table) {
    std::map<long long, long long> out;
    if (!table.IsObject()) return out;
    for (const auto& member : table.GetObject()) {
        const std::optional<long long> level = RowJson::wholeNumber(std::string(member.name.GetString()));
        if (!level) continue;
        // A plain whole number is taken as it is; otherwise the text is split at commas and its
        // first number counts, so "20,35" gives 20. A row that yields neither is left out instead
        // of being stored as 0.
        std::optional<long long> experience = RowJson::wholeNumber(member.value);
        if (!experience && member.value.IsString()) {
            const std::vector<long long> values = RowJson::numbers(member.value.GetString(), ',');
            if (!values.empty()) experience = values.front();
        }
        if (experience) out[*level] = *experience;
    }
    return out;
}

// The rings a material gives, by its rarity, as the confirmation shows them.
long long ringsOf(const CharacterRules::Master& material) {
    if (material.kind == kKindMaterialOnly) return 0;
    switch (material.rarity) {
        case 2: return 1;
        case 3: return 3;
        case 4: return 5;
        case 5: return 10;
        default: return 0;
    }
}

}  // namespace

SynthesisEndpoints::SynthesisEndpoints(std::string dataDir, AccountStore& accounts, CharacterRules& characters)
    : dataDir_(std::move(dataDir)), accounts_(accounts), characters_(characters) {}

void SynthesisEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kSynthesisPath, [this](const ApiRequest& r) { return synthesize(r); });
    routes.changes(kElementPath, [this](const ApiRequest& r) { return raiseElement(r); });
}

// Must run before any lookup in the maps, which is why both handlers call it through the
// once-flag. The tables are read a single time, so a file edited afterwards has no effect while
// this object lives.
void SynthesisEndpoints::loadTables() {
    const std::filesystem::path ini = std::filesystem::path(dataDir_) / "tables" / "ini" / "character";
    auto read = [&](const std::filesystem::path& file) { return parsed(Fixtures::readFile(file.string())); };
    rapidjson::Document rarity = read(ini / "synthesis" / "exp_rarity.json");
    for (const auto& [key, value] : wholeNumbersOf(rarity, "base_exp_value")) baseExp_[static_cast<int>(key)] = value;
    if (rarity.HasMember("boost_exp_rate") && rarity["boost_exp_rate"].IsObject()) {
        for (const auto& member : rarity["boost_exp_rate"].GetObject()) {
            // Entries that are not numbers are skipped here, and experienceOf then treats the name
            // as having a rate of 0.
            if (member.value.IsNumber()) boosts_[member.name.GetString()] = member.value.GetFloat();
        }
    }
    rankSkillExp_ = wholeNumbersOf(rarity, "skill_exp");
    rapidjson::Document fixed = read(ini / "synthesis" / "exp_character.json");
    fixedExp_ = wholeNumbersOf(fixed, "exp");
    fixedSkillExp_ = wholeNumbersOf(fixed, "skill_exp");
    fixedLimit_ = wholeNumbersOf(fixed, "limit");
    rapidjson::Document expense = read(ini / "synthesis" / "expense_config.json");
    for (const auto& [key, value] : wholeNumbersOf(expense, "base_expense_value")) expense_[static_cast<int>(key)] = value;
    rapidjson::Document campaign = read(ini / "synthesis" / "campain.json");
    // A missing section gives a window with start, end and amount all 0.
    auto window = [&](const char* section, const char* amount) {
        Campaign out;
        if (!campaign.HasMember(section)) return out;
        const rapidjson::Value& row = campaign[section];
        out.start = ServerClock::dateOf(RowJson::textOf(row, "start_date"));
        out.end = ServerClock::dateOf(RowJson::textOf(row, "end_date"));
        out.amount = numberOf(row, amount);
        return out;
    };
    skillPercent_ = window("skill_exp_percent", "percent");
    skillAdd_ = window("skill_exp_add", "add");
    // Keys run from 1 to 5, the same rarity numbers the character master uses, while the name
    // array starts at 0.
    for (int r = 1; r <= 5; ++r) expTables_[r] = levelTable(read(ini / "exp_table" / (std::string(kRarityNames[r - 1]) + ".json")));
    for (long long kind = 1; kind <= 6; ++kind) {
        for (long long rank = 1; rank <= 4; ++rank) {
            // The file name joins the kind and the rank's letter: kind 2 with rank 3 reads
            // "2_A.json".
            const std::string name = std::to_string(kind) + "_" + kRankLetters[rank - 1] + ".json";
            skillTables_[{kind, rank}] = levelTable(read(ini / "skill_exp_table" / name));
        }
    }
    rapidjson::Document skills = read(std::filesystem::path(dataDir_) / "tables" / "master" / "character_skill_master.json");
    for (const auto& member : skills.GetObject()) {
        if (!member.value.IsObject()) continue;
        // Keeps just the kind and rank of a skill: the pair is both the key into skillTables_ and
        // what skillExperienceOf compares.
        skills_[numberOf(member.value, "skill_id")] = {numberOf(member.value, "kind"), RowJson::intOf(member.value, "rank")};
    }
    // "<element level>.<column>" under each element.
    rapidjson::Document steps = read(ini / "element_synthesis" / "material_data.json");
    for (const auto& element : steps.GetObject()) {
        const std::optional<long long> elementId = RowJson::wholeNumber(std::string(element.name.GetString()));
        if (!elementId || !element.value.IsObject()) continue;
        for (const auto& field : element.value.GetObject()) {
            const std::string key = field.name.GetString();
            // The part before the dot is the element level and the rest the column, so
            // "2.material_num" sets materialNum of the step at level 2. Keys without a dot or with
            // no number before it are passed over.
            const size_t dot = key.find('.');
            const std::optional<long long> level = RowJson::wholeNumber(key.substr(0, dot));
            if (dot == std::string::npos || !level) continue;
            // Each column of a step is a separate field, so the step is created with zeros by the
            // first one and filled in by the others, in whatever order they come. A column that
            // never appears stays 0, which raiseElement reads as "not required".
            ElementStep& step = elementSteps_[static_cast<int>(*elementId)][*level];
            const long long value = RowJson::wholeNumber(field.value).value_or(0);
            const std::string column = key.substr(dot + 1);
            if (column == "character_id") step.characterId = value;
            if (column == "material_id") step.materialId = value;
            if (column == "material_num") step.materialNum = value;
        }
    }
    rapidjson::Document element = read(ini / "element.json");
    const char* const expenseKeys[] = {"element_synthesis_expense_n", "element_synthesis_expense_r",
                                       "element_synthesis_expense_sr", "element_synthesis_expense_ur",
                                       "element_synthesis_expense_lr"};
    for (int r = 1; r <= 5; ++r) elementExpense_[r] = wholeNumbersOf(element, expenseKeys[r - 1]);
}

// Experience one material gives to the base: its fixed amount if it has one, otherwise its level
// times the value for its rarity, multiplied by at most one boost. A level 10 material at 100 per
// level with a boost of 1.5 gives 10 x 100 x 1.5 = 1500. The product is computed in float and
// rounded to the nearest whole number, so changing the type can shift results.
long long SynthesisEndpoints::experienceOf(long long baseId, long long materialId, long long materialLevel) {
    const CharacterRules::Master& base = characters_.master(baseId);
    const CharacterRules::Master& material = characters_.master(materialId);
    auto fixed = fixedExp_.find(materialId);
    float experience = static_cast<float>(fixed == fixedExp_.end() ? 0 : fixed->second);
    // A fixed value of 0 counts the same as having no entry, and the level formula applies.
    if (experience == 0.0f) {
        auto perLevel = baseExp_.find(material.rarity);
        experience = static_cast<float>(materialLevel) * static_cast<float>(perLevel == baseExp_.end() ? 0 : perLevel->second);
    }
    const bool sharesTheme = std::any_of(material.themes.begin(), material.themes.end(), [&](long long theme) {
        return std::find(base.themes.begin(), base.themes.end(), theme) != base.themes.end();
    });
    // The first match wins and boosts do not add up: a material sharing both kind and element with
    // the base gets the "kind" rate alone.
    const char* boost = material.kind == base.kind ? "kind"
                        : material.element == base.element ? "element"
                        : sharesTheme ? "thema"
                                      : nullptr;
    float rate = 1.0f;
    // With no match the rate stays 1. A match whose name has no loaded rate gives 0, and so no
    // experience at all.
    if (boost) rate = boosts_.count(boost) ? boosts_[boost] : 0.0f;
    return std::lround(experience * rate);
}

// Takes the larger of two sources, not their sum: the amount fixed for the material character and
// the amount for its skill's rank. With 30 fixed and 50 by rank the result is 50.
long long SynthesisEndpoints::skillExperienceOf(long long baseId, long long materialId) {
    auto fixed = fixedSkillExp_.find(materialId);
    const long long byFixed = fixed == fixedSkillExp_.end() ? 0 : fixed->second;
    auto baseSkill = skills_.find(characters_.master(baseId).skillId);
    auto materialSkill = skills_.find(characters_.master(materialId).skillId);
    long long byRank = 0;
    // The rank amount needs both characters' skills to be known and of the same kind. The rank
    // looked up is the material's; the base's rank plays no part.
    if (baseSkill != skills_.end() && materialSkill != skills_.end() && baseSkill->second.first == materialSkill->second.first) {
        auto rank = rankSkillExp_.find(materialSkill->second.second);
        byRank = rank == rankSkillExp_.end() ? 0 : rank->second;
    }
    return std::max(byFixed, byRank);
}

// Walks up from the current level until it meets a level whose starting experience is not yet
// reached, and returns the one before. With starts 0, 20, 50 and 90 for levels 1 to 4, level 1 and
// experience 30 pass 20, stop at 50 and give level 2. The result is never below the level passed
// in, and an empty table returns that level unchanged. Caps such as the top level are left to the
// caller.
long long SynthesisEndpoints::levelFor(const std::map<long long, long long>& table, long long level, long long experience) {
    const long long entries = static_cast<long long>(table.size());
    for (long long n = level; n < entries; ++n) {
        auto it = table.find(n);
        // A level missing from the table counts as starting at 0, so a gap does not stop the
        // climb.
        if (experience < (it == table.end() ? 0 : it->second)) return std::max(level, n - 1);
    }
    return std::max(level, entries);
}

std::set<long long> SynthesisEndpoints::committed(int ownId) {
    std::set<long long> out;
    for (const char* table : {"user_party", "user_invasion"}) {
        for (const std::string& text : accounts_.rows(ownId, table)) {
            rapidjson::Document row = parsed(text);
            for (const char* key : {"id1", "id2", "id3", "id4", "id5"}) {
                // An id of 0 is an empty place in the team, not a character.
                if (long long uId = numberOf(row, key)) out.insert(uId);
            }
        }
    }
    return out;
}

// Every check on the base and the materials, and all the arithmetic, come before the payment, and
// the rows are edited only once the payment has succeeded. Keep a new check above the payment, or
// a refusal could leave the account charged.
Answer SynthesisEndpoints::synthesize(const ApiRequest& request) {
    std::call_once(loaded_, [this] { loadTables(); });
    const int ownId = request.ownId();
    const std::optional<long long> baseUId = request.number("base_id");
    const std::optional<std::vector<long long>> materials = RowJson::positiveList(request.text("list"));
    if (!baseUId || !materials || materials->size() > kMaterialsMax) return Answer::refused("\"base_id\" or \"list\" is not well formed");
    const std::set<long long> unique(materials->begin(), materials->end());
    // The set drops repeats, so a smaller size means that a material was named twice. Without this
    // check one character could be counted several times yet be removed once.
    if (unique.size() != materials->size() || unique.count(*baseUId)) return Answer::refused("a material twice, or the base as one");

    const std::vector<std::string> owned = accounts_.rows(ownId, "user_character");
    std::optional<rapidjson::Document> base = RowJson::findRow(owned, "u_id", *baseUId);
    if (!base) return Answer::refused("the account has no such base");
    const long long baseId = numberOf(*base, "character_id");
    const CharacterRules::Master& baseMaster = characters_.master(baseId);
    // Collected once before the loop, since it reads and parses all party and invasion rows.
    const std::set<long long> kept = committed(ownId);
    long long gain = 0;
    long long skillGain = 0;
    long long limits = 0;
    long long rings = 0;
    for (long long uId : *materials) {
        std::optional<rapidjson::Document> material = RowJson::findRow(owned, "u_id", uId);
        if (!material || numberOf(*material, "lock_flg") != 0 || kept.count(uId)) {
            return Answer::refused("a material is not the account's, or locked, in a party or away");
        }
        const long long materialId = numberOf(*material, "character_id");
        const CharacterRules::Master& master = characters_.master(materialId);
        gain += experienceOf(baseId, materialId, numberOf(*material, "lv"));
        skillGain += skillExperienceOf(baseId, materialId);
        const bool ownLine = master.rootId == baseMaster.rootId;
        // A character outside the base's line can still give limit breaks when its fixed limit is
        // not 0, the base has no further evolution and both have the same rarity.
        const bool limitMaterial = fixedLimit_.count(materialId) && fixedLimit_[materialId] != 0 &&
                                   baseMaster.evolutionCharacterIds.empty() && master.rarity == baseMaster.rarity;
        // A material counts as one break plus those it already holds, so one with limit_num 2 adds
        // 3. Meeting both conditions does not count it twice.
        if (ownLine || limitMaterial) limits += numberOf(*material, "limit_num") + 1;
        rings += ringsOf(master);
    }
    const ServerClock& clock = ServerClock::shared();
    // Campaigns only raise a gain that exists: materials that gave no skill experience get nothing
    // from the flat bonus either.
    if (skillGain != 0) {
        float k = static_cast<float>(skillGain);
        if (clock.within(skillPercent_.start, skillPercent_.end)) {
            // The fraction is cut off after 1 is added. A gain of 30 at 150 percent becomes 30 x
            // 150 / 100 + 1 = 46.
            k = static_cast<float>(static_cast<long long>(k * static_cast<float>(skillPercent_.amount) / 100.0f + 1));
        }
        if (clock.within(skillAdd_.start, skillAdd_.end)) {
            // The flat amount is given per material and comes after the percentage, so it is not
            // multiplied by it. Going on from 46, an amount of 10 with three materials gives 46 +
            // 30 = 76.
            k = static_cast<float>(static_cast<long long>(k + static_cast<float>(skillAdd_.amount * static_cast<long long>(materials->size()))));
        }
        skillGain = static_cast<long long>(k);
    }
    const long long level = numberOf(*base, "lv");
    auto expense = expense_.find(baseMaster.rarity);
    const float square = static_cast<float>(expense == expense_.end() ? 0 : expense->second * expense->second);
    // The price uses the level before the synthesis. At level 10 with four materials and an
    // expense value of 6 it is 10 x 0.5 x 5 x 4 x 36 = 3600. A rarity without an expense value
    // costs nothing.
    const long long cost =
        std::lround(static_cast<float>(level) * 0.5f * 5.0f * static_cast<float>(materials->size()) * square);

    // The base's new experience, levels and limit breaks.
    const std::map<long long, long long>& table = expTables_[baseMaster.rarity];
    long long experience = numberOf(*base, "exp") + gain;
    // The cap is the larger of the current and the top level, so a base already above its top
    // level is not lowered.
    long long newLevel = std::min(levelFor(table, level, experience), std::max(level, baseMaster.topLevel()));
    if (newLevel >= baseMaster.topLevel() && table.count(baseMaster.topLevel())) {
        // Experience stops where the top level begins, but never drops below what the base already
        // had. If the top level begins at 9000, a base with 8800 that gains 500 ends at 9000,
        // while one that already had 9100 stays at 9100.
        experience = std::min(experience, std::max(numberOf(*base, "exp"), table.at(baseMaster.topLevel())));
    }
    auto skill = skills_.find(baseMaster.skillId);
    // A named empty map, because skillTable is a reference and needs something that lives as long
    // as it does. With it levelFor returns the skill level unchanged.
    const std::map<long long, long long> none;
    const std::map<long long, long long>& skillTable =
        skill == skills_.end() ? none : skillTables_[{skill->second.first, skill->second.second}];
    const long long skillExperience = numberOf(*base, "skill_exp") + skillGain;
    // The same kind of cap as for the level: growth ends at kSkillLevelMax, and a higher level
    // already in the row is kept. The skill experience itself is not capped.
    const long long skillLevel =
        std::min(levelFor(skillTable, numberOf(*base, "skill_lv"), skillExperience), std::max(numberOf(*base, "skill_lv"), kSkillLevelMax));

    // Cost and rings go through one call, with the cost negative because it is taken away.
    const std::optional<AccountStore::Purse> purse = accounts_.pay(ownId, -cost, rings);
    if (!purse) return Answer::refused("too little money for the synthesis");
    std::string data;
    accounts_.editRows(ownId, "user_character", [&](std::vector<std::string>& rows) {
        // Materials are removed and the base rewritten within one edit of the same rows. The base
        // cannot be among the removed ones, since it was refused as a material earlier.
        std::erase_if(rows, [&](const std::string& text) { return unique.count(numberOf(parsed(text), "u_id")) > 0; });
        data = RowJson::changeRow(rows, "u_id", *baseUId, [&](rapidjson::Document& row) {
                   setNumber(row, "exp", experience);
                   setNumber(row, "skill_exp", skillExperience);
                   setNumber(row, "skill_lv", skillLevel);
                   // Breaks beyond the limit are lost: a base with 3 that receives 2 ends at 4.
                   setNumber(row, "limit_num", std::min(kLimitMax, numberOf(row, "limit_num") + limits));
                   // Statuses follow a new level; a level kept keeps the row's own.
                   if (newLevel != level) characters_.setLevel(row, newLevel);
               }).value_or("{}");
        return true;
    });
    // Read after the payment and the edit, so the answer does not carry a status row fetched
    // before them.
    const std::vector<std::string> status = accounts_.rows(ownId, "user_status");
    return Answer::result("{\"data\":" + data + ",\"game_money\":" + std::to_string(purse->gold) +
                          ",\"ring_num\":" + std::to_string(purse->rings) +
                          ",\"status\":" + (status.empty() ? std::string("{}") : status.front()) + ",\"fever_flg\":0}");
}

// Raises the base by exactly one element level. The current level picks the step with the required
// character and materials, while the gold price is filed under the next level: going from 2 to 3
// uses step 2 and price 3.
Answer SynthesisEndpoints::raiseElement(const ApiRequest& request) {
    std::call_once(loaded_, [this] { loadTables(); });
    const int ownId = request.ownId();
    const std::optional<long long> baseUId = request.number("base_id");
    const std::optional<long long> materialUId = request.number("material_id");
    if (!baseUId || !materialUId || *baseUId == *materialUId) return Answer::refused("\"base_id\" or \"material_id\" is not well formed");
    const std::vector<std::string> owned = accounts_.rows(ownId, "user_character");
    std::optional<rapidjson::Document> base = RowJson::findRow(owned, "u_id", *baseUId);
    std::optional<rapidjson::Document> material = RowJson::findRow(owned, "u_id", *materialUId);
    if (!base || !material) return Answer::refused("the account has no such base or material");
    const CharacterRules::Master& master = characters_.master(numberOf(*base, "character_id"));
    // A stored level below 1 is treated as level 1, so such a base goes to level 2.
    const long long elementLevel = std::max(1LL, numberOf(*base, "element_lv"));
    if (elementLevel >= kElementLevelMax) return Answer::refused("the base is at its last element level");
    // An element or level without an entry gives a step of zeros, which demands neither a
    // particular character nor materials.
    const ElementStep step = elementSteps_[master.element][elementLevel];
    // Only a character away on an invasion is kept back; one in a party or locked may go.
    std::set<long long> away;
    for (const std::string& text : accounts_.rows(ownId, "user_invasion")) {
        rapidjson::Document row = parsed(text);
        for (const char* key : {"id1", "id2", "id3", "id4", "id5"}) away.insert(numberOf(row, key));
    }
    // A characterId of 0 accepts any character of the account as the material.
    if (step.characterId != 0 && numberOf(*material, "character_id") != step.characterId) {
        return Answer::refused("the material character is not the one the element table names");
    }
    if (away.count(*materialUId)) return Answer::refused("the material character is away on an invasion");
    auto prices = elementExpense_.find(master.rarity);
    // A missing rarity or level in the price table means that the step costs no gold.
    const long long cost = prices == elementExpense_.end() || !prices->second.count(elementLevel + 1)
                               ? 0
                               : prices->second.at(elementLevel + 1);
    std::string materialRow = "{}";
    // Both the id and the number must be set, otherwise no material is taken and the answer
    // carries "{}" as the material row.
    if (step.materialId != 0 && step.materialNum > 0) {
        const bool taken = accounts_.editRows(ownId, "user_material", [&](std::vector<std::string>& rows) {
            for (std::string& text : rows) {
                rapidjson::Document row = parsed(text);
                if (numberOf(row, "material_id") != step.materialId) continue;
                // The count is checked inside the edit, against the very row that is about to be
                // reduced. A missing row and too small a number both end in false and lead to the
                // same refusal.
                if (numberOf(row, "num") < step.materialNum) return false;
                setNumber(row, "num", numberOf(row, "num") - step.materialNum);
                // The reduced row is both stored and kept for the answer, so the two have the same
                // text.
                text = materialRow = compact(row);
                return true;
            }
            return false;
        });
        if (!taken) return Answer::refused("too few of the material the element table names");
    }
    const std::optional<AccountStore::Purse> purse = accounts_.pay(ownId, -cost, 0);
    if (!purse) return Answer::refused("too little money for the element synthesis");
    std::string character;
    accounts_.editRows(ownId, "user_character", [&](std::vector<std::string>& rows) {
        std::erase_if(rows, [&](const std::string& text) { return numberOf(parsed(text), "u_id") == *materialUId; });
        character = RowJson::changeRow(rows, "u_id", *baseUId, [&](rapidjson::Document& row) {
                        setNumber(row, "element_lv", elementLevel + 1);
                    }).value_or("{}");
        return true;
    });
    // A party member may be given up; its place in the party empties.
    accounts_.editRows(ownId, "user_party", [&](std::vector<std::string>& rows) {
        // The character's row is already gone, so an id left in a party would point to nothing.
        // The place is set to 0, the value committed() skips as empty.
        bool changed = false;
        for (std::string& text : rows) {
            rapidjson::Document row = parsed(text);
            for (const char* key : {"id1", "id2", "id3", "id4", "id5"}) {
                if (numberOf(row, key) != *materialUId) continue;
                setNumber(row, key, 0);
                text = compact(row);
                changed = true;
            }
        }
        return changed;
    });
    const std::vector<std::string> status = accounts_.rows(ownId, "user_status");
    return Answer::result("{\"character\":" + character + ",\"material\":" + materialRow +
                          ",\"game_money\":" + std::to_string(purse->gold) +
                          ",\"status\":" + (status.empty() ? std::string("{}") : status.front()) + "}");
}
