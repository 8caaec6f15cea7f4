#pragma once

#include <string>
#include <vector>

#include "engine/RefCounted.h"
#include "engine/SpriteFrame.h"

namespace engine {

// A list of sprite frames shown one after another, each for the same delay, a number of times.
// FrameAnimate plays it on a sprite.
class SpriteFrameAnimation : public RefCounted {
public:
    // creation
    SpriteFrameAnimation() = default;
    static SpriteFrameAnimation* create(const std::vector<SpriteFrame*>& frames = {}, float delayPerFrame = 0,
                                        unsigned loops = 1);
    // Frames from the sprite-frame cache; unknown names are skipped with an error.
    static SpriteFrameAnimation* createWithFrameNames(const std::vector<std::string>& names, float delayPerFrame,
                                                      unsigned loops = 1);
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops);
    SpriteFrameAnimation* clone() const;

    // frames
    void addFrame(SpriteFrame* frame);
    // The whole image of a file, through the texture cache.
    void addFrameFromFile(const std::string& file);
    const std::vector<Handle<SpriteFrame>>& frames() const { return frames_; }

    // timing
    void setDelayPerFrame(float delay) { delay_ = delay < 0 ? 0 : delay; }
    float delayPerFrame() const { return delay_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned loops() const { return loops_; }
    // One pass over the frames.
    float duration() const { return delay_ * static_cast<float>(frames_.size()); }
    // Whether the sprite shows its frame from before the animation once it stops or ends.
    void setRestoreOriginalFrame(bool restore) { restoreOriginal_ = restore; }
    bool restoresOriginalFrame() const { return restoreOriginal_; }

private:
    std::vector<Handle<SpriteFrame>> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginal_ = false;
};

}  // namespace engine
