#pragma once

#include <functional>

#include "ui/CSPopup.h"

// The castle's cost check before a facility's level-up: the facility's name, the game money the
// next level costs and the money held. Short of money, the decision button and the texts of the
// investment give way to the shortage text and only closing is left. The decision sends the
// investment under a request cover.
class LandLvupCheckPopup : public CSPopup {
public:
    static constexpr const char* kLayoutFile = "csb/land/LandLvupCheckPopupLayer.csb";
    using Action = std::function<void()>;
    // The last level of a facility, which has no further investment.
    static constexpr int kLevelMax = 10;

    static LandLvupCheckPopup* create(Action closeAction) {
        return engine::createObject<LandLvupCheckPopup>(std::move(closeAction));
    }
    bool init(Action closeAction);
    using CSPopup::init;
    LandLvupCheckPopup() = default;

    // `done` runs after a successful investment, once the popup has closed.
    void open(int facility, Action done);
    using CSPopup::open;
    void callbackDecision();
    // The client is idle again: the popup closes; then the done action runs after a success, the
    // close action after a request given up (the screen stays as it was).
    void callbackWait(bool succeeded);
    void callbackClose();

    int getFacility() const { return facility_; }

private:
    int facility_ = 0;
    Action done_;
    Action closeAction_;
};
