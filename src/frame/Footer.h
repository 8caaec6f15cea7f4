#pragma once

#include <functional>
#include <map>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine
class LWFNodeEx;
class LockPanel;

// The bar of seven animated buttons along the bottom of the home screen and of the open home
// menu. The button of the current area plays its "active" animation; the footer only reports
// which button was released, and its owner decides where to go.
class Footer : public engine::Node {
public:
    enum Type {
        kTypeNone = 0,
        kTypeRoom = 1,
        kTypeCharacter = 2,
        kTypeEquipment = 3,
        kTypeHome = 4,
        kTypeLand = 5,
        kTypeSummons = 6,
        kTypeShop = 7,
    };

    static constexpr const char* kMovieFile = "flash/lwf/footer/footer.lwf";
    static constexpr int kButtonCount = 7;
    static constexpr float kButtonY = 30.0f;
    static constexpr float kPressedScale = 1.5f;
    // A press follows the finger in and out only once it has moved this far.
    static constexpr float kDragDistance = 2.0f;
    // The labels of the button's movie.
    static constexpr const char* kLabelWait = "wait";
    static constexpr const char* kLabelActive = "active";
    static constexpr const char* kLabelEnd = "end";

    // creation: null when the movie does not load
    static Footer* create();
    static Footer* create(Type type);
    bool initWithType(Type type);
    Footer() = default;

    // The highlight of the current area.
    void on(int type);
    void off(int type);
    // The button's touch rectangle in the footer's space.
    engine::Rect calculateBoundingBox(const LWFNodeEx* button) const;

    // touch, in the footer's space
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // state
    const std::map<int, LWFNodeEx*>& buttons() const { return buttons_; }
    LWFNodeEx* button(int type) const;
    LWFNodeEx* pressedButton() const { return pressed_; }
    bool isLandLocked() const { return landLocked_; }
    LockPanel* lockPanel() const { return lockPanel_; }

    // Set by the owner: called with the released button's type.
    std::function<void(Type)> _callback;

private:
    void releasePress(bool call, const engine::Vec2& point);

    std::map<int, LWFNodeEx*> buttons_;  // children, by type
    LWFNodeEx* pressed_ = nullptr;
    bool landLocked_ = false;
    LockPanel* lockPanel_ = nullptr;  // a child
    engine::Vec2 pressStart_;
};
