// PNG images, decoded as the texture cache decodes them.
#include "engine/ReleasePool.h"
#include "engine/Texture.h"
#include "support/FuzzEnvironment.h"

// Decodes the input and, on success, checks that the size reported and the pixel buffer agree; a
// refused image is a normal result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEnvironment::shared();
    const std::vector<uint8_t> bytes(data, data + size);
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::string problem;
    if (engine::Texture::decodePng(bytes, width, height, rgba, &problem)) {
        // The width is widened before multiplying, as 65536 by 65536 would overflow an int. At
        // four bytes a pixel, a 2 by 3 image must fill exactly 24 bytes.
        if (static_cast<int64_t>(width) * height > engine::Texture::kMaxImagePixels ||
            rgba.size() != static_cast<size_t>(width) * height * 4) {
            __builtin_trap();
        }
    }
    engine::ReleasePool::shared().drain();
    return 0;
}
