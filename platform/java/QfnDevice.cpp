#include "java/QfnDevice.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>

#include "java/ClassNames.h"
#include "java/JavaThread.h"
#include "java/Recorder.h"
#include "java/Registry.h"

namespace java {
namespace {

struct DeviceState {
    std::mutex mutex;
    bool simulated = false;
    float level = 1.0f;
    QfnDevice::BatteryState state = QfnDevice::BatteryState::Full;
    std::atomic<bool> monitoring{false};
    std::string clipboard;
};

DeviceState& device() {
    static DeviceState d;
    return d;
}

bool readSystemBattery(float& level, QfnDevice::BatteryState& state) {
    std::ifstream capacity("/sys/class/power_supply/BAT0/capacity");
    int percent = -1;
    if (!(capacity >> percent) || percent < 0) return false;
    level = static_cast<float>(percent > 100 ? 100 : percent) / 100.0f;
    std::ifstream status("/sys/class/power_supply/BAT0/status");
    std::string s;
    status >> s;
    state = s == "Charging" ? QfnDevice::BatteryState::Charging
            : s == "Discharging" ? QfnDevice::BatteryState::Discharging
            : s == "Full" ? QfnDevice::BatteryState::Full
                          : QfnDevice::BatteryState::Unknown;
    return true;
}

void reportBattery(float level) {
    JavaThread::shared().post([level] {
        if (!device().monitoring) return;
        Registry::shared().callNative(classes::kQfnDevice, "onBatteryChangedNative", "(F)V", {Value(level)});
    });
}

}  // namespace

float QfnDevice::batteryLevel() {
    std::lock_guard<std::mutex> lock(device().mutex);
    if (device().simulated) return device().level;
    float level = 1.0f;
    BatteryState state = BatteryState::Full;
    readSystemBattery(level, state);
    return level;
}

QfnDevice::BatteryState QfnDevice::batteryState() {
    std::lock_guard<std::mutex> lock(device().mutex);
    if (device().simulated) return device().state;
    float level = 1.0f;
    BatteryState state = BatteryState::Full;
    readSystemBattery(level, state);
    return state;
}

void QfnDevice::simulateBatteryChange(float level, BatteryState state) {
    {
        std::lock_guard<std::mutex> lock(device().mutex);
        device().simulated = true;
        device().level = level;
        device().state = state;
    }
    if (device().monitoring) reportBattery(level);
}

bool QfnDevice::isMonitoringBattery() { return device().monitoring; }

int64_t QfnDevice::availableMemory() {
    std::ifstream in("/proc/meminfo");
    std::string key;
    int64_t kb = 0;
    std::string unit;
    while (in >> key >> kb >> unit) {
        if (key == "MemAvailable:") return kb * 1024;
    }
    return 0;
}

int64_t QfnDevice::usedMemory() {
    std::ifstream in("/proc/self/statm");
    int64_t size = 0;
    int64_t resident = 0;
    if (!(in >> size >> resident)) return 0;
    return resident * static_cast<int64_t>(::sysconf(_SC_PAGESIZE));
}

std::string QfnDevice::clipboard() {
    std::lock_guard<std::mutex> lock(device().mutex);
    return device().clipboard;
}

void QfnDevice::setClipboard(const std::string& text) {
    std::lock_guard<std::mutex> lock(device().mutex);
    device().clipboard = text;
}

void QfnDevice::registerMethods(Registry& r) {
    using namespace classes;
    r.addStatic(kQfnDevice, "registerBatteryMonitoring", "()V", [](const Arguments&) {
        device().monitoring = true;
        reportBattery(batteryLevel());  // the phone sends the current level on registration
        return Value();
    });
    r.addStatic(kQfnDevice, "unregisterBatteryMonitoring", "()V", [](const Arguments&) {
        device().monitoring = false;
        return Value();
    });
    r.addStatic(kQfnDevice, "getBatteryLevel", "()F", [](const Arguments&) { return Value(batteryLevel()); });
    r.addStatic(kQfnDevice, "getBatteryState", "()I",
                [](const Arguments&) { return Value(static_cast<int>(batteryState())); });
    r.addStatic(kQfnDevice, "getAvailableMemory", "()J", [](const Arguments&) { return Value(availableMemory()); });
    r.addStatic(kQfnDevice, "getUsedMemory", "()J", [](const Arguments&) { return Value(usedMemory()); });
    r.addStatic(kQfnDevice, "copyToClipBoard", "(Ljava/lang/String;)V", [](const Arguments& a) {
        setClipboard(a[0].asString());
        return Value();
    });
    r.addStatic(kQfnDevice, "getClipBoard", "()Ljava/lang/String;", [](const Arguments&) { return Value(clipboard()); });
}

}  // namespace java
