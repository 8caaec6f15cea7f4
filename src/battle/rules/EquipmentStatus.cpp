/*
 * Collects what equipment adds in battle and answers stat and damage queries from it. The player's
 * row or saved friend values fill the record. Equipment skills then go through one switch, which
 * reads a value text according to its kind and adds to, merges into or replaces the matching
 * fields. The stat getters sum the flat block with the blocks for the wearer's kind, element and
 * low HP, while getDamage applies the percent bonuses against a target. Integer sums are held
 * within the int range, and the order of skills matters for the kinds that replace.
 */
#include "battle/rules/EquipmentStatus.h"

#include <cmath>
#include <cstdint>

#include "battle/rules/BattleArithmetic.h"
#include "battle/rules/BattleBase.h"
#include "battle/rules/ValueText.h"
#include "data/master/CardMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/EquipmentSkillMaster.h"

namespace {

using Kind = EquipmentSkillMasterValue;

// The value of a key, 0 when the map lacks it; never adds an entry.
template <class K, class V>
V valueOf(const std::map<K, V>& map, K key) {
    // A lookup with find works on a const map and leaves it unchanged, so queries do not alter
    // what the record's equality compares.
    auto it = map.find(key);
    return it == map.end() ? V() : it->second;
}

// Every card may add to the same value: the sum stops at the int range.
void addTo(int& into, int value) { into = BattleArithmetic::add(into, value); }

}  // namespace

EquipmentStatus::Status EquipmentStatus::Status::fromText(const std::string& text) {
    const ValueText parts(text, ":");
    return Status(parts.getInt(0), parts.getInt(1), parts.getInt(2), parts.getInt(3), parts.getInt(4));
}

// Each stat is limited on its own, so one that reaches the int range does not affect the other
// four.
void EquipmentStatus::Status::add(const Status& other) {
    hp = BattleArithmetic::add(hp, other.hp);
    attack = BattleArithmetic::add(attack, other.attack);
    defense = BattleArithmetic::add(defense, other.defense);
    speed = BattleArithmetic::add(speed, other.speed);
    critical = BattleArithmetic::add(critical, other.critical);
}

void EquipmentStatus::setUserEquipment(const UserEquipmentValueEx& userEquipment) {
    // The row's values are assigned, not added, and so must come before the skills, which add on
    // top of them. The maps and ailment gives are not reset here: skills build on whatever the
    // record already holds.
    status_ = Status(userEquipment.hp(), userEquipment.total_attack(), userEquipment.defense(), userEquipment.speed(),
                     userEquipment.critical());
    skillGaugeUse_ = userEquipment.skill_gauge_use();
    addSkillGaugeByDamage_ = userEquipment.skill_gauge_heal();
    reflectionRate_ = userEquipment.reflection_rate();
    reflectionValue_ = userEquipment.reflection();
    healByDamageRate_ = userEquipment.heal_rate();
    healByDamageValue_ = userEquipment.heal();

    // The slotted cards' skills first, the weapon's own last: a skill that sets a value (rather
    // than adding to it) ends with the weapon's.
    std::vector<int> skillIds;
    const CardMaster* cards = CardMaster::getOrCreate();
    for (int cardId : {userEquipment.slot_card_id1(), userEquipment.slot_card_id2(), userEquipment.slot_card_id3(),
                       userEquipment.slot_card_id4()}) {
        skillIds.push_back(cards->getValueFromPrimaryKey(cardId)->equipment_skill_id());
    }
    // An equipment id of 0 means no weapon, so only the card skills apply.
    if (userEquipment.equipment_id() != 0) {
        skillIds.push_back(
            EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(userEquipment.equipment_id())->equipment_skill_id());
    }
    for (int skillId : skillIds) setEquipmentSkillMasterValue(skillId);
}

void EquipmentStatus::setEquipmentSkillMasterValue(int equipmentSkillId) {
    // Cards and weapons without a skill carry id 0, so callers pass ids on unchecked and the
    // master is not asked for them.
    if (equipmentSkillId == 0) return;
    const EquipmentSkillMasterValue* row = EquipmentSkillMaster::getOrCreate()->getValueFromPrimaryKey(equipmentSkillId);
    setEquipmentSkillValue(row->value_kind(), row->value());
}

