#pragma once

namespace engine::ui {

class ScrollLayer;

// Hears a scroll layer move. Empty by default.
class ScrollLayerDelegate {
public:
    virtual ~ScrollLayerDelegate() = default;
    virtual void scrollViewDidScroll(ScrollLayer* view) {}
};

}  // namespace engine::ui
