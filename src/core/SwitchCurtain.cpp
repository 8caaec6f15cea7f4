/*
 * Draws the screen switch's animation with plain nodes. init builds either two half-width panels,
 * laid out open, or one text mark, and playLabel then moves whichever was built. The kind set in
 * init decides which pointers are filled, so each branch touches only its own nodes.
 */
#include "core/SwitchCurtain.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Move.h"
#include "engine/Scene.h"
#include "engine/Jump.h"
#include "engine/Series.h"
#include "engine/Wait.h"
#include "engine/LoopForever.h"

namespace {
constexpr int kCurtainTag = 1;
const engine::Color4 kCurtainColor{150, 24, 40, 255};
}  // namespace

SwitchCurtain* SwitchCurtain::create(Kind kind) { return engine::createObject<SwitchCurtain>(kind); }

bool SwitchCurtain::init(Kind kind) {
    if (!Node::init()) return false;
    kind_ = kind;
    engine::Size size = engine::Director::shared().visibleSize();
    setContentSize(size);
    setAnchor({0.5f, 0.5f});
    setCascadeOpacity(true);
    if (kind == Kind::Curtain) {
        left_ = engine::ColorLayer::create(kCurtainColor, size.width * 0.5f, size.height);
        right_ = engine::ColorLayer::create(kCurtainColor, size.width * 0.5f, size.height);
        if (!left_ || !right_) return false;
        left_->setName("curtain_left");
        right_->setName("curtain_right");
        addChild(left_, 0, kCurtainTag);
        addChild(right_, 0, kCurtainTag);
        layOutCurtain(false);
    } else {
        mark_ = engine::Label::createSystem("Now Loading...", "", 20);
        if (!mark_) return false;
        mark_->setName("loading_mark");
        mark_->setAnchor({1.0f, 0.0f});
        mark_->setPosition(size.width - 16, 12);
        addChild(mark_);
    }
    return true;
}

// Closed, the panels meet in the middle; open, each lies just outside its side. For a width of 568
// the left one is at 0 or -284 and the right one at 284 or 568.
void SwitchCurtain::layOutCurtain(bool closed) {
    engine::Size size = contentSize();
    left_->setPosition(closed ? 0 : -size.width * 0.5f, 0);
    right_->setPosition(closed ? size.width * 0.5f : size.width, 0);
}

void SwitchCurtain::playLabel(const std::string& label) {
    label_ = label;
    engine::Size size = contentSize();
    if (kind_ == Kind::Curtain) {
        bool closing = label == "start";
        if (!closing && label != "end") return;
        // The panels are first put at the opposite end, so a run covers the full way even when the
        // one before was cut short.
        layOutCurtain(!closing);
        left_->stopAllActions();
        right_->stopAllActions();
        left_->runAction(engine::Move::to(kDuration, {closing ? 0 : -size.width * 0.5f, 0}));
        right_->runAction(engine::Move::to(kDuration, {closing ? size.width * 0.5f : size.width, 0}));
        return;
    }
    // Any label ends the hop; only "jump" starts it again, 0.5 s in place and 0.3 s of rest.
    mark_->stopAllActions();
    if (label == "jump") {
        mark_->runAction(engine::LoopForever::create(engine::Series::create(
            {engine::Jump::by(0.5f, {0, 0}, 10, 1), engine::Wait::create(0.3f)})));
    }
}