void EquipmentStatus::setEquipmentSkillValue(int valueKind, const std::string& value) {
    // Leaving early matters most for the kinds that replace a value: a zero text then keeps what
    // an earlier skill set instead of wiping it.
    if (ValueText::isZeroText(value)) return;
    const ValueText parts(value, ":");
    // The lambda refers to the local parts and is used only within this call. It turns the number
    // at an index into an ailment type without a range check.
    const auto wholeType = [&parts](size_t index) { return static_cast<PHPDefine::AilmentWholeType>(parts.getInt(index)); };
    switch (valueKind) {
        // The text is wholeType:rate:turn:value, while the setter takes the type last. "3:50:2:10"
        // becomes rate 50, turn 2, value 10 for whole type 3.
        case Kind::kValueKindAilmentGiveOthers:
            setAilmentGiveDataOthers(parts.getInt(1), parts.getInt(2), parts.getInt(3), wholeType(0));
            break;
        case Kind::kValueKindAilmentGiveSelf:
            setAilmentGiveDataSelf(parts.getInt(1), parts.getInt(2), parts.getInt(3), wholeType(0));
            break;
        case Kind::kValueKindStatusAilmentGiveOthers: {
            // rate:turn:(unread):attack:defense:speed:critical, one status ailment per non-zero stat.
            const PHPDefine::AilmentWholeType stats[] = {
                PHPDefine::kAilmentWholeTypeAttack, PHPDefine::kAilmentWholeTypeDefense,
                PHPDefine::kAilmentWholeTypeSpeed, PHPDefine::kAilmentWholeTypeCritical};
            // The stats sit at parts 3 to 6, in the order of the array above. "30:2:0:10:0:5:0"
            // gives an attack ailment of 10 and a speed ailment of 5, both at rate 30 for 2 turns;
            // the zero defense and critical add nothing.
            for (size_t i = 0; i < 4; ++i) {
                const int statValue = parts.getInt(3 + i);
                if (statValue != 0) setAilmentGiveDataOthers(parts.getInt(0), parts.getInt(1), statValue, stats[i]);
            }
            break;
        }
        // Indexing creates a missing entry at 0, so the first skill for an ailment and later ones
        // take the same path and add up.
        case Kind::kValueKindAilmentRegist: addTo(ailmentRegistData_[wholeType(0)], parts.getInt(1)); break;
        case Kind::kValueKindCharaKindDamage:
            addTo(charaKindDamage_[static_cast<PHPDefine::CharacterKind>(parts.getInt(0))], parts.getInt(1));
            break;
        case Kind::kValueKindCharacterElementDamage:
            addTo(characterElementDamage_[static_cast<PHPDefine::CharacterElement>(parts.getInt(0))], parts.getInt(1));
            break;
        // The check is a range over the enum, so it depends on the order of its values: a type
        // inserted between burn and poison would be accepted too.
        case Kind::kValueKindAilmentDamage:
            // Only element ailments, skill seal and poison raise the damage against their bearer.
            if (wholeType(0) >= PHPDefine::kAilmentWholeTypeBurn && wholeType(0) <= PHPDefine::kAilmentWholeTypePoison) {
                addTo(ailmentDamage_[wholeType(0)], parts.getInt(1));
            }
            break;
        case Kind::kValueKindAddDamage:
            addTo(addDamageRate_, parts.getInt(0));
            addTo(addDamageValue_, parts.getInt(1));
            break;
        case Kind::kValueKindHealByDamage:
            addTo(healByDamageRate_, parts.getInt(0));
            addTo(healByDamageValue_, parts.getInt(1));
            break;
        case Kind::kValueKindHealByDefeat: addTo(healByDefeat_, parts.getInt(0)); break;
        case Kind::kValueKindSelfDamage:
            addTo(selfDamageRate_, parts.getInt(0));
            addTo(selfDamageValue_, parts.getInt(1));
            break;
        case Kind::kValueKindStatusValue: status_.add(Status::fromText(value)); break;
        // These texts put a comma between the key and a colon-joined block, so the value is split
        // again instead of using parts. "2,0:50:0:0:0" is key 2 with attack +50. Blocks for the
        // same element or kind add up.
        case Kind::kValueKindStatusValueByElement:
        case Kind::kValueKindStatusValueByCharaKind:
        case Kind::kValueKindStatusValueByHpLess: {
            // key,hp:attack:defense:speed:critical
            const ValueText keyed(value, ",");
            const int key = keyed.getInt(0);
            const Status block = Status::fromText(keyed.getString(1));
            if (valueKind == Kind::kValueKindStatusValueByElement) {
                statusByElement_[static_cast<PHPDefine::CharacterElement>(key)].add(block);
            } else if (valueKind == Kind::kValueKindStatusValueByCharaKind) {
                statusByCharaKind_[static_cast<PHPDefine::CharacterKind>(key)].add(block);
            } else {
                // The record has room for one threshold and one block, so they are replaced
                // together. Adding blocks with different thresholds would leave no single HP limit
                // to test; the last skill applied wins.
                hpLessThreshold_ = key;
                hpLessStatus_ = block;
            }
            break;
        }
        // Both gains are set, not added, so here too the last skill decides.
        case Kind::kValueKindAddSkillGaugeByAttack:
            addSkillGaugeByAttackFirst_ = parts.getFloat(0);
            addSkillGaugeByAttackSecond_ = parts.getFloat(1);
            break;
        case Kind::kValueKindAddSkillGaugeByDamage: addTo(addSkillGaugeByDamage_, parts.getInt(0)); break;
        // This gain is a float, so it is summed directly and not through addTo, which works on
        // ints.
        case Kind::kValueKindAddSkillGaugeByOverKill: addSkillGaugeByOverKill_ += parts.getFloat(0); break;
        case Kind::kValueKindAddEsotericGaugeByOverKill: addTo(addEsotericGaugeByOverKill_, parts.getInt(0)); break;
        // The rate and its correction belong together and are replaced as a pair, so values of two
        // skills never mix.
        case Kind::kValueKindAllOverDamage:
            allOverDamageRate_ = parts.getInt(0);
            allOverDamageCorrect_ = parts.getInt(1);
            break;
        default: break;
    }
}

