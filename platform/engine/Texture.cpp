/*
 * Creates RGBA images from a fill colour, raw pixels or PNG data, and writes them back as PNG. The
 * creators end in createFromPixels, which admits a buffer only if it is exactly width x height x 4
 * bytes; the pixel access below indexes on that basis. PNG input first passes decodePng, which
 * works on plain buffers and applies the tighter image budget before allocating pixels.
 */
#include "engine/Texture.h"

#include <png.h>

#include <algorithm>
#include <cstring>

#include "engine/FileSystem.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Textures the program makes itself (canvases, the frame) may be larger than an image read from
// a file, but not without end.
constexpr int kMaxSide = 8192;

// Requiring positive sides here also keeps the casts to size_t below from turning a negative side
// into a huge one.
bool validSize(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

uint32_t hashText(const std::string& text) {
    uint32_t h = 2166136261u;  // FNV-1a
    // Read as unsigned char so that bytes above 127, as in UTF-8 names, hash alike whether or not
    // plain char is signed.
    for (unsigned char ch : text) {
        h ^= ch;
        h *= 16777619u;
    }
    return h;
}

}  // namespace

Texture* Texture::createBlank(int width, int height, Color4 fill) {
    if (!validSize(width, height)) return nullptr;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = fill.a;
    }
    return createFromPixels(width, height, std::move(pixels));
}

// Null for a bad size or a buffer of the wrong length; a 2x2 image needs exactly 16 bytes.
Texture* Texture::createFromPixels(int width, int height, std::vector<uint8_t> rgba) {
    if (!validSize(width, height) || rgba.size() != static_cast<size_t>(width) * height * 4) return nullptr;
    auto* texture = new (std::nothrow) Texture();
    if (!texture) return nullptr;
    texture->width_ = width;
    texture->height_ = height;
    texture->pixels_ = std::move(rgba);
    texture->autorelease();
    return texture;
}

Texture* Texture::createFromPngFile(const std::string& path, std::string* problem) {
    std::string why;
    Texture* texture = nullptr;
    // Through the file system, which reads regular files only: a stream over a folder throws
    // from its first read.
    std::vector<uint8_t> bytes;
    if (!FileSystem::shared().readBytes(path, bytes)) {
        why = "cannot be read";
    } else {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        if (decodePng(bytes, width, height, rgba, &why)) texture = createFromPixels(width, height, std::move(rgba));
    }
    if (!texture) {
        if (problem) *problem = why;
        else logf(LogLevel::Error, "texture", "{}: {}", path, why);
        return nullptr;
    }
    texture->setPath(path);
    return texture;
}

bool Texture::decodePng(const std::vector<uint8_t>& bytes, int& width, int& height, std::vector<uint8_t>& rgba,
                        std::string* problem) {
    // Returns false so that each refusal can set its reason and leave in one statement.
    auto refuse = [problem](std::string why) {
        if (problem) *problem = std::move(why);
        return false;
    };
    // The length is tested first because the signature check reads 8 bytes.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return refuse("not a PNG image");
    png_image image;
    // libpng's simplified interface expects a zeroed structure with the version set before the
    // first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        png_image_free(&image);
        return refuse("not a readable PNG image");
    }
    // The declared size, before a byte of pixels: a small file may claim 8192 x 8192.
    const uint64_t pixelCount = static_cast<uint64_t>(image.width) * image.height;
    // Both limits are needed: 4096x4096 passes the side limit but has 16777216 pixels, four times
    // the total allowed. From a successful begin until the read finishes, libpng holds memory for
    // the image, so an early exit has to free it.
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(kMaxImageSide) ||
        image.height > static_cast<png_uint_32>(kMaxImageSide) || pixelCount > static_cast<uint64_t>(kMaxImagePixels)) {
        png_image_free(&image);
        return refuse(fmt::format("{} x {} pixels, beyond the image budget of {} a side and {} in all", image.width,
                                  image.height, kMaxImageSide, kMaxImagePixels));
    }
    // 8-bit sRGB RGBA with straight alpha, whatever the file's colour type and depth.
    image.format = PNG_FORMAT_RGBA;
    // PNG_IMAGE_SIZE depends on the format, so the format must be set before this line.
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return refuse("broken PNG image data");
    }
    // The outputs are written only now, so a refused image leaves the caller's values alone.
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    rgba = std::move(pixels);
    return true;
}

// Nothing is logged on failure; the caller sees only null.
Texture* Texture::createFromPngData(const std::vector<uint8_t>& bytes) {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    if (!decodePng(bytes, width, height, rgba)) return nullptr;
    return createFromPixels(width, height, std::move(rgba));
}

