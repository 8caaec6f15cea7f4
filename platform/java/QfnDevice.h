#pragma once

#include <cstdint>
#include <string>

namespace java {

class Registry;

// Device facts: battery (reported through the native battery entry point while monitoring is
// on), memory figures of this machine and process, and a clipboard kept in the process.
class QfnDevice {
public:
    enum class BatteryState { Unknown = 0, Charging = 1, Discharging = 2, Full = 3 };

    static void registerMethods(Registry& registry);

    // The machine's battery (1.0 and Full when it has none), unless a test set one.
    static float batteryLevel();
    static BatteryState batteryState();
    // Stands in for the phone's battery broadcast: stores the level and, while monitoring is on,
    // reports it through onBatteryChangedNative from the Java thread.
    static void simulateBatteryChange(float level, BatteryState state);
    static bool isMonitoringBattery();

    static int64_t availableMemory();
    static int64_t usedMemory();

    static std::string clipboard();
    static void setClipboard(const std::string& text);
};

}  // namespace java
