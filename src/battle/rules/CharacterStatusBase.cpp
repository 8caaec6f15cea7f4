#include "battle/rules/CharacterStatusBase.h"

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
      skill_(skill),
      element_(element),
      elementLevel_(elementLevel),
      attackPriority_(attackPriority),
      kind_(kind),
      gender_(gender),
      positionId_(positionId) {}

void CharacterStatusBase::setSkillData(const SkillData* skill) {
    skill_.reset(skill);
}

void CharacterStatusBase::setSkillData(const SkillData& skill) {
    if (skill.getSkillId() != 0) skill_.reset(&skill);
}
