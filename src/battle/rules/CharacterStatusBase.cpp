#include "battle/rules/CharacterStatusBase.h"

#include <cstdint>

namespace {

// Whole percents keep the factors exact: 1.1 x 1000 is 1100, where a binary float gives 1099.
int percentOf(int value, int percent) {
    return static_cast<int>(static_cast<int64_t>(value) * percent / 100);
}

}  // namespace

CharacterStatusBase::CharacterStatusBase(unsigned characterId, const std::string& name, BattleBase::CharaType charaType,
                                         unsigned equipmentId, PHPDefine::EquipmentKindContent equipmentKind, int hp,
                                         int attack, int defense, int speed, int attackCount, const SkillData* skill,
                                         PHPDefine::CharacterElement element, int elementLevel, int attackPriority,
                                         PHPDefine::CharacterKind kind, int gender, int positionId)
    : characterId_(characterId),
      name_(name),
      charaType_(charaType),
      equipmentId_(equipmentId),
      equipmentKind_(equipmentKind),
      hpMax_(hp),
      hpMaxCopy_(hp),
      attack_(attack),
      attackCopy_(attack),
      defense_(defense),
      defenseCopy_(defense),
      speed_(speed),
      speedCopy_(speed),
      attackCount_(attackCount),
      skill_(skill ? std::optional<SkillData>(*skill) : std::nullopt),
      element_(element),
      elementLevel_(elementLevel),
      attackPriority_(attackPriority),
      kind_(kind),
      gender_(gender),
      positionId_(positionId) {}

void CharacterStatusBase::setSkillData(const SkillData* skill) {
    if (!skill) {
        skill_.reset();
    } else if (skill != getSkill()) {
        skill_ = *skill;
    }
}

void CharacterStatusBase::setSkillData(const SkillData& skill) {
    if (skill.getSkillId() != 0) setSkillData(&skill);
}

void CharacterStatusBase::scaleBaseStat(BattleBase::StageEffect stat, int percent) {
    switch (stat) {
        case BattleBase::kStageEffectAttack:
            attack_ = percentOf(attack_, percent);
            attackCopy_ = percentOf(attackCopy_, percent);
            break;
        case BattleBase::kStageEffectDefense:
            defense_ = percentOf(defense_, percent);
            defenseCopy_ = percentOf(defenseCopy_, percent);
            break;
        case BattleBase::kStageEffectSpeed:
            speed_ = percentOf(speed_, percent);
            speedCopy_ = percentOf(speedCopy_, percent);
            break;
        default: break;
    }
}

void CharacterStatusBase::setBaseStatsFromCopies(int percent) {
    hpMax_ = percentOf(hpMaxCopy_, percent);
    attack_ = percentOf(attackCopy_, percent);
    defense_ = percentOf(defenseCopy_, percent);
    speed_ = percentOf(speedCopy_, percent);
}
