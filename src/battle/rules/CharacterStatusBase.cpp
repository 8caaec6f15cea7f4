/*
 * Holds the out-of-line parts of a combatant's base profile: taking in its skill and changing its
 * base stats. Each stat has a working value and a copy. The stage effect scales both, while a
 * continue computes the working values afresh from the copies, so the stage effect must be applied
 * before any continue. A change to the stats ends in changed(), which renews the stamp; the skill
 * setters do not touch it.
 */
#include "battle/rules/CharacterStatusBase.h"

#include "battle/rules/BattleArithmetic.h"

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
        // Skipped when the pointer is the one getSkill lends, so handing a combatant its own skill
        // back changes nothing.
        skill_ = *skill;
    }
}

void CharacterStatusBase::setSkillData(const SkillData& skill) {
    if (skill.getSkillId() != 0) setSkillData(&skill);
}

void CharacterStatusBase::scaleBaseStat(BattleBase::StageEffect stat, int percent) {
    switch (stat) {
        case BattleBase::kStageEffectAttack:
            // The copy is scaled too, or a later continue would lose the stage effect: 200 at 110
            // percent makes both 220, and a continue at 105 percent then gives 231.
            attack_ = BattleArithmetic::percentOf(attack_, percent);
            attackCopy_ = BattleArithmetic::percentOf(attackCopy_, percent);
            break;
        case BattleBase::kStageEffectDefense:
            defense_ = BattleArithmetic::percentOf(defense_, percent);
            defenseCopy_ = BattleArithmetic::percentOf(defenseCopy_, percent);
            break;
        case BattleBase::kStageEffectSpeed:
            speed_ = BattleArithmetic::percentOf(speed_, percent);
            speedCopy_ = BattleArithmetic::percentOf(speedCopy_, percent);
            break;
        // Leaves before changed(), as nothing was altered.
        default: return;
    }
    changed();
}

void CharacterStatusBase::setBaseStatsFromCopies(int percent) {
    hpMax_ = BattleArithmetic::percentOf(hpMaxCopy_, percent);
    attack_ = BattleArithmetic::percentOf(attackCopy_, percent);
    defense_ = BattleArithmetic::percentOf(defenseCopy_, percent);
    speed_ = BattleArithmetic::percentOf(speedCopy_, percent);
    changed();
}
