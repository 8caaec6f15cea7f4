#pragma once

#include <functional>

#include "ui/CSPopup.h"

// The castle's popup after a castle level opened a facility: the facility's name and its effect.
// Closing it runs the action given at creation.
class LandOpenPopup : public CSPopup {
public:
    static constexpr const char* kLayoutFile = "csb/land/LandOpenPopupLayer.csb";
    using Action = std::function<void()>;

    static LandOpenPopup* create(Action closeAction) { return engine::createObject<LandOpenPopup>(std::move(closeAction)); }
    bool init(Action closeAction);
    using CSPopup::init;
    LandOpenPopup() = default;

    void open(int facility);
    using CSPopup::open;
    void callbackClose();

    int getFacility() const { return facility_; }

private:
    int facility_ = 0;
    Action closeAction_;
};
