#pragma once

#include <ctime>

#include "ui/CSLoaderEx.h"

namespace engine {
namespace ui {
class BitmapText;
}
}  // namespace engine

// The strip beside the header with the wall clock and the battery: the time every second, the
// battery's bars every two seconds, red and blinking when it is nearly empty. It asks the Java side
// to report the battery when no level has come yet, and shows the layout's bars until one has.
class HeaderDeviceInfo : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/basic/00001_header_device_info.csb";
    static constexpr float kTimeInterval = 1.0f;
    static constexpr float kBatteryInterval = 2.0f;
    static constexpr int kBlinkActionTag = 0x42a7;

    // creation: null when the layout does not load
    static HeaderDeviceInfo* create();
    bool init() override;
    HeaderDeviceInfo() = default;

    // Beside the header (the default), or in the top-right corner (the battle screen).
    void setPositionForDefault();
    void setPositionForBattle();

    // scheduled while on screen
    void updateTime(float dt);
    void updateBattery(float dt);
    // 1 (nearly empty) to 4 (three bars); 0 before the first reading.
    int batteryState() const { return batteryState_; }

    void onEnter() override;
    void onExit() override;

private:
    engine::Size rootSize() const;

    time_t lastTime_ = 0;
    engine::ui::BitmapText* timeText_ = nullptr;  // a descendant
    engine::Node* battery_ = nullptr;              // a descendant
    int batteryState_ = 0;
};
