#pragma once

#include <functional>
#include <string>

#include "ui/UIFlashBase.h"

namespace engine {
class Label;
}
class LWFNodeEx;

// The wait while the server looks for an opponent: the loading animation with a growing row of
// dots, and a one-minute count-down unless the player joined a friend's room by link. When the
// arena manager reports a match it shows the found message and, two seconds later, calls the
// found callback; when the minute runs out it calls the time-out callback and ends.
class FlashArenaMatch : public UIFlashBase {
public:
    enum State : int { kStateSearching = 0, kStateFound = 1, kStateTimedOut = 2 };
    using Callback = std::function<void()>;

    static constexpr const char* kFile = "flash/lwf/loading/loading.lwf";
    static constexpr const char* kFoundFile = "flash/lwf/loading/matching.lwf";
    static constexpr const char* kSearchingText = "マッチング中";
    static constexpr const char* kDot = "･";
    static constexpr const char* kFoundText = "対戦相手が見つかりました！";
    static constexpr const char* kTickKey = "update loading seconds";
    static constexpr int kTimeLimit = 60;
    static constexpr int kFoundFrames = 60;
    static constexpr int kDotFrames = 15;
    static constexpr int kDotCount = 7;
    static constexpr float kFontSize = 16.0f;
    static constexpr float kPromotionShift = 0.34f;
    // Points kept between the found text and the screen's right edge, where the promotion shift
    // would otherwise run its end off the screen.
    static constexpr float kEdgeMargin = 8.0f;

    static FlashArenaMatch* create(Callback onFound, Callback onTimeout);
    bool init(Callback onFound, Callback onTimeout);
    using UIFlashBase::init;

    void update(float dt) override;
    // One second of the count-down.
    void tick(float dt);

    State getState() const { return state_; }
    void setState(State state) { state_ = state; }
    engine::Label* statusLabel() const { return statusLabel_; }
    engine::Label* countLabel() const { return countLabel_; }
    // "マッチング残り時間：%02d秒" for the seconds left.
    static std::string countText(int secondsLeft);

private:
    engine::Label* statusLabel_ = nullptr;  // a child
    engine::Label* countLabel_ = nullptr;   // a child until the count-down stops
    int seconds_ = 0;
    int frames_ = 0;
    bool promotion_ = false;
    bool foundCalled_ = false;
    Callback onFound_;
    Callback onTimeout_;
    State state_ = kStateSearching;
};
