// Movie files: the document, then a second of playing, drawing and a press on its stage.
#include "engine/DrawList.h"
#include "engine/ReleasePool.h"
#include "engine/TextureCache.h"
#include "lwf/Document.h"
#include "lwf/Player.h"
#include "support/FuzzEnvironment.h"

// Parses the input and, if a document comes of it, takes one player through its ticks, a draw and
// a touch, then empties the shared pool and texture cache for the next input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEnvironment::shared();
    std::shared_ptr<const lwf::Document> document = lwf::Document::parse(fuzz::textOf(data, size), "input.lwf");
    if (document) {
        lwf::Player player(document);
        player.setSoundHandler([](const std::string&, lwf::Movie*) {});
        // Empty handlers are added before the first tick, so that events fired while playing have
        // one to call.
        for (const std::string& event : player.eventNames()) player.addEventHandler(event, [](lwf::Movie*, lwf::Button*) {});
        for (int frame = 0; frame < 30; ++frame) player.tick();
        engine::DrawList list;
        player.draw(list, engine::Affine(), engine::Color4F(1, 1, 1, 1), 0);
        // Half the width and height is the middle: a stage of 320 by 480 is pressed at (160, 240).
        player.pressAt({player.stageWidth() / 2, player.stageHeight() / 2});
        player.releaseAt({player.stageWidth() / 2, player.stageHeight() / 2});
    }
    engine::ReleasePool::shared().drain();
    engine::TextureCache::shared().removeAll();
    return 0;
}
