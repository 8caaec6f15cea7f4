/*
 * Compares a rendered texture with a stored PNG, or rewrites that PNG when the environment asks
 * for it. Checks run from cheap to costly: update mode, a missing golden, a different size, then
 * the pixels.
 */
#include "Golden.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/RefCounted.h"
#include "engine/Texture.h"

namespace render_test {

namespace {

std::string goldenPath(const std::string& name) { return std::string(MIVY_RENDER_GOLDEN_DIR) + "/" + name + ".png"; }

bool updating() {
    const char* flag = std::getenv("MIVY_UPDATE_GOLDEN");
    return flag && std::strcmp(flag, "1") == 0;
}

}  // namespace

::testing::AssertionResult matchesGolden(const engine::Texture& image, const std::string& name, int tolerance,
                                         int strayPixels) {
    const std::string path = goldenPath(name);
    // In this mode nothing is compared, so a test passes whatever it drew, as long as the file can
    // be written.
    if (updating()) {
        if (!image.savePng(path, true)) return ::testing::AssertionFailure() << "cannot write " << path;
        return ::testing::AssertionSuccess();
    }
    engine::Handle<engine::Texture> golden = engine::Texture::createFromPngFile(path);
    if (!golden) {
        return ::testing::AssertionFailure() << "no golden " << path << " (run with MIVY_UPDATE_GOLDEN=1 to make it)";
    }
    // Must come before the loop, which uses one index, made from the image's width, for both
    // buffers.
    if (golden->width() != image.width() || golden->height() != image.height()) {
        return ::testing::AssertionFailure() << name << ": size " << image.width() << "x" << image.height()
                                             << ", golden " << golden->width() << "x" << golden->height();
    }
    int mismatched = 0;
    int firstX = -1, firstY = -1;
    const auto& a = image.pixels();
    const auto& b = golden->pixels();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Four bytes a pixel, rows from the top: in an image 64 wide, x = 3 and y = 2 give (2
            // * 64 + 3) * 4 = 524.
            size_t i = (static_cast<size_t>(y) * image.width() + x) * 4;
            for (int k = 0; k < 4; ++k) {
                if (std::abs(int(a[i + k]) - int(b[i + k])) > tolerance) {
                    if (mismatched == 0) {
                        firstX = x;
                        firstY = y;
                    }
                    ++mismatched;
                    // Leaves the channel loop, so a pixel counts once even if all four channels
                    // are off.
                    break;
                }
            }
        }
    }
    if (mismatched <= strayPixels) return ::testing::AssertionSuccess();
    std::string actual = (std::filesystem::temp_directory_path() / ("render-" + name + "-actual.png")).string();
    image.savePng(actual, true);
    return ::testing::AssertionFailure() << name << ": " << mismatched << " pixels differ, the first at (" << firstX
                                         << ", " << firstY << "); this run's image is " << actual;
}

}  // namespace render_test
