/*
 * Builds a frame sprite with a picture centred on it, either for an unlock level or for the beta
 * lock. Both init methods go through initFrame, which insists on the frame but tolerates a missing
 * inner picture, and then adjust the scale.
 */
#include "ui/LockPanel.h"

#include <string>

#include "engine/FileSystem.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

LockPanel* LockPanel::createWithUnlock(int level) {
    auto* panel = new (std::nothrow) LockPanel();
    if (panel && panel->initWithUnlock(level)) {
        panel->autorelease();
        return panel;
    }
    // Reached when allocation or init failed; deleting a null pointer does nothing.
    delete panel;
    return nullptr;
}

LockPanel* LockPanel::createWithBeta() {
    auto* panel = new (std::nothrow) LockPanel();
    if (panel && panel->initWithBeta()) {
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

bool LockPanel::initFrame(const std::string& inner) {
    // A placeholder would hide a missing frame; the panel is refused instead.
    if (!engine::FileSystem::shared().fileExists(kFrameImage)) return false;
    engine::Texture* frame = engine::TextureCache::shared().load(kFrameImage);
    // The cache can answer with a placeholder even though the file exists, so the loaded texture
    // is checked as well.
    if (!frame || frame->isPlaceholder()) return false;
    if (!Sprite::init(frame, engine::Rect(0, 0, static_cast<float>(frame->width()), static_cast<float>(frame->height())),
                      false)) {
        return false;
    }
    engine::Sprite* image = engine::Sprite::create(inner);
    // Without the inner picture the panel is still valid and shows the bare frame.
    if (image) {
        image->setNormalizedPosition(engine::Vec2(0.5f, 0.5f));
        addChild(image);
    }
    return true;
}

bool LockPanel::initWithUnlock(int level) {
    if (!initFrame("image/lock/unlock" + std::to_string(level) + ".png")) return false;
    if (level == 10) {
        // The child inherits the panel's scale, so the picture ends at 0.8 x 1.2 = 0.96 of its
        // size while the frame shrinks to 0.8.
        setScale(0.8f);
        if (engine::Sprite* image = innerImage()) image->setScale(1.2f);
    }
    return true;
}

bool LockPanel::initWithBeta() {
    if (!initFrame(kLockImage)) return false;
    setScale(0.8f);
    return true;
}

engine::Sprite* LockPanel::innerImage() const {
    // Relies on the picture being the first child, which holds after initFrame as long as nothing
    // is placed before it. Gives null when the picture did not load.
    return children().empty() ? nullptr : dynamic_cast<engine::Sprite*>(children().front());
}
