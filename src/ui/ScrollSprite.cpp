/*
 * Lays copies of one image side by side and moves them sideways, either by a fixed step each frame
 * or through timed move actions. Both ways depend on update(), which puts a copy that has run out
 * on one side back behind the other, so the frame update has to be scheduled while the strip
 * moves. speed_ and updating_ hold the state of the strip, and clone() reads them to set up its
 * copy.
 */
#include "ui/ScrollSprite.h"

#include <new>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "engine/Wait.h"

ScrollSprite* ScrollSprite::create(const std::string& path) { return create(path, 0); }

ScrollSprite* ScrollSprite::create(const std::string& path, float speed) {
    auto* strip = new (std::nothrow) ScrollSprite();
    // init() fails when the image gives no sprite; the strip has not been autoreleased by then, so
    // it is deleted directly.
    if (strip && strip->init(path, speed)) {
        strip->autorelease();
        return strip;
    }
    delete strip;
    return nullptr;
}

bool ScrollSprite::init(const std::string& path, float speed) {
    if (!engine::Node::init()) return false;
    setAnchor({0, 0.5f});
    float x = 0;
    const float f = engine::Director::shared().contentScaleFactor();
    for (int i = 0; i < copies_; ++i) {
        engine::Sprite* copy = nullptr;
        if (path.empty()) {
            // No image: invisible copies of the screen's size keep the strip's geometry.
            copy = engine::Sprite::create();
            copy->setTextureRect(engine::Rect(0, 0, 568 * f, 446 * f));
            copy->setOpacity(0);
        } else {
            copy = engine::Sprite::create(path);
        }
        if (!copy) return false;
        addChild(copy);
        copy->setAnchor({0, 0.5f});
        copy->setPositionX(x);
        x += copy->contentSize().width;
        // Virtual, and called once the object is fully constructed, so a subclass's override
        // places the copies.
        setSpritePosY(copy);
        sprites_.push_back(copy);
    }
    start(speed);
    path_ = path;
    return true;
}

void ScrollSprite::scheduleUpdate() {
    engine::Node::scheduleUpdate();
    updating_ = true;
}

void ScrollSprite::unscheduleUpdate() {
    engine::Node::unscheduleUpdate();
    updating_ = false;
}

void ScrollSprite::start(float speed) {
    if (speed == 0) {
        stop();
        return;
    }
    speed_ = speed;
    scheduleUpdate();
}

// The sign is the reverse of a speed's: a positive distance adds to x and moves right, a positive
// speed is subtracted and moves left.
void ScrollSprite::start(float duration, float distance) {
    for (engine::Sprite* copy : sprites_) copy->runAction(engine::Move::by(duration, {distance, 0}));
    auto* end = engine::Series::create({engine::Wait::create(duration), engine::Invoke::withTarget([](engine::Node* target) {
        // On the target, so that a clone's copy ends the clone's own move.
        if (auto* strip = dynamic_cast<ScrollSprite*>(target)) strip->callbackScroll();
    })});
    end->setTag(kScrollEndTag);
    runAction(end);
    unscheduleUpdate();
    scheduleUpdate();
}

// Ends both kinds of scrolling. The end action goes too, or it would later switch off an update
// scheduled by a new start.
void ScrollSprite::stop() {
    speed_ = 0;
    stopActionByTag(kScrollEndTag);
    for (engine::Sprite* copy : sprites_) copy->stopAllActions();
    unscheduleUpdate();
}

void ScrollSprite::callbackScroll() { unscheduleUpdate(); }

void ScrollSprite::setSprite(const std::string& path) {
    for (engine::Sprite* copy : sprites_) copy->setTexture(path);
}

void ScrollSprite::setSpritePosY(engine::Sprite* sprite) {
    // The anchor is at half height, so this puts the lower edge at y = 0.
    sprite->setPositionY(sprite->contentSize().height * 0.5f);
}

void ScrollSprite::update(float dt) {
    engine::Node::update(dt);
    // With speed 0 the move actions shift the copies and only the wrapping below is done here. The
    // step does not depend on dt.
    if (speed_ != 0) {
        for (engine::Sprite* copy : sprites_) copy->setPositionX(copy->positionX() - speed_);
    }
    if (sprites_.size() != 2) return;
    for (size_t i = 0; i < 2; ++i) {
        engine::Sprite* a = sprites_[i];
        engine::Sprite* b = sprites_[1 - i];
        const float wa = a->contentSize().width;
        // With copies 100 wide at -105 and -5, the first goes to -5 + 100 = 95, flush with the
        // right edge of the second.
        if (a->positionX() < -wa) {
            a->setPositionX(b->positionX() + b->contentSize().width);
        } else if (a->positionX() > wa) {
            a->setPositionX(b->positionX() - b->contentSize().width);
        }
    }
}

ScrollSprite* ScrollSprite::clone() const {
    ScrollSprite* copy = create(path_, speed_);
    if (!copy) return nullptr;
    copy->setPosition(position());
    for (int tag : {kScrollEndTag, kSubclassActionTag}) {
        if (engine::Action* action = actionByTag(tag)) {
            engine::Action* twin = action->clone();
            twin->setTag(tag);
            copy->runAction(twin);
        }
    }
    // A timed move leaves speed_ at 0, for which create() schedules no update, so the state is
    // matched by hand.
    if (updating_ && !copy->updating_) copy->scheduleUpdate();
    if (!updating_ && copy->updating_) copy->unscheduleUpdate();
    return copy;
}
