#pragma once

#include <functional>
#include <vector>

#include "battle/rules/BattleBase.h"

class ActionOrder;
class CharacterStatus;

// One icon of the turn-order strip: whose portrait, on which side, and whether it is still alive.
class ActionOrderSpriteData {
public:
    ActionOrderSpriteData() = default;
    ActionOrderSpriteData(int uniqueId, int characterId, BattleBase::SideType sideType, bool enabled)
        : uniqueId_(uniqueId), characterId_(characterId), sideType_(sideType), enabled_(enabled) {}
    virtual ~ActionOrderSpriteData() = default;
    ActionOrderSpriteData(const ActionOrderSpriteData&) = default;
    ActionOrderSpriteData& operator=(const ActionOrderSpriteData&) = default;

    using StatusLookup = std::function<const CharacterStatus*(BattleBase::CharaType, int)>;
    // One icon per order entry, from the status the lookup gives for its combatant; an entry
    // without one shows as an empty, fallen icon.
    static std::vector<ActionOrderSpriteData> listOf(const std::vector<ActionOrder*>& order, const StatusLookup& lookup);

    virtual int getUniqueId() const { return uniqueId_; }
    virtual int getCharacterId() const { return characterId_; }
    virtual BattleBase::SideType getSideType() const { return sideType_; }
    virtual bool getEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    int uniqueId_ = 0;
    int characterId_ = 0;
    BattleBase::SideType sideType_ = BattleBase::kSideTypeNone;
    bool enabled_ = false;
};
