/*
 * Shows the search for an opponent and reports its outcome through one of two callbacks. update
 * polls ArenaManager each frame and, once a match is there, swaps the searching movie for the
 * found one and calls onFound_ after a set number of frames. Beside it a one-second timer counts
 * down and ends the wait through onTimeout_. Both work on state_ and countLabel_, so whichever
 * comes first has to stop the other.
 */
#include "social/FlashArenaMatch.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/Label.h"
#include "social/ArenaManager.h"
#include "social/PopUpArenaPromotionBattleMatching.h"
#include "ui/EngineUtils.h"
#include "ui/LWFNodeEx.h"

namespace {

constexpr float kLwfScale = 0.5f;
constexpr float kStatusHeight = 0.23f;
constexpr float kCountMargin = 20.0f;

}  // namespace

FlashArenaMatch* FlashArenaMatch::create(Callback onFound, Callback onTimeout) {
    return engine::createObject<FlashArenaMatch>(std::move(onFound), std::move(onTimeout));
}

std::string FlashArenaMatch::countText(int secondsLeft) {
    char text[64];
    std::snprintf(text, sizeof text, "マッチング残り時間：%02d秒", secondsLeft);
    return text;
}

bool FlashArenaMatch::init(Callback onFound, Callback onTimeout) {
    onFound_ = std::move(onFound);
    onTimeout_ = std::move(onTimeout);
    if (!UIFlashBase::init(kFile, nullptr, false)) return false;
    if (animation_) animation_->setLwfScale(kLwfScale, kLwfScale);
    const engine::Size visible = EngineUtils::kVisibleSize;
    // Created with its dots so that the width measured below includes them. The left anchor then
    // holds the text still while update changes the number of dots.
    statusLabel_ = engine::Label::createSystem(std::string(kSearchingText) + "･･････", EngineUtils::kSystemFont, kFontSize);
    if (statusLabel_) {
        statusLabel_->setAnchor({0.0f, 0.5f});
        statusLabel_->setPosition(visible.width * 0.5f - statusLabel_->contentSize().width * 0.5f,
                                  visible.height * kStatusHeight);
        addChild(statusLabel_);
    }
    ArenaManager* arena = ArenaManager::getOrCreate();
    // Someone joining a friend's match gets no countdown, no time limit and no series window.
    if (arena->getKind() == ArenaManager::kPlayKindFriendJoin) return true;
    countLabel_ = engine::Label::createSystem(countText(kTimeLimit - seconds_), EngineUtils::kSystemFont, kFontSize);
    if (countLabel_) {
        const engine::Size size = countLabel_->contentSize();
        countLabel_->setPosition(visible.width - size.width * 0.5f - kCountMargin, size.height * 0.5f + kCountMargin);
        addChild(countLabel_);
    }
    schedule([this](float dt) { tick(dt); }, 1.0f, kTickKey);
    promotion_ = arena->getPromotionBattle();
    if (promotion_) {
        const float shift = visible.width * kPromotionShift;
        if (animation_) animation_->setPositionX(animation_->position().x + shift);
        if (statusLabel_) statusLabel_->setPositionX(statusLabel_->position().x + shift);
        if (PopUpArenaPromotionBattleMatching* series = PopUpArenaPromotionBattleMatching::create()) {
            addChild(series);
            series->open();
        }
    }
    return true;
}

void FlashArenaMatch::update(float dt) {
    UIFlashBase::update(dt);
    const engine::Size visible = EngineUtils::kVisibleSize;
    switch (state_) {
        case kStateSearching: {
            ++frames_;
            std::string text = kSearchingText;
            // The dots grow from none to kDotCount - 1, one more every kDotFrames frames, and then
            // start over.
            for (int i = 0; i < (frames_ / kDotFrames) % kDotCount; ++i) text += kDot;
            if (statusLabel_) statusLabel_->setText(text);
            if (!ArenaManager::getOrCreate()->isMatching()) break;
            state_ = kStateFound;
            if (countLabel_) {
                countLabel_->removeFromParent();
                countLabel_ = nullptr;
            }
            // Without this the timer would go on and could still report a timeout after the match
            // was found.
            unschedule(kTickKey);
            if (statusLabel_) {
                statusLabel_->setText(kFoundText);
                statusLabel_->setAnchor({0.5f, 0.5f});
                const float x = visible.width * 0.5f + (promotion_ ? visible.width * kPromotionShift : 0.0f);
                // The text is centred from here on, so half its width and the margin are kept free
                // at the right edge, which the series' shift could otherwise push it over.
                statusLabel_->setPositionX(
                    std::min(x, visible.width - statusLabel_->contentSize().width * 0.5f - kEdgeMargin));
            }
            if (LWFNodeEx* found = LWFNodeEx::create(kFoundFile)) {
                found->setLwfScale(kLwfScale, kLwfScale);
                if (animation_) found->setPosition(animation_->position());
                addChild(found);
            }
            if (animation_) animation_->setVisible(false);
            // Counted anew from here, as the found state measures its own wait with the same
            // counter.
            frames_ = 0;
            break;
        }
        case kStateFound:
            // A match found while the screen still dims: the dim's end shows the loading movie,
            // which the found one stands in for.
            if (animation_ && animation_->isVisible()) animation_->setVisible(false);
            ++frames_;
            // The frame count stays past the limit from then on, so the flag is what keeps the
            // callback to a single call.
            if (frames_ >= kFoundFrames && !foundCalled_) {
                foundCalled_ = true;
                if (onFound_) onFound_();
            }
            break;
        case kStateTimedOut:
            break;
    }
}

void FlashArenaMatch::tick(float) {
    ++seconds_;
    if (countLabel_) countLabel_->setText(countText(kTimeLimit - seconds_));
    // The tick that equals the limit still shows 00; the timeout comes one second later, on the
    // first tick past it.
    if (seconds_ <= kTimeLimit) return;
    unschedule(kTickKey);
    state_ = kStateTimedOut;
    if (countLabel_) {
        countLabel_->removeFromParent();
        countLabel_ = nullptr;
    }
    // The callback may let go of this node, and end() is still called on it afterwards, so a
    // handle is held until the method returns.
    engine::Handle<FlashArenaMatch> keep(this);
    if (onTimeout_) onTimeout_();
    end();
}
