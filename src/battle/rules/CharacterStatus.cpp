#include "battle/rules/CharacterStatus.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/rules/BattleArithmetic.h"

CharacterStatus::CharacterStatus(unsigned characterId, const std::string& name, BattleBase::CharaType charaType,
                                 unsigned equipmentId, PHPDefine::EquipmentKindContent equipmentKind, int hp,
                                 int attack, int defense, int critical, int speed, int attackCount,
                                 const SkillData* skill, PHPDefine::CharacterElement element, int elementLevel,
                                 const std::set<int>& themaIds, int attackPriority, PHPDefine::CharacterKind kind,
                                 int gender, int positionId, const EquipmentStatus* equipment)
    : CharacterStatusBase(characterId, name, charaType, equipmentId, equipmentKind, hp, attack, defense, speed,
                          attackCount, skill, element, elementLevel, attackPriority, kind, gender, positionId),
      themaIds_(themaIds) {
    if (equipment) equipment_ = SharedRecord<EquipmentStatus>(*equipment);
    startFight(critical);
}

CharacterStatus::CharacterStatus(const CharacterStatusBase& base, int critical) : CharacterStatusBase(base) {
    startFight(critical);
}

CharacterStatus::CharacterStatus(const CharacterStatusBase& base, int critical, const EquipmentStatus& equipment)
    : CharacterStatusBase(base), equipment_(equipment) {
    startFight(critical);
}

void CharacterStatus::startFight(int critical) {
    // A status made from a profile is a new value, not the profile's copy.
    changed();
    attackValue_ = attack_;
    defenseValue_ = defense_;
    speedValue_ = speed_;
    criticalValue_ = critical;
    currentElement_ = element_;
    currentElementLevel_ = elementLevel_;
    hp_ = getHpMax();
}

namespace {

// Stacked bonuses on a large base stop at the int range instead of wrapping.
int sumOf(int base, int equipment, int thema) {
    return BattleArithmetic::clampToInt(static_cast<int64_t>(base) + equipment + thema);
}

}  // namespace

bool CharacterStatus::differsInPlay(const CharacterStatus& other) const {
    if (hp_ != other.hp_ || skillState_ != other.skillState_ || isExist_ != other.isExist_ ||
        attackValue_ != other.attackValue_ || defenseValue_ != other.defenseValue_ ||
        speedValue_ != other.speedValue_ || criticalValue_ != other.criticalValue_) {
        return true;
    }
    if (skill_.has_value() != other.skill_.has_value()) return true;
    return skill_ && (skill_->getChargeCounter() != other.skill_->getChargeCounter() ||
                      skill_->getCoolTimeLeft() != other.skill_->getCoolTimeLeft());
}

bool CharacterStatus::knownEqual(const CharacterStatus& other) const {
    const bool sameSkill = skill_.has_value() == other.skill_.has_value() &&
                           (!skill_ || skill_->knownEqual(*other.skill_) || *skill_ == *other.skill_);
    return stamp().same(other.stamp()) && sameSkill && ailments_ == other.ailments_;
}

void CharacterStatus::setThemaStatus(const ThemaSkillEffectStatus& thema) {
    const bool same = thema_ == thema;
    thema_.setData(thema);
    if (!same) changed();
}

int CharacterStatus::getHpMax() const {
    return sumOf(hpMax_, equipment_->getHp(kind_, currentElement_), thema_.getHpAdd());
}

double CharacterStatus::getHpPercent() const { return BattleArithmetic::percent(hp_, getHpMax()); }

double CharacterStatus::equipmentHpPercent() const {
    // Only a low-HP block reads it; working it out asks for the maximum HP, a sum of its own.
    return equipment_->getHpLessThreshold() != 0 ? getHpPercent() : 0.0;
}

int CharacterStatus::getAttackValue() const {
    return sumOf(attackValue_, equipment_->getAttack(kind_, currentElement_, equipmentHpPercent()), thema_.getAttackAdd());
}

int CharacterStatus::getDefenseValue() const {
    return sumOf(defenseValue_, equipment_->getDefense(kind_, currentElement_, equipmentHpPercent()), thema_.getDefenseAdd());
}

int CharacterStatus::getCriticalValue() const {
    return sumOf(criticalValue_, equipment_->getCritical(kind_, currentElement_, equipmentHpPercent()), 0);
}

int CharacterStatus::getSpeedValue() const {
    return sumOf(speedValue_, equipment_->getSpeed(kind_, currentElement_, equipmentHpPercent()), thema_.getSpeedAdd());
}

