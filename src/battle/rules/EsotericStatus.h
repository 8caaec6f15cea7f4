#pragma once

#include <string>
#include <vector>

#include "battle/rules/SkillDataValue.h"
#include "data/master/SkillUtils.h"

// A commander's esoteric (the team ultimate): its effects from the esoteric master, the
// commander's magic, chant and intelligence that make its power and its gauge gain, and the four
// avatar parts the commander wears (the opposing commander is drawn with them).
class EsotericStatus {
public:
    EsotericStatus() = default;
    // Reads the esoteric's master row; the damage effect's power moves into the base power and
    // its own value becomes the neutral rate "1.0".
    EsotericStatus(unsigned esotericId, int magic, int chant, int inte, const SkillUtils::SkillCorrectMap& correctMap,
                   int avatarId1, int avatarId2, int avatarId3, int avatarId4);
    virtual ~EsotericStatus() = default;
    EsotericStatus(const EsotericStatus&) = default;
    EsotericStatus& operator=(const EsotericStatus&) = default;

    // The esoteric gauge gained each turn.
    virtual int getAddGauge() const { return addGauge_; }
    // The commander's attack from the base power, intelligence and magic; 0 without a damage
    // effect. It jumps where intelligence and magic pass 100, as the game has always computed it.
    int getAttack() const;

    unsigned getEsotericId() const { return esotericId_; }
    int getMagic() const { return magic_; }
    int getChant() const { return chant_; }
    int getInte() const { return inte_; }
    const std::string& getName() const { return name_; }
    const std::string& getNameKana() const { return nameKana_; }
    const std::string& getComment() const { return comment_; }
    int getChantRate() const { return chantRate_; }
    const std::vector<SkillDataValue>& getValues() const { return values_; }
    int getKind() const { return kind_; }
    int getRank() const { return rank_; }
    const SkillUtils::SkillCorrectMap& getCorrectMap() const { return correctMap_; }
    int getEffectId() const { return effectId_; }
    int getEffectPos() const { return effectPos_; }
    int getAvatarId1() const { return avatarId1_; }
    int getAvatarId2() const { return avatarId2_; }
    int getAvatarId3() const { return avatarId3_; }
    int getAvatarId4() const { return avatarId4_; }
    int getMaxCount() const { return maxCount_; }
    int getBasePower() const { return basePower_; }

private:
    unsigned esotericId_ = 0;
    int magic_ = 0;
    int chant_ = 0;
    int inte_ = 0;
    std::string name_;
    std::string nameKana_;
    std::string comment_;
    int chantRate_ = 0;
    std::vector<SkillDataValue> values_;
    int kind_ = 0;
    int rank_ = 0;
    SkillUtils::SkillCorrectMap correctMap_;
    int addGauge_ = 0;
    int effectId_ = 0;
    int effectPos_ = 0;
    int avatarId1_ = 0;
    int avatarId2_ = 0;
    int avatarId3_ = 0;
    int avatarId4_ = 0;
    int maxCount_ = 0;
    int basePower_ = 0;
};
