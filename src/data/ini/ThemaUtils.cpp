/*
 * Works out what a party's theme skills do, in battle stats, gauges and damage. Each calculation
 * follows one path: count the party's themes, keep the skills whose condition those counts meet,
 * then sort each skill's value into a party-wide total or into totals per target theme. A member
 * or combatant then gets the party-wide total plus those of its own themes. Nothing is kept
 * between calls; characters and skills come from their masters each time.
 */
#include "data/ini/ThemaUtils.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

#include "data/master/CharacterMaster.h"
#include "data/master/RowReader.h"
#include "data/master/ThemaSkillMaster.h"
#include "data/user/UserCharacterValueEx.h"
#include "engine/Value.h"

namespace {
// HP, attack, defense and speed, in the order of a status value's text.
constexpr size_t kStatusParts = 4;
}  // namespace

ThemaUtils::StatusAdd& ThemaUtils::StatusAdd::operator+=(const StatusAdd& other) {
    hp += other.hp;
    attack += other.attack;
    defense += other.defense;
    speed += other.speed;
    return *this;
}

// Counts members by theme, and a member with several themes counts under each: themes {1, 2} and
// {2} give 1 -> 1 and 2 -> 2.
std::map<int, int> ThemaUtils::getPartyThemaIdList(const std::vector<UserCharacterValueEx>& party) {
    std::map<int, int> counts;
    for (const UserCharacterValueEx& member : party) {
        for (int themaId : themasOf(member)) ++counts[themaId];
    }
    return counts;
}

// All needs must be met together. A skill without needs passes for every party, even an empty one.
bool ThemaUtils::checkCondition(const std::map<int, int>& partyThemaCount, const std::map<int, int>& needThemaCount) {
    for (const auto& [themaId, needed] : needThemaCount) {
        auto it = partyThemaCount.find(themaId);
        if (it == partyThemaCount.end() || it->second < needed) return false;
    }
    return true;
}

// Returns changed copies in the party's order; the given party stays as it is.
std::vector<UserCharacterValueEx> ThemaUtils::getUserCharacterValueEx(const std::vector<int>& skillIds,
                                                                      const std::vector<UserCharacterValueEx>& party,
                                                                      int flag) {
    StatusAdd wide;
    std::map<int, StatusAdd> byThema;
    for (const ThemaSkillMasterValueEx* skill : activeSkills(skillIds, getPartyThemaIdList(party))) {
        if (skill->kind() != kKindStatus) continue;
        const StatusAdd add = readStatus(skill->value());
        // A skill goes either here or into the loop below, never both, as the loop has nothing to
        // run over when there are no targets.
        if (skill->targetThemaIds().empty()) wide += add;
        for (int themaId : skill->targetThemaIds()) byThema[themaId] += add;
    }
    std::vector<UserCharacterValueEx> result;
    result.reserve(party.size());
    for (const UserCharacterValueEx& member : party) {
        UserCharacterValueEx copy = member;
        for (int themaId : themasOf(member)) {
            auto it = byThema.find(themaId);
            if (it == byThema.end()) continue;
            const StatusAdd& add = it->second;
            // Runs once per matching theme, so a member with two boosted themes gets both
            // additions. `flag` reaches only these calls; the party-wide one below passes false
            // whatever its value.
            copy.addStatus(add.hp, add.attack, add.defense, add.speed, flag == 1);
        }
        copy.addStatus(wide.hp, wide.attack, wide.defense, wide.speed, false);
        result.push_back(copy);
    }
    return result;
}

float ThemaUtils::getSkillGaugeInitValue(const std::vector<int>& skillIds,
                                         const std::vector<UserCharacterValueEx>& party) {
    return startGauge<float>(skillIds, party, kKindSkillGaugeInit, &readFloat, &createSkillGaugeInit);
}

int ThemaUtils::getEsotericGaugeInitValue(const std::vector<int>& skillIds,
                                          const std::vector<UserCharacterValueEx>& party) {
    return startGauge<int>(skillIds, party, kKindEsotericGaugeInit, &readInt, &createEsotricGauge);
}

