/*
 * Turns combatants, the friend and their equipment into nested value maps and back, and moves a
 * whole map to and from an encrypted JSON file. What one side writes, its reading partner looks up
 * under the same keys, so the two must change together. Fight state and friend data are separate:
 * restoreStatus changes a combatant that already exists, while toFriend builds a new one from
 * master data and saved numbers. Ailments are saved under whole types and turned back into family
 * types on reading. Numbered tables use decimal text as keys, and their readers skip other keys.
 */
#include "battle/rules/SuspendedBattleFile.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <string_view>

#include "data/master/CharacterMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/SkillUtils.h"
#include "lib/CryptAES.h"
#include "lib/FileUtils.h"
#include "lib/JSON.h"

namespace {

constexpr const char* kFolderAndStem = "battle/suspended";
constexpr const char* kExtension = ".dat";

// Lenient reads of a saved object: a missing key or another kind reads 0, false or empty.
const engine::Value& field(const engine::ValueMap& map, const char* key) {
    // The result refers into the map or to the null value, so it must not be kept longer than the
    // map.
    auto it = map.find(key);
    return it == map.end() ? engine::Value::null() : it->second;
}
int intOf(const engine::ValueMap& map, const char* key) { return field(map, key).asInt(); }
float floatOf(const engine::ValueMap& map, const char* key) { return field(map, key).asFloat(); }
bool boolOf(const engine::ValueMap& map, const char* key) { return field(map, key).asBool(); }
const engine::ValueMap& mapOf(const engine::ValueMap& map, const char* key) { return field(map, key).asValueMap(); }

std::string keyOf(int number) { return std::to_string(number); }

// The entries of a saved object whose keys are decimal numbers, in the order of those numbers
// (so that "10" comes after "9"); other keys are not the game's and are passed over.
std::map<int, const engine::ValueMap*> byNumber(const engine::ValueMap& map) {
    // The pointers lend objects of the given map, which must outlive the result. If two keys spell
    // one number, such as "7" and "07", emplace keeps the first met.
    std::map<int, const engine::ValueMap*> entries;
    for (const auto& [key, value] : map) {
        int number = 0;
        if (SuspendedBattleFile::decimalKey(key, number)) entries.emplace(number, &value.asValueMap());
    }
    return entries;
}

// A saved whole type as the family's own type: the family's first whole type counts 1.
int familyType(int wholeType, int first, int last) {
    // For the range 7 to 10, a saved 9 gives 9 - 7 + 1 = 3, and 12 gives 0, which callers take as
    // no ailment of this family.
    return wholeType >= first && wholeType <= last ? wholeType - first + 1 : 0;
}

// toStat reads these same five keys; one renamed on one side only would come back as 0 without any
// error.
engine::ValueMap fromStat(const EquipmentStatus::Status& status) {
    return {{"hp", status.hp}, {"attack", status.attack}, {"defense", status.defense}, {"speed", status.speed},
            {"critical", status.critical}};
}

EquipmentStatus::Status toStat(const engine::ValueMap& map) {
    return EquipmentStatus::Status(intOf(map, "hp"), intOf(map, "attack"), intOf(map, "defense"),
                                   intOf(map, "speed"), intOf(map, "critical"));
}

// An enum key is saved as its number, so renumbering the enum would change the meaning of files
// already written.
template <class K>
engine::ValueMap statsByKey(const std::map<K, EquipmentStatus::Status>& stats) {
    engine::ValueMap map;
    for (const auto& [key, stat] : stats) map[keyOf(static_cast<int>(key))] = fromStat(stat);
    return map;
}

template <class K>
std::map<K, EquipmentStatus::Status> statsOf(const engine::ValueMap& map) {
    std::map<K, EquipmentStatus::Status> stats;
    for (const auto& [number, saved] : byNumber(map)) stats[static_cast<K>(number)] = toStat(*saved);
    return stats;
}

engine::ValueMap fromGives(const EquipmentStatus::AilmentGiveMap& gives) {
    engine::ValueMap map;
    for (const auto& [wholeType, give] : gives) {
        if (!give) continue;
        map[keyOf(wholeType)] = engine::ValueMap{{"rate", give->getRate()},
                                                 {SuspendedBattleFile::kKeyTurn, give->getTurn()},
                                                 {SuspendedBattleFile::kKeyValue, give->getValue()},
                                                 {SuspendedBattleFile::kKeyType, static_cast<int>(give->getWholeType())}};
    }
    return map;
}

// The records are owned by the returned holder; the map lends them.
struct Gives {
    std::map<int, AilmentGiveData> records;
    // Points into records, so the holder must stay alive and its records unerased for as long as
    // the map is used.
    EquipmentStatus::AilmentGiveMap view() {
        EquipmentStatus::AilmentGiveMap map;
        for (auto& [wholeType, record] : records) map[static_cast<PHPDefine::AilmentWholeType>(wholeType)] = &record;
        return map;
    }
};

Gives givesOf(const engine::ValueMap& map) {
    Gives gives;
    for (const auto& [number, saved] : byNumber(map)) {
        gives.records[number] = AilmentGiveData(intOf(*saved, "rate"), intOf(*saved, SuspendedBattleFile::kKeyTurn),
                                                intOf(*saved, SuspendedBattleFile::kKeyValue),
                                                static_cast<PHPDefine::AilmentWholeType>(
                                                    intOf(*saved, SuspendedBattleFile::kKeyType)));
    }
    return gives;
}

}  // namespace

