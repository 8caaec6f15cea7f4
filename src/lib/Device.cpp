/*
 * Forwards device questions to static Java methods and keeps one piece of state, the last battery
 * level, in a file-local variable that getBatteryLevel reads without calling Java. The system
 * release comes from the settings instead, and only its leading digits count.
 */
#include "lib/Device.h"

#include "engine/Settings.h"
#include "java/Calls.h"
#include "java/ClassNames.h"
#include "lib/NativeEntryPoints.h"

namespace qfn::Device {

namespace {

constexpr float kNoLevel = -1.0f;
// The property's own size limit on the phone.
constexpr size_t kMaxReleaseLength = 128;

float batteryLevel = kNoLevel;

}  // namespace

void setBatteryMonitoringEnabled(bool enabled) {
    if (enabled) {
        // The native entry points go in first, so they are in place before the Java side starts to
        // report.
        NativeEntryPoints::install();
        java::callStaticVoid(java::classes::kQfnDevice, "registerBatteryMonitoring", "()V");
    } else {
        java::callStaticVoid(java::classes::kQfnDevice, "unregisterBatteryMonitoring", "()V");
        batteryLevel = kNoLevel;
    }
}

float getBatteryLevel() {
    return batteryLevel;
}

void setBatteryLevel(float level) {
    batteryLevel = level;
}

int64_t getAvailableMemory() {
    return java::callStaticLong(java::classes::kQfnDevice, "getAvailableMemory", "()J");
}

int64_t getUsedMemory() {
    return java::callStaticLong(java::classes::kQfnDevice, "getUsedMemory", "()J");
}

bool copyToClipBoard(const std::string& text) {
    return java::callStaticVoid(java::classes::kQfnDevice, "copyToClipBoard", "(Ljava/lang/String;)V",
                                {java::Value(text)});
}

int majorVersionOf(const std::string& release) {
    const std::string text = release.substr(0, kMaxReleaseLength);
    int major = 0;
    size_t digits = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        // Checked before each further digit, which keeps the multiplication far from overflow:
        // 100000 may still take one more digit, so the largest result is 1000009.
        if (major > 100000) return 0;  // no release is that large: not a version
        major = major * 10 + (c - '0');
        ++digits;
    }
    return digits > 0 ? major : 0;
}

int getSystemMajorVersion() {
    return majorVersionOf(engine::Settings::shared().string("device.systemRelease"));
}

}  // namespace qfn::Device
