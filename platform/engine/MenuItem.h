#pragma once

#include <functional>

#include "engine/Node.h"

namespace engine {

// One choice of a menu. The menu selects it while a finger is on it and activates it when the
// finger lifts over it; a disabled item is never selected or activated.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    // creation
    static MenuItem* create(Callback callback = nullptr);
    bool init() override;
    bool init(Callback callback);
    MenuItem() = default;

    // callbacks
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Runs the callback of an enabled item.
    virtual void activate();

    // state
    virtual void select();
    virtual void unselect();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Whether `world` (a touch's location) falls on the item.
    bool contains(const Vec2& world) const;

protected:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace engine
