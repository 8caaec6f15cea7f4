#pragma once

#include <filesystem>
#include <string>

#include "UiFixture.h"

namespace uitest {

// The authored layout files beside the tests.
inline std::string fixture(const std::string& name) {
    return (std::filesystem::path(MIVY_SOURCE_DIR) / "tests/ui/fixtures" / name).string();
}

}  // namespace uitest
