#pragma once

#include <functional>

#include "ui/CSPopup.h"

// The castle's popup after a level-up: the facility's name, its new level and the texts of that
// level's look and effect. Closing it runs the action given when it opened.
class LandLvupPopup : public CSPopup {
public:
    static constexpr const char* kLayoutFile = "csb/land/LandLvupPopupLayer.csb";
    using Action = std::function<void()>;

    static LandLvupPopup* create() { return engine::createObject<LandLvupPopup>(); }
    bool init() override;
    using CSPopup::init;
    LandLvupPopup() = default;

    void open(int facility, Action closeAction);
    using CSPopup::open;
    void callbackClose();

private:
    Action closeAction_;
};
