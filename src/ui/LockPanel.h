#pragma once

#include "engine/Sprite.h"

// The picture over a feature that is not open yet: the frame with the level that opens it, or
// a plain lock.
class LockPanel : public engine::Sprite {
public:
    static constexpr const char* kFrameImage = "image/lock/frame.png";
    static constexpr const char* kLockImage = "image/lock/lock.png";

    // creation: null when the frame image does not load
    static LockPanel* createWithUnlock(int level);
    static LockPanel* createWithBeta();
    bool initWithUnlock(int level);
    bool initWithBeta();
    LockPanel() = default;

    // The inner image, or null.
    engine::Sprite* innerImage() const;

private:
    bool initFrame(const std::string& inner);
};
