#pragma once

#include <vector>

#include "engine/Scene.h"
#include "engine/TouchListener.h"

namespace engine {

class Event;
class MenuItem;
class Touch;

// A layer of items that answers touches. It covers the visible area and its origin sits at the
// area's centre, so that items placed at (0, 0) are centred. A touch that lands on an enabled,
// visible item is taken (and swallowed): the item under the finger is selected as it moves, and
// the one under it when it lifts is activated.
class Menu : public Layer {
public:
    // creation
    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool init() override;
    bool init(const std::vector<MenuItem*>& items);
    Menu() = default;
    ~Menu() override;

    // items (any children; only MenuItems answer touches)
    void addItem(MenuItem* item);
    // Stacks the items top to bottom, centred on the menu's origin, `padding` points apart.
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

    // state
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // The item under the finger, or null.
    MenuItem* selectedItem() const { return selectedItem_; }
    TouchListener* touchListener() const { return listener_.get(); }

    void removeChild(Node* child, bool cleanup = true) override;
    void onExit() override;

private:
    bool touchBegan(Touch* touch, Event* event);
    void touchMoved(Touch* touch, Event* event);
    void touchEnded(Touch* touch, Event* event);
    void touchCancelled(Touch* touch, Event* event);
    MenuItem* itemAt(const Vec2& world) const;

    bool enabled_ = true;
    bool tracking_ = false;
    MenuItem* selectedItem_ = nullptr;  // a child
    Handle<TouchListener> listener_;
};

}  // namespace engine
