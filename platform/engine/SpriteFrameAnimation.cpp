/*
 * Builds frame lists from frame pointers, cached names or image files, all of which go through
 * addFrame, where null frames are dropped. No entry of the list is therefore null when it is
 * played.
 */
#include "engine/SpriteFrameAnimation.h"

#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {

SpriteFrameAnimation* SpriteFrameAnimation::create(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                                                   unsigned loops) {
    return createObject<SpriteFrameAnimation>(frames, delayPerFrame, loops);
}

SpriteFrameAnimation* SpriteFrameAnimation::createWithFrameNames(const std::vector<std::string>& names,
                                                                 float delayPerFrame, unsigned loops) {
    std::vector<SpriteFrame*> frames;
    // A skipped name leaves no gap: three names with one unknown at 0.1 s each play for 0.2 s.
    for (const std::string& name : names) {
        SpriteFrame* frame = SpriteFrameCache::shared().frame(name);
        if (!frame) {
            logf(LogLevel::Error, "sprites", "animation: no sprite frame named \"{}\"", name);
            continue;
        }
        frames.push_back(frame);
    }
    return create(frames, delayPerFrame, loops);
}

bool SpriteFrameAnimation::init(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops) {
    for (SpriteFrame* frame : frames) addFrame(frame);
    // Goes through the setter so that a negative delay becomes 0.
    setDelayPerFrame(delayPerFrame);
    loops_ = loops;
    return true;
}

// The copy gets its own list but shares the frame objects, so changing a frame shows in both
// animations while adding one does not.
SpriteFrameAnimation* SpriteFrameAnimation::clone() const {
    SpriteFrameAnimation* copy = create({}, delay_, loops_);
    if (!copy) return nullptr;
    copy->frames_ = frames_;
    copy->restoreOriginal_ = restoreOriginal_;
    return copy;
}

void SpriteFrameAnimation::addFrame(SpriteFrame* frame) {
    if (!frame) return;
    frames_.emplace_back(frame);
}

// Each call makes a new frame, even for a file already added.
void SpriteFrameAnimation::addFrameFromFile(const std::string& file) {
    Texture* texture = TextureCache::shared().load(file);
    if (!texture) return;
    addFrame(SpriteFrame::create(
        texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()))));
}

}  // namespace engine
