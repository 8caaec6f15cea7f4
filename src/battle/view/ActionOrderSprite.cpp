/*
 * Draws one combatant as a picture chosen by character id under a frame chosen by side. The strip
 * reuses these sprites, so setIdAndType swaps both textures and the stored data in place, and init
 * goes through it too.
 */
#include "battle/view/ActionOrderSprite.h"

#include <fmt/format.h>

#include "engine/Texture.h"
#include "ui/EngineUtils.h"

ActionOrderSprite* ActionOrderSprite::create(const ActionOrderSpriteData& data) {
    return engine::createObject<ActionOrderSprite>(data);
}

ActionOrderSprite::~ActionOrderSprite() = default;

bool ActionOrderSprite::init(const ActionOrderSpriteData& data) {
    if (!initWithFile(getPath(data.getCharacterId()))) return false;
    setAnchor({1.0f, 0.0f});
    frame_ = engine::Sprite::create();
    if (!frame_) return false;
    frame_->setAnchor({0.5f, 0.5f});
    frame_->setPosition(0.5f * contentSize().width, 0.5f * contentSize().height);
    addChild(frame_);
    // Needs frame_ to exist already, as it sets the frame's texture and position.
    setIdAndType(data);
    return true;
}

std::string ActionOrderSprite::getPath(int characterId) { return fmt::format("image/chara/{}/_turn.png", characterId); }

std::string ActionOrderSprite::getFramePath(BattleBase::SideType side) {
    switch (side) {
        case BattleBase::kSideTypePlayer: return "image/battle/battle_icon07.png";
        case BattleBase::kSideTypeEnemy: return "image/battle/battle_icon06.png";
        default: return "";
    }
}

void ActionOrderSprite::setIdAndType(const ActionOrderSpriteData& data) {
    data_ = data;
    engine::Sprite::setTexture(getPath(data.getCharacterId()));
    const std::string frame = getFramePath(data.getSideType());
    if (frame.empty()) {
        // A side without a frame picture clears the old texture and size, so a reused portrait
        // does not keep its previous frame.
        frame_->setTexture(static_cast<engine::Texture*>(nullptr));
        frame_->setContentSize({});
    } else {
        frame_->setTexture(frame);
    }
    // The new picture may differ in size, so the frame is centred again.
    frame_->setPosition(0.5f * contentSize().width, 0.5f * contentSize().height);
    setEnabled(data.getEnabled());
}

void ActionOrderSprite::setEnabled(bool enabled) {
    setColor(enabled ? engine::Color3{255, 255, 255} : EngineUtils::kGrayScale);
    // Keeps the stored data in step with the tint when this is called on its own.
    data_.setEnabled(enabled);
}