// Sums the start value of one gauge for the whole party; T is the gauge's number type, with `read`
// and `spread` parsing for it. The definition stands in this source file, so an instantiation for
// another type has to be made here as well.
template <class T>
T ThemaUtils::startGauge(const std::vector<int>& skillIds, const std::vector<UserCharacterValueEx>& party, int kind,
                         T (*read)(const std::string&),
                         void (*spread)(const std::string&, const std::set<int>&, std::map<int, T>&)) {
    T wide = 0;
    std::map<int, T> byThema;
    for (const ThemaSkillMasterValueEx* skill : activeSkills(skillIds, getPartyThemaIdList(party))) {
        if (skill->kind() != kind) continue;
        if (skill->targetThemaIds().empty()) {
            // Counts once, whatever the size of the party.
            wide += read(skill->value());
        } else {
            spread(skill->value(), skill->targetThemaIds(), byThema);
        }
    }
    T members = 0;
    for (const UserCharacterValueEx& member : party) {
        for (int themaId : themasOf(member)) {
            auto it = byThema.find(themaId);
            // A themed value counts for each member that has the theme. With 10 party-wide and 5
            // for a theme two members share, the gauge starts at 10 + 2 * 5 = 20.
            if (it != byThema.end()) members += it->second;
        }
    }
    return wide + members;
}

ThemaSkillEffectInitData ThemaUtils::getInitData(const std::vector<int>& skillIds,
                                                 const std::vector<UserCharacterValueEx>& party) {
    return ThemaSkillEffectInitData(getSkillGaugeInitValue(skillIds, party), getEsotericGaugeInitValue(skillIds, party));
}

// Parses the text once and adds the whole value to each target theme; it is not divided among
// them.
void ThemaUtils::createSkillGaugeInit(const std::string& value, const std::set<int>& targetThemaIds,
                                      std::map<int, float>& gauges) {
    const float add = readFloat(value);
    for (int themaId : targetThemaIds) gauges[themaId] += add;
}

void ThemaUtils::createEsotricGauge(const std::string& value, const std::set<int>& targetThemaIds,
                                    std::map<int, int>& gauges) {
    const int add = readInt(value);
    for (int themaId : targetThemaIds) gauges[themaId] += add;
}