std::string SuspendedBattleFile::makePath(const std::string& buildVersion, const std::string& date) {
    // Joined before the check, so a ".." formed where the parts meet, as in "1." and ".2", is
    // caught too.
    const std::string name = buildVersion + date;
    // The length 3 is given because the text contains a NUL; without it the set would end after
    // the backslash.
    if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos || name.find("..") != std::string::npos) {
        return {};
    }
    return kFolderAndStem + name + kExtension;
}

bool SuspendedBattleFile::write(const std::string& path, const std::string& key, const engine::ValueMap& root) {
    if (path.empty() || key.empty()) return false;
    // An empty result from the encryption counts as a failure and returns before the write, so an
    // existing file is not replaced by it.
    const std::string sealed = qfn::encAES128AndBase64(key, qfn::JSON::encode(root));
    return !sealed.empty() && qfn::FileUtils::writeToFile(sealed, path);
}

// Undoes write in reverse: read, decrypt, parse. An empty result at one step ends the work, so a
// caller cannot tell a missing file from an undecryptable one or from a saved empty object.
engine::ValueMap SuspendedBattleFile::read(const std::string& path, const std::string& key) {
    if (path.empty() || key.empty()) return {};
    const std::string sealed = qfn::FileUtils::readFromFile(path, kMaxFileBytes);
    if (sealed.empty()) return {};
    const std::string json = qfn::decAES128AndBase64(key, sealed);
    if (json.empty()) return {};
    return qfn::JSON::decodeObjectFromString(json);
}

bool SuspendedBattleFile::decimalKey(const std::string& key, int& value) {
    const char* begin = key.data();
    const char* end = begin + key.size();
    if (begin != end && *begin == '+') return false;
    // from_chars skips no spaces and takes a minus sign: "-3" passes, " 3" does not. On "12a"
    // value is already 12 although false is returned, so callers must test the result first.
    auto [last, error] = std::from_chars(begin, end, value);
    return error == std::errc() && last == end && begin != end;
}

// Saves the whole type, not the family's own: a status ailment of type 4 goes out as 10, and
// familyType makes it 4 again.
engine::ValueMap SuspendedBattleFile::fromAilment(const AilmentBase& ailment) {
    return {{kKeyTurn, ailment.getTurn()}, {kKeyValue, ailment.getValue()},
            {kKeyType, static_cast<int>(ailment.getWholeType())}};
}

