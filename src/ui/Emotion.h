#pragma once

#include <string>

#include "ui/CharaUtil.h"
#include "ui/LWFNodeEx.h"

// The emotion balloon over a character: pops in, loops a number of times (or until told to
// end), pops out and hides.
class Emotion : public LWFNodeEx {
public:
    static constexpr const char* kMoviePath = "flash/lwf/chara_emotion/chara_emotion.lwf";

    static Emotion* create();
    bool init() override;
    Emotion() = default;

    // The stored direction and no loop limit.
    void start(int emotionId);
    // No loop limit.
    void start(int emotionId, int direction);
    // Ends by itself after `loops` loops when that is above 0; a later start replaces the count.
    void start(int emotionId, int direction, int loops);
    void end();

    int getEmotionId() const { return emotionId_; }
    int getLoopsLeft() const { return loopsLeft_; }

private:
    // The balloon's side and instance for the stored direction: the movie's "right" side is the
    // one of direction 1.
    bool onRightSide() const { return direction_ == CharaUtil::kDirectionLeft; }
    std::string instancePath() const;
    void showSide();
    void releaseEvent();

    int emotionId_ = 0;
    int direction_ = CharaUtil::kDirectionNone;
    int loopsLeft_ = 0;
    std::string eventName_;
    int eventId_ = 0;
};