int CharacterStatus::getDamage(int damage, int targetKind, int targetElement,
                               const std::vector<PHPDefine::AilmentWholeType>& targetAilmentWholeTypes) const {
    return equipment_->getDamage(damage, targetKind, targetElement, targetAilmentWholeTypes);
}

std::pair<float, float> CharacterStatus::getSkillGaugeGainValue() const {
    return {thema_.getSkillGaugeGain() + equipment_->getAddSkillGaugeByAttackFirst(),
            thema_.getSkillGaugeGain() + equipment_->getAddSkillGaugeByAttackSecond()};
}

float CharacterStatus::getAddSkillGaugeByDamage() const {
    return static_cast<float>(equipment_->getAddSkillGaugeByDamage());
}

float CharacterStatus::getAddSkillGaugeByOverKill() const { return equipment_->getAddSkillGaugeByOverKill(); }

int CharacterStatus::getAddEsotericGaugeByOverKill() const { return equipment_->getAddEsotericGaugeByOverKill(); }

float CharacterStatus::getSkillDamageCorrect() const {
    const float rate = thema_.getSkillDamageRate();
    return rate == 0.0f ? 1.0f : rate;
}

float CharacterStatus::getNeedSkillGauge() const {
    const SkillData* skill = getSkill();
    if (!skill) return 0.0f;
    const float need = skill->getGauge() - static_cast<float>(equipment_->getSkillGaugeUse()) + thema_.getNeedSkillGaugeAdd();
    const float cost = std::clamp(need, 0.0f, 100.0f);
    // The skill level takes a percent off, rounded down to a tenth.
    float percent = 0.0f;
    switch (skill->getLevel()) {
        case 1: percent = 1.0f; break;
        case 2: percent = 2.0f; break;
        case 3: percent = 3.0f; break;
        case 4: percent = 5.0f; break;
        case 5: percent = 10.0f; break;
        default: break;
    }
    return cost - std::floor(cost * percent / 100.0f * 10.0f) / 10.0f;
}

bool CharacterStatus::isEnabledSkill(float available) const {
    if (available < getNeedSkillGauge()) return false;
    // Without a skill there is no charge to be in the middle of.
    const SkillData* skill = getSkill();
    if (!skill) return true;
    if (skillState_ != kSkillStateIdle && skillState_ != kSkillStateInvoke) return false;
    return skill->getCoolTimeLeft() <= 0;
}

bool CharacterStatus::isSkillStateInvoke() const {
    const SkillData* skill = getSkill();
    if (!skill) return false;
    if (skillState_ == kSkillStateCharging) return skill->getChargeCounter() == 0;
    if (skillState_ == kSkillStateIdle) return skill->getChargeSpeed() == 0;
    return false;
}

bool CharacterStatus::isCoolTime() const {
    const SkillData* skill = getSkill();
    return skill && skill->getCoolTimeLeft() > 0;
}

void CharacterStatus::setSkillCoolTime(int turns) {
    if (SkillData* skill = getSkill()) skill->setCoolTimeLeft(turns);
}

bool CharacterStatus::isDisabledActionAilment() const {
    const int type = ailments_.getElement()->getType();
    return type == ElementAilment::kTypeFreeze || type == ElementAilment::kTypeBind;
}

std::vector<PHPDefine::AilmentWholeType> CharacterStatus::getAilmentWholeTypes() const {
    return ailments_.wholeTypes();
}

int CharacterStatus::checkNewAilmentData(int wholeType) const {
    const bool guarded = ailments_.hasSpecial(BattleBase::kSpecialAilmentTypeAilmentGuard);
    switch (wholeType) {
        case PHPDefine::kAilmentWholeTypeBurn:
        case PHPDefine::kAilmentWholeTypeFreeze:
        case PHPDefine::kAilmentWholeTypeParalysis:
        case PHPDefine::kAilmentWholeTypeBind: return guarded ? -1 : 1;
        case PHPDefine::kAilmentWholeTypeSkillSeal:
            return guarded || ailments_.hasOthers(BattleBase::kOthersAilmentTypeSkillSeal) ? -1 : 0;
        case PHPDefine::kAilmentWholeTypePoison:
            return guarded || ailments_.hasOthers(BattleBase::kOthersAilmentTypePoison) ? -1 : 0;
        case PHPDefine::kAilmentWholeTypeAttack:
        case PHPDefine::kAilmentWholeTypeDefense:
        case PHPDefine::kAilmentWholeTypeSpeed:
        case PHPDefine::kAilmentWholeTypeCritical:
            return ailments_.statusCount() >= static_cast<size_t>(kStatusAilmentMax) ? -1 : 0;
        case PHPDefine::kAilmentWholeTypeAilmentGuard:
            return ailments_.hasSpecial(BattleBase::kSpecialAilmentTypeAilmentGuard) ? -1 : 0;
        case PHPDefine::kAilmentWholeTypeDamageNullification:
            return ailments_.hasSpecial(BattleBase::kSpecialAilmentTypeDamageNullification) ? -1 : 0;
        default: return -1;
    }
}