engine::ValueMap SuspendedBattleFile::fromStatus(const CharacterStatus& status) {
    engine::ValueMap saved;
    // Stays an empty object for a combatant without a skill, which restoreStatus takes as a sign
    // to leave the counters alone.
    engine::ValueMap skill;
    if (const SkillData* data = status.getSkill()) {
        skill[kKeyChargeSpeedValue] = data->getChargeCounter();
        skill[kKeyCoolTimeValue] = data->getCoolTimeLeft();
    }
    saved[kKeySkillData] = skill;
    saved[kKeyHpValue] = status.getHp();
    saved[kKeyRevivalTurn] = status.getRevivalTurn();
    saved[kKeySkillEndDown] = status.getSkillEndDown();
    saved[kKeyDownTriggerAllDown] = status.getDownTriggerAllDown();
    saved[kKeyElementAilment] = fromAilment(status.getElementAilment());
    engine::ValueMap others;
    for (const auto& [type, ailment] : status.getOthersAilment()) others[keyOf(type)] = fromAilment(ailment);
    saved[kKeyOthersAilment] = others;
    engine::ValueMap list;
    const std::vector<StatusAilment> ailments = status.getStatusAilment();
    for (size_t index = 0; index < ailments.size(); ++index) {
        // Several ailments may share a type, so the position is the key; under the type, later
        // ones would overwrite earlier ones. The reader sorts by number, which keeps the stacking
        // order past ten entries.
        list[keyOf(static_cast<int>(index))] = fromAilment(ailments[index]);
    }
    saved[kKeyStatusAilment] = list;
    engine::ValueMap special;
    for (const auto& [type, ailment] : status.getSpecialAilment()) special[keyOf(type)] = fromAilment(ailment);
    saved[kKeySpecialAilment] = special;
    return saved;
}

void SuspendedBattleFile::restoreStatus(CharacterStatus& status, const engine::ValueMap& saved) {
    // With a maximum of 500, a saved 900 becomes 500 and -20 becomes 0. The inner max keeps the
    // upper bound from falling below the lower, for which std::clamp has undefined behaviour.
    status.setHp(std::clamp(intOf(saved, kKeyHpValue), 0, std::max(status.getHpMax(), 0)));
    const BattleBase::CharaType charaType = status.getCharaType();
    // Tests the HP after clamping, so a negative saved value counts as fallen too. Other chara
    // types, such as the friend, do not go through setDie here even at 0.
    if (status.getHp() == 0 &&
        (charaType == BattleBase::kCharaTypeParty || charaType == BattleBase::kCharaTypeEnemy)) {
        status.setDie(std::max(intOf(saved, kKeyRevivalTurn), 0));
    }
    status.setSkillEndDown(boolOf(saved, kKeySkillEndDown));
    status.setDownTriggerAllDown(boolOf(saved, kKeyDownTriggerAllDown));

    const engine::ValueMap& element = mapOf(saved, kKeyElementAilment);
    const int elementType = familyType(intOf(element, kKeyType), PHPDefine::kAilmentWholeTypeBurn,
                                       PHPDefine::kAilmentWholeTypeBind);
    // A combatant without an element ailment keeps its own element and charge.
    if (elementType != 0) {
        status.setElementAilment(ElementAilment(intOf(element, kKeyTurn), intOf(element, kKeyValue), elementType));
    }
    // The key only sets the order; the type comes from the record, so an entry under a wrong
    // number is still restored by its own type.
    for (const auto& [number, ailment] : byNumber(mapOf(saved, kKeyOthersAilment))) {
        const int type = familyType(intOf(*ailment, kKeyType), PHPDefine::kAilmentWholeTypeSkillSeal,
                                    PHPDefine::kAilmentWholeTypePoison);
        if (type != 0) status.setOthersAilment(OthersAilment(intOf(*ailment, kKeyTurn), intOf(*ailment, kKeyValue), type));
    }
    // Counts accepted ailments only, so an entry of an unknown type takes no place; beyond the
    // limit the lowest positions are the ones kept.
    size_t stacked = 0;
    for (const auto& [position, ailment] : byNumber(mapOf(saved, kKeyStatusAilment))) {
        const int type = familyType(intOf(*ailment, kKeyType), PHPDefine::kAilmentWholeTypeAttack,
                                    PHPDefine::kAilmentWholeTypeCritical);
        // No more than the fight itself ever stacks.
        if (type == 0 || stacked >= static_cast<size_t>(CharacterStatus::kStatusAilmentMax)) continue;
        status.setStatusAilment(StatusAilment(intOf(*ailment, kKeyTurn), intOf(*ailment, kKeyValue), type));
        ++stacked;
    }
    for (const auto& [number, ailment] : byNumber(mapOf(saved, kKeySpecialAilment))) {
        const int type = familyType(intOf(*ailment, kKeyType), PHPDefine::kAilmentWholeTypeAilmentGuard,
                                    PHPDefine::kAilmentWholeTypeDamageNullification);
        if (type != 0) {
            status.setSpecialAilment(SpecialAilment(intOf(*ailment, kKeyTurn), intOf(*ailment, kKeyValue), type));
        }
    }

    const engine::ValueMap& skill = mapOf(saved, kKeySkillData);
    // An empty or missing object leaves both counters untouched, but in a non-empty one a missing
    // counter is set to 0.
    if (SkillData* data = status.getSkill(); data && !skill.empty()) {
        data->setChargeCounter(intOf(skill, kKeyChargeSpeedValue));
        data->setCoolTimeLeft(intOf(skill, kKeyCoolTimeValue));
    }
}

