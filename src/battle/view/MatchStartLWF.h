#pragma once

#include <string>
#include <vector>

#include "battle/view/BattleLWFBase.h"

class LabelEx;

// The arena match's opening: both sides' characters and names facing each other, the movie's
// bottom-left corner at the node (the scene places it at the screen's). It has no end event:
// the end step comes a fixed time after the start.
class MatchStartLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/match/match_start/match_start.lwf";
    static constexpr float kDuration = 3.0f;
    // The opponent's icons fill slots 1, 2, ..., the player's slots kPlayerSlotOffset + 1, ...
    static constexpr int kPlayerSlotOffset = 5;
    static constexpr float kNameFontSize = 16.0f;

    // creation: null when either side has no character
    static MatchStartLWF* create(const std::vector<int>& playerCharacterIds, const std::string& playerName,
                                 const std::vector<int>& enemyCharacterIds, const std::string& enemyName);
    bool init(const std::vector<int>& playerCharacterIds, const std::string& playerName,
              const std::vector<int>& enemyCharacterIds, const std::string& enemyName);
    using BattleLWFBase::init;
    MatchStartLWF() = default;
    ~MatchStartLWF() override;

    void start(Callback callback);
    using BattleLWFBase::start;

    // The icon of character `index` (from 1) of a side.
    void replacePlayerCharaIcon(int index, int characterId);
    void replaceEnemyCharaIcon(int index, int characterId);
    // The sides' avatars are not dressed.
    void replacePlayerAvatar() {}
    void replaceEnemyAvatar() {}

    LabelEx* getPlayerNameLabel() const { return playerName_; }
    LabelEx* getEnemyNameLabel() const { return enemyName_; }

private:
    void replaceSlot(int slot, int characterId);

    std::vector<int> playerIds_;
    std::vector<int> enemyIds_;
    LabelEx* playerName_ = nullptr;  // a child
    LabelEx* enemyName_ = nullptr;   // a child
};
