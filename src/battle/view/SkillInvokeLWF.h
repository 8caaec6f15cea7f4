#pragma once

#include <string>

#include "battle/rules/BattleBase.h"
#include "battle/view/BattleLWFBase.h"

class LabelEx;

// The skill cut-in of any character: its illustration, or its in-battle figure and weapon
// performing the skill's attack motion, with the skill's name and text. Each start loads the
// movie anew, so every showing begins fresh and a second start cuts the first off.
class SkillInvokeLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/skill_invoke/skill_invoke.lwf";
    static constexpr int kNameTag = 100;
    static constexpr int kTextTag = 101;
    static constexpr int kBgElementMovies = 14;

    static SkillInvokeLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    SkillInvokeLWF() = default;
    ~SkillInvokeLWF() override;

    void start(int frameRate, int characterId, int equipmentId, const std::string& name, const std::string& text,
               BattleBase::SideType side, BattleBase::AttackType attackType, Callback callback);
    using BattleLWFBase::start;
    // Loads the movie for the character; true for the illustration variant.
    bool createLWFExNode(int characterId, int equipmentId);
    bool replaceCharacterId(int characterId);
    void replaceEquipmentId(int equipmentId);
    static std::string getStartLabel(bool illustration, BattleBase::SideType side);
    std::string getLabelBySide() const;
    // "friend", "enemy"; "" for another side.
    static std::string getSideWord(BattleBase::SideType side);

    LabelEx* getNameLabel() const { return name_; }
    LabelEx* getTextLabel() const { return text_; }
    int getCharacterId() const { return characterId_; }
    int getEquipmentId() const { return equipmentId_; }

private:
    void letterIn();
    void motionStart(BattleBase::AttackType attackType);
    void endStep();

    int characterId_ = 0;
    int equipmentId_ = 0;
    BattleBase::SideType side_ = BattleBase::kSideTypeNone;
    LabelEx* name_ = nullptr;  // children
    LabelEx* text_ = nullptr;
};