// Most keys here are plain texts without a shared constant; toEquipment repeats them, so a key
// changed here must be changed there.
engine::ValueMap SuspendedBattleFile::fromEquipment(const EquipmentStatus& equipment) {
    const EquipmentStatus::Status& stat = equipment.getStatus();
    engine::ValueMap regist;
    for (const auto& [wholeType, value] : equipment.getAilmentRegistData()) regist[keyOf(wholeType)] = value;
    return {
        {"attack", stat.attack},
        {"defense", stat.defense},
        {"speed", stat.speed},
        {"critical", stat.critical},
        {"reflection_rate", equipment.getReflectionRate()},
        {"reflection_value", equipment.getReflectionValue()},
        {"ailment_give_data_others", fromGives(equipment.getAilmentGiveDataOthers())},
        {"ailment_give_data_self", fromGives(equipment.getAilmentGiveDataSelf())},
        {"ailment_regist_data", regist},
        {"chara_kind_damage", SuspendedBattleFile::countsToMap(equipment.getCharaKindDamage())},
        {"character_element_damage", SuspendedBattleFile::countsToMap(equipment.getCharacterElementDamage())},
        {"ailment_damage", SuspendedBattleFile::countsToMap(equipment.getAilmentDamage())},
        {"add_damage_rate", equipment.getAddDamageRate()},
        {"add_damage_value", equipment.getAddDamageValue()},
        {"status_by_element", statsByKey(equipment.getStatusByElement())},
        {"status_by_chara_kind", statsByKey(equipment.getStatusByCharaKind())},
        {"add_skill_gauge_by_attack_first", equipment.getAddSkillGaugeByAttackFirst()},
        {"add_skill_gauge_by_attack_second", equipment.getAddSkillGaugeByAttackSecond()},
        {"add_skill_gauge_by_damage", equipment.getAddSkillGaugeByDamage()},
        {"add_skill_gauge_by_over_kill", equipment.getAddSkillGaugeByOverKill()},
        {"add_esoteric_gauge_by_over_kill", equipment.getAddEsotericGaugeByOverKill()},
        {"all_over_damage_rate", equipment.getAllOverDamageRate()},
        {"all_over_damage_correct", equipment.getAllOverDamageCorrect()},
    };
}

EquipmentStatus SuspendedBattleFile::toEquipment(const engine::ValueMap& saved) {
    EquipmentStatus equipment;
    // Named locals keep the records alive through the setFriendData call, which gets maps of
    // pointers into them.
    Gives others = givesOf(mapOf(saved, "ailment_give_data_others"));
    Gives self = givesOf(mapOf(saved, "ailment_give_data_self"));
    // Arguments go by position and many neighbours are ints, so a swapped pair would still
    // compile. Speed comes before critical here; the constructor call in toFriend passes critical
    // first.
    equipment.setFriendData(
        intOf(saved, "attack"), intOf(saved, "defense"), intOf(saved, "speed"), intOf(saved, "critical"),
        intOf(saved, "reflection_rate"), intOf(saved, "reflection_value"), others.view(), self.view(),
        SuspendedBattleFile::countsFromMap<PHPDefine::CharacterKind>(mapOf(saved, "chara_kind_damage")),
        SuspendedBattleFile::countsFromMap<PHPDefine::CharacterElement>(mapOf(saved, "character_element_damage")),
        SuspendedBattleFile::countsFromMap<PHPDefine::AilmentWholeType>(mapOf(saved, "ailment_damage")), intOf(saved, "add_damage_rate"),
        intOf(saved, "add_damage_value"), statsOf<PHPDefine::CharacterElement>(mapOf(saved, "status_by_element")),
        statsOf<PHPDefine::CharacterKind>(mapOf(saved, "status_by_chara_kind")),
        floatOf(saved, "add_skill_gauge_by_attack_first"), floatOf(saved, "add_skill_gauge_by_attack_second"),
        intOf(saved, "add_skill_gauge_by_damage"), floatOf(saved, "add_skill_gauge_by_over_kill"),
        intOf(saved, "add_esoteric_gauge_by_over_kill"), intOf(saved, "all_over_damage_rate"),
        intOf(saved, "all_over_damage_correct"));
    // Set separately because the setFriendData call is not given this table.
    equipment.setAilmentRegistData(SuspendedBattleFile::countsFromMap<PHPDefine::AilmentWholeType>(mapOf(saved, "ailment_regist_data")));
    return equipment;
}

