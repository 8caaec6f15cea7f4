/*
 * Loads the prompt's movie at half scale and centres it across the screen, 23 percent of the
 * visible height up.
 */
#include "road/FlashTouchStart.h"

#include "engine/Director.h"

FlashTouchStart* FlashTouchStart::create() { return engine::createObject<FlashTouchStart>(); }

bool FlashTouchStart::init() {
    if (!LWFNodeEx::init(kFile)) return false;
    setLwfScale(0.5f, 0.5f);
    const engine::Size visible = engine::Director::shared().visibleSize();
    setPosition({visible.width * 0.5f, visible.height * 0.23f});
    return true;
}
