// Effect files: the file, then its frames played and drawn.
#include <cstdlib>

#include "engine/DrawList.h"
#include "support/FuzzEnvironment.h"
#include "vfx/Effect.h"
#include "vfx/Kit.h"

namespace {

// Plays each input through one effect kit that is started once and kept. The bytes go into gInput,
// the kit's file callback returns a copy of them, and the effect made is stepped, then drawn once.
std::vector<uint8_t> gInput;

vfx::Kit& startedKit() {
    vfx::Kit& kit = vfx::Kit::shared();
    // The callbacks are set only at the first start and read gInput when called, so it must be
    // filled before createEffect.
    if (!kit.isStarted()) {
        vfx::ResourceCallbacks callbacks;
        callbacks.allocate = [](size_t size, size_t) { return std::malloc(size); };
        callbacks.deallocate = [](void* block) { std::free(block); };
        callbacks.effectFile = [](const std::string&) { return gInput; };
        callbacks.modelFile = [](const std::string&) { return std::vector<uint8_t>(); };
        callbacks.texture = [](const std::string&, bool) -> engine::Texture* { return nullptr; };
        kit.setResourceCallbacks(callbacks);
        kit.start(4, 0);
        kit.setSceneSize(568, 320);
    }
    return kit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEnvironment::shared();
    gInput.assign(data, data + size);
    std::unique_ptr<vfx::Effect> effect = startedKit().createEffect(vfx::CreateParams{"input"});
    if (effect) {
        // At most 60 steps of 2.5, 150 in all, so an effect that never expires still ends.
        for (int step = 0; step < 60 && !effect->isExpired(); ++step) effect->update(2.5f);
        engine::DrawList list;
        effect->draw(list, 0);
    }
    return 0;
}