void EquipmentStatus::setFriendData(int attack, int defense, int speed, int critical, int reflectionRate,
                                    int reflectionValue, const AilmentGiveMap& ailmentGiveOthers,
                                    const AilmentGiveMap& ailmentGiveSelf, const CharaKindMap& charaKindDamage,
                                    const ElementMap& characterElementDamage, const AilmentValueMap& ailmentDamage,
                                    int addDamageRate, int addDamageValue, const StatusByElementMap& statusByElement,
                                    const StatusByCharaKindMap& statusByCharaKind, float skillGaugeByAttackFirst,
                                    float skillGaugeByAttackSecond, int skillGaugeByDamage, float skillGaugeByOverKill,
                                    int esotericGaugeByOverKill, int allOverDamageRate, int allOverDamageCorrect) {
    // There is no HP parameter, so the flat HP bonus becomes 0. The low-HP block, resistances,
    // heal, self-damage and skill gauge use have no parameter either and keep what the record
    // holds.
    status_ = Status(0, attack, defense, speed, critical);
    reflectionRate_ = reflectionRate;
    reflectionValue_ = reflectionValue;
    setAilmentGiveDataOthers(ailmentGiveOthers);
    setAilmentGiveDataSelf(ailmentGiveSelf);
    charaKindDamage_ = charaKindDamage;
    characterElementDamage_ = characterElementDamage;
    ailmentDamage_ = ailmentDamage;
    addDamageRate_ = addDamageRate;
    addDamageValue_ = addDamageValue;
    statusByElement_ = statusByElement;
    statusByCharaKind_ = statusByCharaKind;
    addSkillGaugeByAttackFirst_ = skillGaugeByAttackFirst;
    addSkillGaugeByAttackSecond_ = skillGaugeByAttackSecond;
    addSkillGaugeByDamage_ = skillGaugeByDamage;
    addSkillGaugeByOverKill_ = skillGaugeByOverKill;
    addEsotericGaugeByOverKill_ = esotericGaugeByOverKill;
    allOverDamageRate_ = allOverDamageRate;
    allOverDamageCorrect_ = allOverDamageCorrect;
}

// Discards the old gives and copies the new ones by value, so the target does not share records
// with the map passed in. Null entries are skipped, and the type is taken from the record itself,
// not from the map key.
void EquipmentStatus::replaceAilmentGives(AilmentGives& into, const AilmentGiveMap& data) {
    into.clear();
    for (const auto& [wholeType, give] : data) {
        if (give) AilmentGiveData::mergeInto(into, give->getRate(), give->getTurn(), give->getValue(), give->getWholeType());
    }
}

// The overload for a single record ends here as well, so each single give follows the same merge
// rule.
void EquipmentStatus::setAilmentGiveDataOthers(int rate, int turn, int value, PHPDefine::AilmentWholeType wholeType) {
    AilmentGiveData::mergeInto(ailmentGiveDataOthers_, rate, turn, value, wholeType);
}

void EquipmentStatus::setAilmentGiveDataOthers(const AilmentGiveData& data) {
    setAilmentGiveDataOthers(data.getRate(), data.getTurn(), data.getValue(), data.getWholeType());
}

// Unlike the other two overloads, which merge, this one replaces the whole set.
void EquipmentStatus::setAilmentGiveDataOthers(const AilmentGiveMap& data) {
    replaceAilmentGives(ailmentGiveDataOthers_, data);
}