int CharacterStatus::subHp(int damage) {
    const int before = hp_;
    hp_ = BattleArithmetic::clampToInt(static_cast<int64_t>(hp_) - damage);
    if (hp_ < 1) hp_ = 0;
    if (hp_ != before) changed();
    return hp_;
}

int CharacterStatus::addHp(int heal) {
    const int before = hp_;
    hp_ = std::min(BattleArithmetic::add(hp_, heal), getHpMax());
    if (hp_ != before) changed();
    return hp_;
}

void CharacterStatus::setAttackValue(int value) {
    if (charaType_ == BattleBase::kCharaTypeOwnCommander || charaType_ == BattleBase::kCharaTypeOpposingCommander) {
        attackValue_ = value;
        changed();
    }
}

int CharacterStatus::addAttackValue(int delta) {
    attackValue_ = std::clamp(BattleArithmetic::add(attackValue_, delta), 0, kStatusValueMax);
    changed();
    return attackValue_;
}

int CharacterStatus::addDefenseValue(int delta) {
    defenseValue_ = std::clamp(BattleArithmetic::add(defenseValue_, delta), 0, kStatusValueMax);
    changed();
    return defenseValue_;
}

int CharacterStatus::addSpeedValue(int delta) const {
    return std::clamp(BattleArithmetic::add(getSpeedValue(), delta), 0, kStatusValueMax);
}

int CharacterStatus::changeSpeedValue(int delta) {
    speedValue_ = std::clamp(BattleArithmetic::add(speedValue_, delta), 0, kStatusValueMax);
    changed();
    return speedValue_;
}

int CharacterStatus::addCriticalValue(int delta) {
    criticalValue_ = std::max(BattleArithmetic::add(criticalValue_, delta), 0);
    changed();
    return criticalValue_;
}

void CharacterStatus::resetStatusValue() {
    attackValue_ = attack_;
    defenseValue_ = defense_;
    speedValue_ = speed_;
    criticalValue_ = equipment_->getStatus().critical;
    currentElement_ = element_;
    currentElementLevel_ = elementLevel_;
    orderSpeed_ = 0.0f;
    changed();
}

void CharacterStatus::setElementAilment(const ElementAilment& ailment) {
    ailments_.setElementAilment(ailment);
    if (ailment.getType() != 0) currentElement_ = static_cast<PHPDefine::CharacterElement>(ailment.getType());
    currentElementLevel_ = 1;
    skillState_ = kSkillStateIdle;
    changed();
    if (SkillData* skill = getSkill()) skill->setChargeCounter(0);
}

void CharacterStatus::resetElementAilment() {
    ailments_.initElement();
    // Every hit ends the element ailment, mostly of a combatant without one.
    if (currentElement_ == element_ && currentElementLevel_ == elementLevel_) return;
    currentElement_ = element_;
    currentElementLevel_ = elementLevel_;
    changed();
}

void CharacterStatus::resetElementAndOthersAilment() {
    resetElementAilment();
    ailments_.deleteOthers();
}

void CharacterStatus::deleteAilmentData() {
    ailments_.deleteAll();
    resetStatusValue();
}

void CharacterStatus::setDie(int revivalTurns) {
    isExist_ = false;
    revivalTurn_ = revivalTurns;
    changed();
    deleteAilmentData();
    skillState_ = kSkillStateIdle;
    if (SkillData* skill = getSkill()) skill->setChargeCounter(0);
    resetSkillValueWithStatus();
}

void CharacterStatus::resetSkillValueWithStatus() {
    ailments_.deleteStatus();
    resetStatusValue();
    setSkillCoolTime(0);
    skillEndDown_ = false;
    downTriggerAllDown_ = false;
    changed();
    ailments_.deleteSpecial();
}

void CharacterStatus::revival(int hp) {
    isExist_ = true;
    revivalTurn_ = 0;
    hp_ = hp == 0 ? hpMax_ : std::min(hp, hpMax_);
    changed();
}
