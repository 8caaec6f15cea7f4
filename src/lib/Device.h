#pragma once

#include <cstdint>
#include <string>

namespace qfn {

// Facts of the device, from the Java helper.
namespace Device {

// On: the Java side reports battery changes; off: it stops and the level is forgotten.
void setBatteryMonitoringEnabled(bool enabled);
// The last level reported (0 to 1), or -1.0 before any report.
float getBatteryLevel();
// Stores a reported level (main thread; the Java thread's report is posted here).
void setBatteryLevel(float level);

// Bytes; 0 when the Java side cannot tell.
int64_t getAvailableMemory();
int64_t getUsedMemory();
// False when the Java method is missing.
bool copyToClipBoard(const std::string& text);

// The major number of the system release ("4.4.2" gives 4, "10" gives 10); 0 when the release
// is unknown or does not start with a number. The release is the setting "device.systemRelease".
int getSystemMajorVersion();
int majorVersionOf(const std::string& release);

}  // namespace Device
}  // namespace qfn
