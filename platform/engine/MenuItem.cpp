#include "engine/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(Callback callback) { return createObject<MenuItem>(std::move(callback)); }

bool MenuItem::init() { return init(nullptr); }

bool MenuItem::init(Callback callback) {
    if (!Node::init()) return false;
    setAnchor(Vec2(0.5f, 0.5f));
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove the item (or the whole menu); keep it alive until it returns.
    Handle<MenuItem> keep(this);
    Callback callback = callback_;
    callback(this);
}

void MenuItem::select() { selected_ = true; }

void MenuItem::unselect() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

bool MenuItem::contains(const Vec2& world) const {
    Vec2 local = toNodeSpace(world);
    return Rect(0, 0, contentSize().width, contentSize().height).contains(local);
}

}  // namespace engine
