#pragma once

#include <string>

#include "battle/rules/ActionOrderSpriteData.h"
#include "battle/rules/BattleBase.h"
#include "engine/Sprite.h"

// One portrait of the turn-order strip: the combatant's turn picture in its side's frame, grey
// once the combatant can no longer act.
class ActionOrderSprite : public engine::Sprite {
public:
    // creation: null when the portrait does not load
    static ActionOrderSprite* create(const ActionOrderSpriteData& data);
    bool init(const ActionOrderSpriteData& data);
    using engine::Sprite::init;
    ActionOrderSprite() = default;
    ~ActionOrderSprite() override;

    // Stores a copy, replaces both pictures and tints by the enabled flag.
    void setIdAndType(const ActionOrderSpriteData& data);
    void setEnabled(bool enabled);
    virtual ActionOrderSpriteData getData() const { return data_; }

    static std::string getPath(int characterId);
    // "" for a side that has no frame.
    static std::string getFramePath(BattleBase::SideType side);
    engine::Sprite* getFrame() const { return frame_; }

private:
    engine::Sprite* frame_ = nullptr;  // a child
    ActionOrderSpriteData data_;
};
