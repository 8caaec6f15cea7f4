#pragma once

#include <string>

#include "core/PHPDefine.h"
#include "engine/Sprite.h"

// The icon of a stage gimmick in the turn-order strip, above the portrait it interrupts; the
// friend's gimmicks show the friend's portrait in a frame.
class GimmickIcon : public engine::Sprite {
public:
    static constexpr float kScale = 0.45f;
    static constexpr const char* kIconFolder = "image/UI/icon/00_base/";

    // creation: null when the picture does not load
    static GimmickIcon* create(PHPDefine::BattleGimmickType type, int value);
    bool init(PHPDefine::BattleGimmickType type, int value);
    using engine::Sprite::init;
    GimmickIcon() = default;
    ~GimmickIcon() override;

    // Type 0 is an invisible icon; the friend's types show the frame.
    void setType(PHPDefine::BattleGimmickType type, int value);
    virtual PHPDefine::BattleGimmickType getGimickType() const { return type_; }
    virtual bool getIsUsed() const { return used_; }
    virtual void setIsUsed(bool used) { used_ = used; }

    // "" for a type without a picture.
    static std::string getBaseTexturePath(PHPDefine::BattleGimmickType type, int value);
    // "" for a type without a frame.
    static std::string getFrameTexturePath(PHPDefine::BattleGimmickType type);
    engine::Sprite* getFrame() const { return frame_; }

private:
    engine::Sprite* frame_ = nullptr;  // a child
    PHPDefine::BattleGimmickType type_ = PHPDefine::kBattleGimmickTypeNone;
    bool used_ = false;
};
