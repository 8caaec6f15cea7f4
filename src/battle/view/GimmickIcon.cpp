/*
 * Builds a sprite whose own texture is the gimmick's picture and whose child is a frame, shown
 * only for the two friend types. Creation loads the picture and makes the frame before it calls
 * setType, which needs frame_ and also serves later changes of type.
 */
#include "battle/view/GimmickIcon.h"

#include <fmt/format.h>

#include "battle/view/ActionOrderSprite.h"
#include "engine/Texture.h"

GimmickIcon* GimmickIcon::create(PHPDefine::BattleGimmickType type, int value) {
    return engine::createObject<GimmickIcon>(type, value);
}

GimmickIcon::~GimmickIcon() = default;

std::string GimmickIcon::getBaseTexturePath(PHPDefine::BattleGimmickType type, int value) {
    const char* name = nullptr;
    switch (static_cast<int>(type)) {
        case 0:
        // Type 0 shares type 1's picture, so an icon created with type 0 still has a file to load;
        // setType then hides it.
        case 1: name = "battle_icon08.png"; break;
        case 2: name = "battle_icon09.png"; break;
        case 3: name = "battle_icon13.png"; break;
        case 4: name = "battle_icon10.png"; break;
        case PHPDefine::kBattleGimmickTypeFriend1:
        // Only the friend's types read `value`; it selects the portrait.
        case PHPDefine::kBattleGimmickTypeFriend2: return ActionOrderSprite::getPath(value);
        case 7: name = "battle_icon12.png"; break;
        case 8: name = "battle_icon11.png"; break;
        default: return "";
    }
    return std::string(kIconFolder) + name;
}

std::string GimmickIcon::getFrameTexturePath(PHPDefine::BattleGimmickType type) {
    if (type == PHPDefine::kBattleGimmickTypeFriend1) return "image/battle/battle_icon07.png";
    if (type == PHPDefine::kBattleGimmickTypeFriend2) return "image/battle/battle_icon08.png";
    return "";
}

bool GimmickIcon::init(PHPDefine::BattleGimmickType type, int value) {
    if (!initWithFile(getBaseTexturePath(type, value))) return false;
    // This picture is just a start: setType below hides the frame or gives it the one for the
    // type.
    frame_ = engine::Sprite::create("image/battle/battle_icon07.png");
    if (!frame_) return false;
    frame_->setAnchor({0.5f, 0.5f});
    frame_->setPosition(0.5f * contentSize().width, 0.5f * contentSize().height);
    addChild(frame_);
    setType(type, value);
    setScale(kScale);
    setAnchor({0.5f, 0.0f});
    used_ = false;
    return true;
}

void GimmickIcon::setType(PHPDefine::BattleGimmickType type, int value) {
    const std::string base = getBaseTexturePath(type, value);
    if (base.empty()) {
        engine::Sprite::setTexture(static_cast<engine::Texture*>(nullptr));
    } else {
        engine::Sprite::setTexture(base);
    }
    // Hiding the icon hides its child too, so the frame is left as it was; the next visible type
    // sets it again.
    if (type == PHPDefine::kBattleGimmickTypeNone) {
        setVisible(false);
        type_ = type;
        return;
    }
    const std::string frame = getFrameTexturePath(type);
    if (frame.empty()) {
        frame_->setVisible(false);
    } else {
        frame_->setTexture(frame);
        // Centred again, because the base picture set above may differ in size from the one
        // measured at creation.
        frame_->setPosition(0.5f * contentSize().width, 0.5f * contentSize().height);
        frame_->setVisible(true);
    }
    setVisible(true);
    type_ = type;
}
