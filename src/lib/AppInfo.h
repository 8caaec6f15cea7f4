#pragma once

#include <string>

namespace qfn {

// The app's name and versions, from the Java helper; "" when it fails.
namespace AppInfo {

std::string getProductName();
// Names the app's cache files and is part of the User-Agent.
std::string getBuildVersion();
// Shown on the title screen.
std::string getDisplayVersion();

}  // namespace AppInfo
}  // namespace qfn
