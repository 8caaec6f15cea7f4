#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/ini/ThemaSkillEffectInitData.h"
#include "data/ini/ThemaSkillEffectStatus.h"

class ThemaSkillMasterValueEx;
class UserCharacterValueEx;

// What a party's theme skills do: the members' status additions, the gauges a battle starts with
// and each combatant's effect record. A skill acts only while the party meets its requirement;
// one without target themes acts on the whole party, one with them only on members of those
// themes. A member's themes are its character's, a theme listed twice counting twice. Skill ids
// the master lacks do nothing. A "value" that breaks its kind's form reads its missing or
// non-numeric parts as 0.
class ThemaUtils {
public:
    // Theme effect kinds ("kind" of the theme skill master).
    enum Kind : int {
        kKindStatus = 1,            // "hp:attack:defense:speed" added
        kKindSkillGaugeInit = 2,    // start of the skill gauge
        kKindSkillGaugeGain = 3,    // added to each gain of the skill gauge
        kKindEsotericGaugeInit = 4, // start of the esoteric gauge (an integer)
        kKindSkillDamageRate = 5,   // skill damage factor, an integer percentage v as (v + 100) / 100
        kKindNeedSkillGauge = 6,    // added to the skill gauge a skill needs
    };

    // Theme id -> how many times the party's members list it.
    static std::map<int, int> getPartyThemaIdList(const std::vector<UserCharacterValueEx>& party);
    // Every required theme is in the party that many times at least; an empty requirement passes.
    static bool checkCondition(const std::map<int, int>& partyThemaCount, const std::map<int, int>& needThemaCount);

    // Copies of the members with the status skills applied to their totals, and with flag 1 the
    // members' theme additions to their base values as well.
    static std::vector<UserCharacterValueEx> getUserCharacterValueEx(const std::vector<int>& skillIds,
                                                                     const std::vector<UserCharacterValueEx>& party,
                                                                     int flag);
    // A targeted value counts once for every member of a target theme.
    static float getSkillGaugeInitValue(const std::vector<int>& skillIds,
                                        const std::vector<UserCharacterValueEx>& party);
    static int getEsotericGaugeInitValue(const std::vector<int>& skillIds,
                                         const std::vector<UserCharacterValueEx>& party);
    static ThemaSkillEffectInitData getInitData(const std::vector<int>& skillIds,
                                                const std::vector<UserCharacterValueEx>& party);
    // Adds the value to every target theme's entry (made at 0 when missing).
    static void createSkillGaugeInit(const std::string& value, const std::set<int>& targetThemaIds,
                                     std::map<int, float>& gauges);
    static void createEsotricGauge(const std::string& value, const std::set<int>& targetThemaIds,
                                   std::map<int, int>& gauges);
    // The effect record of one combatant of the given themes, its side's theme counts given.
    static ThemaSkillEffectStatus getStatusValue(const std::vector<int>& skillIds,
                                                 const std::map<int, int>& partyThemaCount,
                                                 const std::set<int>& themaIds);

    // A "value" read as its kind asks: the leading integer (0 when it begins with none or leaves
    // the int range), a decimal number (0 when none or not finite).
    static int readInt(const std::string& value);
    static float readFloat(const std::string& value);

private:
    struct StatusAdd {
        int hp = 0;
        int attack = 0;
        int defense = 0;
        int speed = 0;
        StatusAdd& operator+=(const StatusAdd& other);
    };

    // The four parts of a status value; missing ones 0.
    static StatusAdd readStatus(const std::string& value);
    // The rows of the skills whose requirement the party meets, in list order.
    static std::vector<const ThemaSkillMasterValueEx*> activeSkills(const std::vector<int>& skillIds,
                                                                    const std::map<int, int>& partyThemaCount);
    static const std::vector<int>& themasOf(const UserCharacterValueEx& member);
    // A start gauge of the kind: party-wide values once, targeted ones once for every member of
    // a target theme.
    template <class T>
    static T startGauge(const std::vector<int>& skillIds, const std::vector<UserCharacterValueEx>& party, int kind,
                        T (*read)(const std::string&),
                        void (*spread)(const std::string&, const std::set<int>&, std::map<int, T>&));
};
