#pragma once

#include "battle/view/BattleLWFBase.h"

class LabelEx;

// A cut-in of the player's own avatar with a line of text. No phase of the battle plays it.
class BattleMoveCutinLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle_move_cutin/battle_move_cutin.lwf";
    static constexpr const char* kText = "不死の悲しみ";
    static constexpr float kFontSize = 28.0f;
    static constexpr float kLabelBottom = 32.0f;  // above the movie's bottom edge
    static constexpr float kFadeTime = 0.3f;

    static BattleMoveCutinLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    BattleMoveCutinLWF() = default;
    ~BattleMoveCutinLWF() override;

    void play(Callback callback);
    LabelEx* getLabel() const { return label_; }

private:
    void letterIn();
    void cutinEnd();

    LabelEx* label_ = nullptr;  // a child
};