engine::ValueMap SuspendedBattleFile::fromFriend(const CharacterStatus& status) {
    engine::ValueMap skill;
    // Just what the skill is built from is kept here; its charge and cool time are saved by
    // fromStatus.
    if (const SkillData* data = status.getSkill()) {
        skill = {{kKeySkillId, data->getSkillId()}, {kKeySkillLevel, data->getLevel()},
                 {kKeySkillIsAwake, data->getIsAwake()}};
    }
    // Equipment id 0 writes an empty object, from which toEquipment reads zeros and empty tables.
    // The four stats are saved as values because toFriend takes them from here, not from the
    // masters.
    return {
        {kKeyCharacterId, status.getCharacterId()},
        {kKeyEquipmentId, status.getEquipmentId()},
        {kKeySkillData, skill},
        {kKeyEquipmentData, status.getEquipmentId() != 0 ? fromEquipment(status.getEquipment()) : engine::ValueMap()},
        {"attack", status.getAttackValue()},
        {"defense", status.getDefenseValue()},
        {"critical", status.getCriticalValue()},
        {"speed", status.getSpeedValue()},
        {kKeyElementLevel, status.getCurrentElementLevel()},
    };
}

std::unique_ptr<CharacterStatus> SuspendedBattleFile::toFriend(const engine::ValueMap& saved) {
    const engine::ValueMap& skillSaved = mapOf(saved, kKeySkillData);
    // Built even when no skill was saved; its id is then 0, and the constructor call below passes
    // null instead.
    const SkillData skill(field(skillSaved, kKeySkillId).asUnsignedInt(), intOf(skillSaved, kKeySkillLevel),
                          boolOf(skillSaved, kKeySkillIsAwake), SkillUtils::getInitSkillCorrectMap());
    const EquipmentStatus equipment = toEquipment(mapOf(saved, kKeyEquipmentData));

    CharacterMaster::getOrCreate();
    EquipmentMaster::getOrCreate();
    const unsigned characterId = field(saved, kKeyCharacterId).asUnsignedInt();
    const unsigned equipmentId = field(saved, kKeyEquipmentId).asUnsignedInt();
    const CharacterMasterValueEx* character = CharacterMaster::_instance->getValueFromPrimaryKey(static_cast<int>(characterId));
    const EquipmentMasterValueEx* weapon = EquipmentMaster::_instance->getValueFromPrimaryKey(static_cast<int>(equipmentId));
    // Elements 1 to 6 pass; another number, such as 7, becomes 0 for none.
    const int element = character->element() >= 1 && character->element() <= 6 ? character->element() : 0;
    const std::set<int> themaIds(character->thema_id_list().begin(), character->thema_id_list().end());
    // Name, attack count, element, cost, kind and gender come from the masters as they are at
    // loading, while the stats and element level come from the save, so a master update changes
    // just the former.
    return std::make_unique<CharacterStatus>(
        characterId, character->name(), BattleBase::kCharaTypeFriend, equipmentId,
        static_cast<PHPDefine::EquipmentKindContent>(weapon->kind()), 0, intOf(saved, "attack"),
        intOf(saved, "defense"), intOf(saved, "critical"), intOf(saved, "speed"), character->attack_cnt(),
        skill.getSkillId() != 0 ? &skill : nullptr, static_cast<PHPDefine::CharacterElement>(element),
        intOf(saved, kKeyElementLevel), themaIds, character->cost(),
        static_cast<PHPDefine::CharacterKind>(character->kind()), character->gender(), 0, &equipment);
}
