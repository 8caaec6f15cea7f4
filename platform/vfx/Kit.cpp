/*
 * Runs the one shared kit that turns effect files into playing effects, up to a fixed number at a
 * time. start() must succeed before createEffect(), which fetches and parses the file and
 * registers the result. The caller owns the effect, while live_ holds a bare pointer for counting
 * and detaching, which the effect's destructor removes.
 */
#include "vfx/Kit.h"

#include "vfx/Effect.h"
#include "vfx/EffectFile.h"

namespace vfx {

namespace {
// Bytes of working memory per effect the kit can hold.
constexpr size_t kBytesPerEffect = 1024;
}  // namespace

Kit& Kit::shared() {
    static Kit kit;
    return kit;
}

// Nothing is marked started until the memory is granted, so a refused start can be tried again. A
// capacity of 100 asks for 102400 bytes.
bool Kit::start(int capacity, int) {
    if (started_ || capacity <= 0) return false;
    if (callbacks_.allocate) {
        memory_ = callbacks_.allocate(kBytesPerEffect * static_cast<size_t>(capacity), 16);
        if (!memory_) return false;
    }
    shaderPack_ = callbacks_.shaderPack ? callbacks_.shaderPack() : std::vector<uint8_t>();
    capacity_ = capacity;
    started_ = true;
    return true;
}

void Kit::cleanUp() {
    // Effects may outlive this call, since their callers own them; without the cleared pointer
    // their destructors would still reach into the kit.
    for (Effect* effect : live_) effect->kit_ = nullptr;
    live_.clear();
    // The block goes back through the callbacks installed now, so they must match those that
    // start() allocated with.
    if (memory_ && callbacks_.deallocate) callbacks_.deallocate(memory_);
    memory_ = nullptr;
    shaderPack_.clear();
    started_ = false;
    capacity_ = 0;
}

engine::Vec2 Kit::project(float x, float y) const {
    // The orthographic camera maps its target to the middle of its view; without a camera set
    // the scene is the design space itself.
    if (camera_.width <= 0 || camera_.height <= 0) return {x, y};
    // With a 640 by 960 view aimed at (0, 0), scene point (10, -20) lands at (330, 460).
    return {x - camera_.target[0] + camera_.width * 0.5f, y - camera_.target[1] + camera_.height * 0.5f};
}

std::unique_ptr<Effect> Kit::createEffect(const CreateParams& params, std::string* error) {
    auto failWith = [&](const std::string& text) {
        if (error) *error = text;
        return nullptr;
    };
    if (!started_) return failWith("the effect kit is not started");
    if (static_cast<int>(live_.size()) >= capacity_) return failWith(params.name + ": the effect kit is full");
    std::vector<uint8_t> bytes = callbacks_.effectFile ? callbacks_.effectFile(params.name) : std::vector<uint8_t>();
    if (bytes.empty()) return failWith(params.name + ": no such effect file");
    // The parser fills in `error` itself, with the effect's name in front, so the failure is
    // passed on as it is.
    auto data = EffectFile::parse(bytes, params.name, error);
    if (!data) return nullptr;
    auto effect = std::unique_ptr<Effect>(new Effect(this, data, params));
    live_.insert(effect.get());
    return effect;
}

}  // namespace vfx