// Works out one combatant's effect: the counts of the whole party decide which skills are active,
// and `themaIds`, the combatant's own themes, decide which themed totals it gets. Without an
// active skill the result is neutral: zeros and a rate of 1.
ThemaSkillEffectStatus ThemaUtils::getStatusValue(const std::vector<int>& skillIds,
                                                  const std::map<int, int>& partyThemaCount,
                                                  const std::set<int>& themaIds) {
    StatusAdd wideStatus;
    std::map<int, StatusAdd> statusByThema;
    float wideGain = 0.0f;
    std::map<int, float> gainByThema;
    std::optional<float> wideRate;
    std::map<int, float> rateByThema;
    float wideNeed = 0.0f;
    std::map<int, float> needByThema;
    for (const ThemaSkillMasterValueEx* skill : activeSkills(skillIds, partyThemaCount)) {
        const std::set<int>& targets = skill->targetThemaIds();
        const bool partyWide = targets.empty();
        switch (skill->kind()) {
            case kKindStatus: {
                const StatusAdd add = readStatus(skill->value());
                if (partyWide) wideStatus += add;
                for (int themaId : targets) statusByThema[themaId] += add;
                break;
            }
            case kKindSkillGaugeGain: {
                const float add = readFloat(skill->value());
                if (partyWide) wideGain += add;
                for (int themaId : targets) gainByThema[themaId] += add;
                break;
            }
            case kKindSkillDamageRate: {
                // The text is a percentage on top of 100: "30" gives 1.3 and "-20" gives 0.8. The
                // sum is made in long long because adding 100 to an int near its maximum would
                // overflow.
                const float rate = static_cast<float>(static_cast<long long>(readInt(skill->value())) + 100) / 100.0f;
                // Rates multiply where the other kinds add: 1.3 and 1.2 make 1.56, not 1.5.
                if (partyWide) wideRate = wideRate ? *wideRate * rate : rate;
                for (int themaId : targets) {
                    // The first rate is inserted as it is. With operator[] the entry would start
                    // at 0 and every product would stay 0.
                    auto [it, made] = rateByThema.try_emplace(themaId, rate);
                    if (!made) it->second *= rate;
                }
                break;
            }
            case kKindNeedSkillGauge: {
                const float add = readFloat(skill->value());
                if (partyWide) wideNeed += add;
                for (int themaId : targets) needByThema[themaId] += add;
                break;
            }
            // Other kinds add nothing here; the gauge start values are summed by startGauge().
            default: break;
        }
    }
    StatusAdd status = wideStatus;
    float gain = wideGain;
    float need = wideNeed;
    float themaRate = 1.0f;
    // A set, so each theme's totals are taken once.
    for (int themaId : themaIds) {
        if (auto it = statusByThema.find(themaId); it != statusByThema.end()) status += it->second;
        if (auto it = gainByThema.find(themaId); it != gainByThema.end()) gain += it->second;
        if (auto it = needByThema.find(themaId); it != needByThema.end()) need += it->second;
        // A theme whose product is 0, as "-100" makes it, is left out, while a party-wide 0 stays
        // and makes the final rate 0.
        if (auto it = rateByThema.find(themaId); it != rateByThema.end() && it->second != 0.0f) themaRate *= it->second;
    }
    const float rate = wideRate ? *wideRate * themaRate : themaRate;
    return ThemaSkillEffectStatus(status.hp, status.attack, status.defense, status.speed, gain, rate, need);
}

int ThemaUtils::readInt(const std::string& value) {
    const int64_t read = engine::parseLeadingInt(value);
    // A number beyond int's range becomes 0 instead of being cut to the nearest limit:
    // "3000000000" reads as 0.
    if (read < std::numeric_limits<int>::min() || read > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(read);
}

float ThemaUtils::readFloat(const std::string& value) {
    const double read = engine::parseLeadingDouble(value);
    // NaN needs the first test, since comparing it with FLT_MAX is false. The second keeps out
    // doubles too large for a float, such as 1e39, whose conversion would be undefined.
    if (!std::isfinite(read) || std::fabs(read) > FLT_MAX) return 0.0f;
    return static_cast<float>(read);
}

ThemaUtils::StatusAdd ThemaUtils::readStatus(const std::string& value) {
    std::vector<int> parts = RowReader::splitInts(value, ":");
    // Makes the four indexes below valid for a text of any length: "100:50" gives HP 100, attack
    // 50 and zeros, and a fifth part is dropped.
    parts.resize(kStatusParts, 0);
    return StatusAdd{parts[0], parts[1], parts[2], parts[3]};
}

// Keeps the order of `skillIds` and does not remove repeats, so an id listed twice takes effect
// twice. The pointers are not owned by the result.
std::vector<const ThemaSkillMasterValueEx*> ThemaUtils::activeSkills(const std::vector<int>& skillIds,
                                                                     const std::map<int, int>& partyThemaCount) {
    const ThemaSkillMaster* master = ThemaSkillMaster::getOrCreate();
    std::vector<const ThemaSkillMasterValueEx*> active;
    for (int skillId : skillIds) {
        const ThemaSkillMasterValueEx* skill = master->getValueFromPrimaryKey(skillId);
        if (checkCondition(partyThemaCount, skill->needThemaCount())) active.push_back(skill);
    }
    return active;
}

// Themes belong to the character, so they are read from the character master by the member's
// character_id.
const std::vector<int>& ThemaUtils::themasOf(const UserCharacterValueEx& member) {
    return CharacterMaster::getOrCreate()->getValueFromPrimaryKey(member.character_id())->thema_id_list();
}