void EquipmentStatus::setAilmentGiveDataSelf(int rate, int turn, int value, PHPDefine::AilmentWholeType wholeType) {
    AilmentGiveData::mergeInto(ailmentGiveDataSelf_, rate, turn, value, wholeType);
}

void EquipmentStatus::setAilmentGiveDataSelf(const AilmentGiveData& data) {
    setAilmentGiveDataSelf(data.getRate(), data.getTurn(), data.getValue(), data.getWholeType());
}

void EquipmentStatus::setAilmentGiveDataSelf(const AilmentGiveMap& data) { replaceAilmentGives(ailmentGiveDataSelf_, data); }

// The pointer to member selects the stat, so one sum serves all five. With flat attack 100, a kind
// block of 20 and an element block of 5 the result is 125; a kind or element without a block adds
// nothing.
int EquipmentStatus::flatOf(int Status::*stat, int kind, int element) const {
    int total = status_.*stat;
    // Most equipment has neither block: every stat of every hit asks.
    if (!statusByCharaKind_.empty()) {
        auto byKind = statusByCharaKind_.find(static_cast<PHPDefine::CharacterKind>(kind));
        if (byKind != statusByCharaKind_.end()) total = BattleArithmetic::add(total, byKind->second.*stat);
    }
    if (!statusByElement_.empty()) {
        auto byElement = statusByElement_.find(static_cast<PHPDefine::CharacterElement>(element));
        if (byElement != statusByElement_.end()) total = BattleArithmetic::add(total, byElement->second.*stat);
    }
    return total;
}

int EquipmentStatus::statOf(int Status::*stat, int kind, int element, double hpPercent) const {
    int total = flatOf(stat, kind, element);
    // A threshold of 0 means that no low-HP block is set. The percent is rounded first and must
    // then be strictly below: with threshold 30, 29.4 rounds to 29 and gets the block, while 29.5
    // rounds to 30 and does not.
    if (hpLessThreshold_ != 0 && std::round(hpPercent) < static_cast<double>(hpLessThreshold_)) {
        total = BattleArithmetic::add(total, hpLessStatus_.*stat);
    }
    return total;
}

// The low-HP block never adds HP: HP is what its threshold is measured against.
int EquipmentStatus::getHp(int kind, int element) const { return flatOf(&Status::hp, kind, element); }

// This and the three getters below differ only in the stat they select; all of them include the
// low-HP block.
int EquipmentStatus::getAttack(int kind, int element, double hpPercent) const {
    return statOf(&Status::attack, kind, element, hpPercent);
}

int EquipmentStatus::getDefense(int kind, int element, double hpPercent) const {
    return statOf(&Status::defense, kind, element, hpPercent);
}

int EquipmentStatus::getSpeed(int kind, int element, double hpPercent) const {
    return statOf(&Status::speed, kind, element, hpPercent);
}

int EquipmentStatus::getCritical(int kind, int element, double hpPercent) const {
    return statOf(&Status::critical, kind, element, hpPercent);
}

int EquipmentStatus::getDamage(int damage, int targetKind, int targetElement,
                               const std::vector<PHPDefine::AilmentWholeType>& targetAilmentWholeTypes) const {
    // Key 0 of the kind and element maps is a bonus that counts whatever the target is; the
    // target's own key is added to it.
    const auto kind = [](int value) { return static_cast<PHPDefine::CharacterKind>(value); };
    const auto element = [](int value) { return static_cast<PHPDefine::CharacterElement>(value); };
    // Summed in 64 bits and applied in double: stacked percents on a large hit stay in range.
    int64_t extra = static_cast<int64_t>(valueOf(charaKindDamage_, kind(0))) + valueOf(charaKindDamage_, kind(targetKind)) +
                    valueOf(characterElementDamage_, element(0)) +
                    valueOf(characterElementDamage_, element(targetElement));
    for (PHPDefine::AilmentWholeType wholeType : targetAilmentWholeTypes) extra += valueOf(ailmentDamage_, wholeType);
    // The extra value joins the percent sum and is not flat damage. The roll happens on each call,
    // so the same arguments can give different results, and calling this an extra time for one hit
    // would roll again.
    if (BattleBase::getLotteryPercent(addDamageRate_, 1)) extra += addDamageValue_;
    const double base = damage;
    // The percents are summed first and applied once, not compounded: damage 200 with bonuses of
    // 10 and 15 gives 200 + 200 x 25 / 100 = 250.
    return BattleArithmetic::roundToInt(base + base * static_cast<double>(extra) / 100.0);
}
