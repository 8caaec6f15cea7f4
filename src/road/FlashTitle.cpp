#include "road/FlashTitle.h"

#include "engine/Director.h"
#include "lwf/Player.h"

FlashTitle* FlashTitle::create() { return engine::createObject<FlashTitle>(); }

bool FlashTitle::init() {
    if (!LWFNodeEx::init(kFile)) return false;
    setLwfScale(0.5f, 0.5f);
    const engine::Size visible = engine::Director::shared().visibleSize();
    setPosition({visible.width * 0.5f, visible.height * 0.5f});
    setCommandEvent(kStartEndEvent, [this](lwf::Movie*, lwf::Button*) { skip(); }, this);
    return true;
}

bool FlashTitle::skip() {
    if (done_) return false;
    // Set first: the callback may add buttons whose own movies raise events of their own.
    done_ = true;
    if (startEndCallback_) startEndCallback_();
    if (player()) player()->gotoAndPlayMovie(kRoot, kLoopLabel);
    return true;
}
