#pragma once

#include <functional>

#include "ui/CSPopup.h"

// The confirmation to stop the craft in progress (what went into it is not given back).
class MakeStopPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/equip/EquipMakeStopPopupLayer.csb";

    static MakeStopPopup* create() { return engine::createObject<MakeStopPopup>(); }
    bool init() override;
    MakeStopPopup() = default;

    // Opens with the callback that runs once the craft has been stopped.
    void open(std::function<void()> stopped);
    using CSPopup::open;
    void callbackButtonStop();
    void callbackButtonClose();
    // After the stop request: runs the callback on success, then closes.
    void callbackWait(bool stopped);

private:
    std::function<void()> stopped_;
};
