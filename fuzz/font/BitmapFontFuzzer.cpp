// Bitmap font descriptions (".fnt"), their pages loaded from the folder.
#include "engine/BitmapFont.h"
#include "engine/ReleasePool.h"
#include "engine/TextureCache.h"
#include "support/FuzzEnvironment.h"

// Parses the input as a font description, with the environment's folder given for its pages.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& environment = fuzz::FuzzEnvironment::shared();
    std::string error;
    engine::Handle<engine::BitmapFont> font(engine::BitmapFont::parse(fuzz::textOf(data, size), environment.folder(),
                                                                      &error));
    // The font is let go before the cache and the pool are emptied, so this handle keeps nothing
    // alive into the next input.
    font.reset();
    engine::TextureCache::shared().removeAll();
    engine::ReleasePool::shared().drain();
    return 0;
}
