// Property lists: the user-defaults file and the sprite-frame atlases. What parses must write
// out as a list that parses again.
#include "engine/PropertyList.h"
#include "engine/ReleasePool.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/UserDefaults.h"
#include "support/FuzzEnvironment.h"

// Sends the same bytes down three roads: the bare parser with and without decodeData, the
// user-defaults file, and a sprite-frame atlas. The shared caches are emptied at the end, as they
// outlive the call.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& environment = fuzz::FuzzEnvironment::shared();
    const std::string xml = fuzz::textOf(data, size);
    for (bool decodeData : {false, true}) {
        engine::PropertyList::Options options;
        options.decodeData = decodeData;
        std::string error;
        engine::Value root = engine::PropertyList::parse(xml, &error, options);
        // Only the pass without decodeData is written out and parsed again. The second parse traps
        // on a null result alone; the contents of the two lists are not compared.
        if (!root.isNull() && !decodeData) {
            std::string again;
            if (engine::PropertyList::parse(engine::PropertyList::serialize(root), &again).isNull()) __builtin_trap();
        }
    }
    // As the user-defaults file.
    auto& defaults = engine::UserDefaults::shared();
    // The defaults are one shared object, so the path is set and then reloaded before the reads,
    // which would otherwise concern an earlier input.
    defaults.setFilePath(environment.write("UserDefault.xml", data, size));
    defaults.reload();
    // Each key is read as every type here, so a value stored as one kind is also asked for as the
    // others.
    for (const char* key : {"key", "volume", "uuid"}) {
        (void)defaults.stringFor(key);
        (void)defaults.intFor(key);
        (void)defaults.int64For(key);
        (void)defaults.boolFor(key);
        (void)defaults.floatFor(key);
        (void)defaults.doubleFor(key);
    }
    // As an atlas.
    environment.write("atlas.plist", data, size);
    engine::SpriteFrameCache::shared().addFramesFromFile("atlas.plist");
    engine::SpriteFrameCache::shared().removeAll();
    engine::TextureCache::shared().removeAll();
    engine::ReleasePool::shared().drain();
    return 0;
}
