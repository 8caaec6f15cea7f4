/*
 * Runs a banner movie and a text label as a pair: the movie's "letter_in" and "letter_out"
 * commands fade the label, and "start_end" is passed on to the owner. The label is the band's
 * sibling and not its child, so adding, moving and removing the band each have to deal with both
 * nodes.
 */
#include "quest/FlashStoryObi.h"

#include "engine/Fade.h"
#include "engine/Sprite.h"
#include "ui/LabelEx.h"

namespace {
// The letters of the caption that turn red, counted from 0.
constexpr int kRedLetters[] = {0, 2, 3, 4};
}  // namespace

FlashStoryObi* FlashStoryObi::create(const std::string& text, CommandCallback onStartEnd) {
    return engine::createObject<FlashStoryObi>(text, std::move(onStartEnd));
}

bool FlashStoryObi::init(const std::string& text, CommandCallback onStartEnd) {
    if (!LWFNodeEx::init(kFile)) return false;
    setLwfScale(0.5f, 0.5f);
    caption_ = engine::Handle<LabelEx>(LabelEx::create(text, 1));
    if (!caption_) return false;
    caption_->setTextColor({255, 255, 255, 255});
    // Starts invisible, so the text does not show until "letter_in" fades it up to 255.
    caption_->setOpacity(0);
    // A short caption (a message of an unknown type has none) reds only the letters it has.
    for (int index : kRedLetters) {
        if (index >= caption_->letterCount()) continue;
        if (engine::Sprite* letter = caption_->letter(index)) letter->setColor(kRedColor);
    }
    setCommandEvent("start_end", std::move(onStartEnd));
    // The two fade handlers hold a plain pointer and rely on caption_ to keep the label alive
    // while the band exists.
    LabelEx* label = caption_.get();
    setCommandEvent("letter_in", [label](lwf::Movie*, lwf::Button*) { label->runAction(engine::Fade::to(kFadeSeconds, 255)); });
    setCommandEvent("letter_out", [label](lwf::Movie*, lwf::Button*) { label->runAction(engine::Fade::to(kFadeSeconds, 0)); });
    return true;
}

void FlashStoryObi::addParent(engine::Node* parent) {
    if (!parent) return;
    parent->addChild(this);
    parent->addChild(caption_.get(), localZ() + 1);
}

void FlashStoryObi::setPosition(const engine::Vec2& position) {
    LWFNodeEx::setPosition(position);
    // Before init has made the caption there is only the band to move.
    if (caption_) caption_->setPosition(position);
}

void FlashStoryObi::gotoAndPlayEnd() { player()->gotoAndPlayMovie(kRoot, "end"); }

void FlashStoryObi::removeFromParentWithCaption() {
    // The band goes last: its parent may hold the last reference to it, and caption_ is one of its
    // members.
    if (caption_ && caption_->parent()) caption_->removeFromParent();
    removeFromParent();
}
