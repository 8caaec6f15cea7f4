#pragma once

#include <string>

#include "battle/rules/BattleBase.h"
#include "battle/view/BattleLWFBase.h"

class EsotericCutInBgLWF;
class LabelEx;

// The commander's esoteric cut-in: the commander dressed in the given avatar parts, the
// esoteric's name and reading, and the attack motion; it starts the background on its way in.
// Each start loads the movie anew.
class EsotericCutInLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/hime_skill_invoke/hime_skill_invoke.lwf";

    static EsotericCutInLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    EsotericCutInLWF() = default;
    ~EsotericCutInLWF() override;

    // The background is borrowed: the scene keeps it for the battle.
    void start(int frameRate, BattleBase::SideType side, EsotericCutInBgLWF* background, const std::string& name,
               const std::string& kana, int weaponAvatarId, int headAvatarId, int bodyAvatarId, int otherAvatarId);
    using BattleLWFBase::start;
    void createLWFNodeEx();
    using BattleLWFBase::createLWFNodeEx;
    static std::string getLabelBySide(BattleBase::SideType side);
    // The picture of an avatar part file for the avatar's set; "" for id 0, which drops the
    // image, and the movie's own picture for an id without a set.
    static std::string getAvatarImagePath(int avatarId, const char* file);

    LabelEx* getNameLabel() const { return name_; }
    LabelEx* getKanaLabel() const { return kana_; }

private:
    void motionStart(BattleBase::SideType side);

    LabelEx* name_ = nullptr;  // children, made by the first start
    LabelEx* kana_ = nullptr;
    EsotericCutInBgLWF* background_ = nullptr;
};
