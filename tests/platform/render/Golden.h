#pragma once

#include <gtest/gtest.h>

#include <string>

namespace engine {
class Texture;
}

namespace render_test {

// Compares `image` with golden/<name>.png channel by channel: a pixel matches when no channel is
// off by more than `tolerance`, and the image matches when at most `strayPixels` pixels do not
// (an edge pixel may land on the other side after a change of compiler flags). With
// MIVY_UPDATE_GOLDEN=1 in the environment the golden is (re)written from `image` instead.
// A mismatching image is saved beside the build for a look.
::testing::AssertionResult matchesGolden(const engine::Texture& image, const std::string& name, int tolerance = 2,
                                         int strayPixels = 4);

}  // namespace render_test
