/*
 * Builds a row of seven movie buttons and turns touches on them into one callback. onTouchBegan
 * picks the button and enlarges it, onTouchMoved follows the finger, and the end or cancel of the
 * touch goes through releasePress, which restores the button and reports it if the finger is still
 * inside. pressed_ links these steps: it is set only while a button is held. The land button is
 * greyed and left out of the touch search below the level set for it.
 */
#include "frame/Footer.h"

#include <string>

#include "data/ini/LockSettingIni.h"
#include "data/user/UserStatus.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "lwf/Player.h"
#include "ui/EngineUtils.h"
#include "ui/LWFNodeEx.h"
#include "ui/LockPanel.h"
#include "ui/UISound.h"

Footer* Footer::create() { return create(kTypeNone); }

Footer* Footer::create(Type type) {
    auto* footer = new (std::nothrow) Footer();
    if (footer && footer->initWithType(type)) {
        footer->autorelease();
        return footer;
    }
    delete footer;
    return nullptr;
}

bool Footer::initWithType(Type type) {
    if (!Node::init()) return false;
    const float width = EngineUtils::kVisibleSize.width;
    const float scale = engine::Director::shared().contentScaleFactor();
    for (int i = 0; i < kButtonCount; ++i) {
        LWFNodeEx* button = LWFNodeEx::create(kMovieFile);
        if (!button) return false;
        // Each button sits in the middle of its seventh of the width: at a width of 700 the
        // centres are 50, 150 and so on to 650.
        button->setPosition(width / kButtonCount * 0.5f + width / kButtonCount * i, kButtonY);
        button->setScale(1.0f / scale);
        // The tag is the button's type, 1 to 7, and releasePress reads it back; the map uses the
        // same number as its key.
        addChild(button, 0, i + 1);
        buttons_[i + 1] = button;
        const int frame = i + 1;
        // The icon and label movies are there once the root has reached them.
        scheduleOnce(
            [button, frame](float) {
                button->player()->gotoAndStopMovie("_root.icon", frame);
                button->player()->gotoAndStopMovie("_root.lable_mc", frame);
            },
            0, "change movie clip " + std::to_string(frame));
    }
    // Must follow the loop, since on looks the button up in buttons_. kTypeNone finds no button
    // and highlights nothing.
    on(type);

    auto* listener = engine::TouchListener::createFor(this, &Footer::onTouchBegan, &Footer::onTouchMoved,
                                                      &Footer::onTouchEnded, &Footer::onTouchCancelled);
    if (!listener) return false;
    listener->setSwallowsTouches(true);
    engine::Director::shared().eventDispatcher().addNodeListener(listener, this);

    const UserStatusValueEx* status = UserStatus::getOrCreate()->getValue();
    // No status record counts as level 0. If the setting were 10, level 9 would be locked and
    // level 10 open.
    const int level = status ? status->getLv() : 0;
    const int landLevel = LockSettingIni::getOrCreate()->getLand();
    if (level < landLevel) {
        landLocked_ = true;
        LWFNodeEx* land = buttons_[kTypeLand];
        land->setColor(EngineUtils::kGrayScale);
        lockPanel_ = LockPanel::createWithUnlock(landLevel);
        if (lockPanel_) {
            // The panel is the footer's child like the button, so the button's position can be
            // used unchanged.
            lockPanel_->setPosition(land->position());
            addChild(lockPanel_);
        }
    }
    return true;
}

LWFNodeEx* Footer::button(int type) const {
    auto it = buttons_.find(type);
    return it == buttons_.end() ? nullptr : it->second;
}

void Footer::on(int type) {
    if (LWFNodeEx* b = button(type)) b->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, kLabelActive);
}

void Footer::off(int type) {
    if (LWFNodeEx* b = button(type)) b->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, kLabelEnd);
}

engine::Rect Footer::calculateBoundingBox(const LWFNodeEx* button) const {
    const float scale = engine::Director::shared().contentScaleFactor();
    // Divided by the same factor that init scales the button down by, so the rectangle matches the
    // drawn size.
    const engine::Size size = button->getLwfContentSize() / scale;
    const engine::Vec2 anchor = button->getLwfAnchorPoint();
    // The position is that of the anchor, so the origin lies back by the anchor's share of the
    // size: a width of 100 anchored at 0.5 starts 50 to the left.
    return engine::Rect(button->position().x - size.width * anchor.x, button->position().y - size.height * anchor.y,
                        size.width, size.height);
}

bool Footer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (pressed_) return true;
    const engine::Vec2 point = toNodeSpace(touch->location());
    LWFNodeEx* candidate = nullptr;
    for (const auto& [type, b] : buttons_) {
        // A touch on the locked button finds no candidate, so the footer does not claim it.
        if (type == kTypeLand && landLocked_) continue;
        if (calculateBoundingBox(b).contains(point)) {
            candidate = b;
            break;
        }
    }
    if (!candidate) return false;
    // The active button, or one still animating, takes no press but keeps the touch.
    if (candidate->getCurrentLabel(LWFNodeEx::kRoot) != kLabelWait) return true;
    pressed_ = candidate;
    pressStart_ = point;
    pressed_->setLwfScale(kPressedScale, kPressedScale);
    return true;
}

void Footer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!pressed_) return;
    const engine::Vec2 point = toNodeSpace(touch->location());
    const engine::Vec2 moved = point - pressStart_;
    // Squares are compared to avoid a root: a move of (1, 1) gives 2, under 4, and is ignored,
    // while (2, 0) gives 4 and counts.
    if (moved.x * moved.x + moved.y * moved.y < kDragDistance * kDragDistance) return;
    // Leaving the button only shrinks it; the press stays, and coming back enlarges it again.
    const float scale = calculateBoundingBox(pressed_).contains(point) ? kPressedScale : 1.0f;
    pressed_->setLwfScale(scale, scale);
}

void Footer::onTouchEnded(engine::Touch* touch, engine::Event*) { releasePress(true, toNodeSpace(touch->location())); }

// The point is not looked at here, because false already rules out a call.
void Footer::onTouchCancelled(engine::Touch* touch, engine::Event*) { releasePress(false, engine::Vec2()); }

void Footer::releasePress(bool call, const engine::Vec2& point) {
    if (!pressed_) return;
    LWFNodeEx* button = pressed_;
    const bool inside = call && calculateBoundingBox(button).contains(point);
    button->setLwfScale(1.0f, 1.0f);
    // Cleared before the callback, so that the footer holds no press while the owner's code runs.
    pressed_ = nullptr;
    if (!inside) return;
    // Heard for each release inside a button, even when no owner has set a callback.
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    if (!_callback) return;
    // The owner may change screens or remove the footer from its callback.
    engine::Handle<Footer> self(this);
    // A copy, so that the function being run survives if the owner replaces or clears _callback
    // from within it.
    std::function<void(Type)> callback = _callback;
    callback(static_cast<Type>(button->tag() & 0xff));
}
