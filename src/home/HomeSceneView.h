#pragma once

#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "ui/CSLoaderEx.h"

class HomeCampaignBalloon;

// What the five home views share: one layout file whose buttons all report to one callback
// (the home screen routes them by tag), balloons pinned to buttons and lock panels over the
// buttons of features the player's level has not opened yet.
class HomeSceneView : public CSLoaderEx {
public:
    using ButtonCallback = std::function<void(engine::Node* button)>;

    // The balloon's place beside its button, in the button's parent space: a fifth of the
    // button's width to the left of it and a tenth of its height above it.
    static constexpr float kBalloonOffsetX = -0.2f;
    static constexpr float kBalloonOffsetY = 0.1f;

    // The balloon on the named button, or null.
    HomeCampaignBalloon* balloonOn(const std::string& button) const;
    // The lock panel over the named button, or null.
    engine::Node* lockPanelOn(const std::string& button) const;

protected:
    // The views' create: allocate, construct, initialize; autoreleased, or null on failure.
    template <class T, class... Args>
    static T* createView(Args&&... args) {
        T* view = new (std::nothrow) T();
        if (view && view->initialize(std::forward<Args>(args)...)) {
            view->autorelease();
            return view;
        }
        delete view;
        return nullptr;
    }
    // Loads the layout and binds the buttons; false when the layout does not load.
    bool initLayout(const std::string& file, const std::vector<std::string>& buttons, ButtonCallback callback);
    // A pulsing balloon with the message beside the named button.
    void showBalloon(const std::string& button, const std::string& message);
    // Disables the named button under a lock panel naming `unlockLevel` when the player's level
    // is below it.
    void lockBelow(const std::string& button, int unlockLevel);
    static int playerLevel();
};
