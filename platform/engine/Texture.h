#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/RefCounted.h"

namespace engine {

// An RGBA8 image (straight alpha, row 0 at the top) that sprites draw from. Sizes are pixels;
// nodes divide by the content scale factor to get points.
class Texture : public RefCounted {
public:
    // The side of a placeholder when no nominal size is known.
    static constexpr int kPlaceholderSide = 64;
    // The budget of one image read from a file (and of a placeholder standing in for one): at
    // most 4096 pixels a side and 2048 x 2048 pixels in all (16 MB), the game's largest atlas.
    // A PNG's declared size is checked against it before any pixel memory is taken.
    static constexpr int kMaxImageSide = 4096;
    static constexpr int kMaxImagePixels = 2048 * 2048;

    // creation
    static Texture* createBlank(int width, int height, Color4 fill = {0, 0, 0, 0});
    static Texture* createFromPixels(int width, int height, std::vector<uint8_t> rgba);
    // Decodes a PNG file; null when the file is missing, not a PNG or over the image budget.
    // Without `problem` the failure is logged; with it, it is said there for the caller to
    // report.
    static Texture* createFromPngFile(const std::string& path, std::string* problem = nullptr);
    static Texture* createFromPngData(const std::vector<uint8_t>& bytes);
    // The stand-in for a missing image: a box of the nominal size, tinted from a hash of the
    // path and carrying the file name, so a screen without its art is still legible.
    // A size of 0 takes kPlaceholderSide; a nominal size over the image budget is cut to it.
    static Texture* createPlaceholder(const std::string& path, int width, int height);
    // Decodes PNG bytes to RGBA8 without making a texture (safe on worker threads); false for
    // anything that is not a whole PNG within the image budget, with the reason in `problem`.
    static bool decodePng(const std::vector<uint8_t>& bytes, int& width, int& height, std::vector<uint8_t>& rgba,
                          std::string* problem = nullptr);

    // state
    int width() const { return width_; }
    int height() const { return height_; }
    Size pixelSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& pixels() { return pixels_; }
    // Out-of-range reads give transparent black; out-of-range writes are ignored.
    Color4 pixelAt(int x, int y) const;
    void setPixel(int x, int y, Color4 color);
    // Turns the image upside down in place (offscreen canvases keep their rows bottom-up).
    void flipRows();
    const std::string& path() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }
    bool isPlaceholder() const { return placeholder_; }
    void setLinearFilter(bool linear) { linear_ = linear; }
    bool linearFilter() const { return linear_; }

    // Without alpha the file is RGB. Relative paths land in the writable folder; the file is
    // written to a temporary name and renamed.
    bool savePng(const std::string& path, bool withAlpha = true) const;
    std::vector<uint8_t> encodePng(bool withAlpha = true) const;

private:
    friend class TextureFactory;
    Texture() = default;

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    std::string path_;
    bool placeholder_ = false;
    bool linear_ = true;
};

}  // namespace engine