Texture* Texture::createPlaceholder(const std::string& path, int width, int height) {
    if (width <= 0) width = kPlaceholderSide;
    if (height <= 0) height = kPlaceholderSide;
    // The nominal size comes from a layout file: it gets no more pixels than an image would.
    width = std::min(width, kMaxImageSide);
    // Width is settled first and height takes what the pixel budget leaves: a request for
    // 4096x4096 becomes 4096x1024. The width is at least 1 here, so the division is valid.
    height = std::min({height, kMaxImageSide, kMaxImagePixels / width});
    // A mid-bright colour from the path, so neighbouring missing images differ and white or
    // black text stays readable on them.
    uint32_t h = hashText(path);
    // Each channel takes seven bits of the hash and lands between 64 and 191; the border at half
    // of that lies between 32 and 95, always darker than the fill.
    Color4 fill{static_cast<uint8_t>(64 + (h & 0x7f)), static_cast<uint8_t>(64 + ((h >> 8) & 0x7f)),
                static_cast<uint8_t>(64 + ((h >> 16) & 0x7f)), 255};
    Color4 border{static_cast<uint8_t>(fill.r / 2), static_cast<uint8_t>(fill.g / 2),
                  static_cast<uint8_t>(fill.b / 2), 255};
    Texture* texture = createBlank(width, height, fill);
    if (!texture) return nullptr;
    // A 64x64 box gets a border of 2 pixels; below 64 on the shorter side it stays at 1.
    int thickness = std::max(1, std::min(width, height) / 32);
    // Does no range check, so the loops below must keep to the image.
    auto set = [&](int x, int y, Color4 c) {
        uint8_t* p = &texture->pixels_[(static_cast<size_t>(y) * width + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool edge = x < thickness || y < thickness || x >= width - thickness || y >= height - thickness;
            if (edge) set(x, y, border);
        }
    }
    // A diagonal from corner to corner marks the box as a stand-in even when it is tiny.
    int steps = std::max(width, height);
    for (int i = 0; i < steps; ++i) {
        // Runs from 0 to width - 1 exactly. The divisor is kept at 1 or more for a 1x1 image,
        // where steps - 1 is 0.
        int x = static_cast<int>(static_cast<long>(i) * (width - 1) / std::max(1, steps - 1));
        int y = static_cast<int>(static_cast<long>(i) * (height - 1) / std::max(1, steps - 1));
        set(x, y, border);
    }
    texture->path_ = path;
    texture->placeholder_ = true;
    return texture;
}

Color4 Texture::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture::setPixel(int x, int y, Color4 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

void Texture::flipRows() {
    size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> scratch(row);
    // Rows are swapped from both ends inward; the middle row of an odd height stays put, and a
    // second call restores the image.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = &pixels_[top * row];
        uint8_t* b = &pixels_[bottom * row];
        std::memcpy(scratch.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, scratch.data(), row);
    }
}

// An empty result means failure, which savePng relies on.
std::vector<uint8_t> Texture::encodePng(bool withAlpha) const {
    if (width_ <= 0 || height_ <= 0) return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;

    const uint8_t* source = pixels_.data();
    std::vector<uint8_t> rgb;
    if (!withAlpha) {
        rgb.resize(static_cast<size_t>(width_) * height_ * 3);
        // Alpha is dropped, not blended, so a fully transparent pixel shows whatever colour it
        // stores.
        for (size_t i = 0, j = 0; i < pixels_.size(); i += 4, j += 3) {
            rgb[j] = pixels_[i];
            rgb[j + 1] = pixels_[i + 1];
            rgb[j + 2] = pixels_[i + 2];
        }
        source = rgb.data();
    }
    png_alloc_size_t size = 0;
    // The first call only works out the size of the encoded file; the second writes into a buffer
    // of that size. Row stride 0 means rows packed without padding, as they are here.
    if (!png_image_write_get_memory_size(image, size, 0, source, 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, source, 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    // The write call sets size to the bytes actually written, so the buffer is cut to that.
    out.resize(size);
    return out;
}

bool Texture::savePng(const std::string& path, bool withAlpha) const {
    std::vector<uint8_t> bytes = encodePng(withAlpha);
    // Leaves before the file is touched if encoding failed.
    if (bytes.empty()) return false;
    if (!FileSystem::shared().writeBytes(path, bytes)) {
        logf(LogLevel::Error, "texture", "{}: could not write the PNG image", path);
        return false;
    }
    return true;
}

}  // namespace engine
