/*
 * Connects the particle kit to the game: init installs the file callbacks, starts the kit and
 * schedules the update that sets its camera every frame. getInstance only creates the object, so
 * init has to be called after it. Effects enter and leave the set of live ones themselves, and the
 * pointers in it own nothing. Destruction ends the scheduled update and cleans up the kit if init
 * got it running.
 */
#include "core/BishamonVfxEngine.h"

#include <cstdlib>
#include <new>

#include "core/BishamonVfx.h"
#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "engine/Scheduler.h"
#include "engine/Singletons.h"
#include "engine/TextureCache.h"
#include "vfx/Kit.h"

namespace {
BishamonVfxEngine* instance = nullptr;

// Effect names come from scripts and data: they must stay inside the effect folders.
bool safeName(const std::string& name) { return engine::FileSystem::isSafeRelativePath(name); }

std::vector<uint8_t> readFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    engine::FileSystem::shared().readBytes(path, bytes);
    return bytes;
}
}  // namespace

BishamonVfxEngine* BishamonVfxEngine::getInstance() {
    if (!instance) {
        instance = new BishamonVfxEngine();
        // Lets the common teardown destroy the instance; destroyInstance takes this entry out
        // first, so a new instance can register again.
        engine::Singletons::add(&BishamonVfxEngine::destroyInstance);
    }
    return instance;
}

bool BishamonVfxEngine::hasInstance() { return instance != nullptr; }

void BishamonVfxEngine::destroyInstance() {
    engine::Singletons::remove(&BishamonVfxEngine::destroyInstance);
    delete instance;
    instance = nullptr;
}

BishamonVfxEngine::~BishamonVfxEngine() {
    // The scheduled function holds this, so it must be gone before the object is.
    if (scheduler_) scheduler_->unscheduleUpdate(this);
    if (initialised_) vfx::Kit::shared().cleanUp();
}

std::string BishamonVfxEngine::shaderPackPath() { return std::string(kRootPath) + "bmshaderpack.bin"; }
std::string BishamonVfxEngine::effectPath(const std::string& name) {
    return std::string(kRootPath) + "bmsln/" + name + ".bmb";
}
std::string BishamonVfxEngine::modelPath(const std::string& name) {
    return std::string(kRootPath) + "model/" + name + ".m3r";
}
std::string BishamonVfxEngine::texturePath(const std::string& name, bool ofModel) {
    return std::string(kRootPath) + (ofModel ? "model/" : "texture/") + name + ".png";
}

bool BishamonVfxEngine::init(int viewType) {
    viewType_ = viewType;
    director_ = &engine::Director::shared();
    scheduler_ = &director_->scheduler();

    vfx::ResourceCallbacks callbacks;
    callbacks.allocate = [](size_t size, size_t alignment) -> void* {
        // aligned_alloc wants a size that is a multiple of the alignment: 100 bytes at 16 become
        // 112.
        size_t rounded = (size + alignment - 1) / alignment * alignment;
        return std::aligned_alloc(alignment, rounded);
    };
    callbacks.deallocate = [](void* memory) { std::free(memory); };
    callbacks.shaderPack = [] { return readFile(shaderPackPath()); };
    callbacks.effectFile = [](const std::string& name) {
        // A refused name looks to the kit like an empty file.
        return safeName(name) ? readFile(effectPath(name)) : std::vector<uint8_t>();
    };
    callbacks.modelFile = [](const std::string& name) {
        return safeName(name) ? readFile(modelPath(name)) : std::vector<uint8_t>();
    };
    callbacks.texture = [](const std::string& name, bool ofModel) -> engine::Texture* {
        if (!safeName(name)) return nullptr;
        const std::string path = texturePath(name, ofModel);
        // The kit gets no texture for a missing image rather than a placeholder box.
        if (!engine::FileSystem::shared().fileExists(path)) return nullptr;
        return engine::TextureCache::shared().load(path);
    };
    vfx::Kit& kit = vfx::Kit::shared();
    kit.setResourceCallbacks(callbacks);
    // A kit that already runs is taken over as it is. If the start fails, neither the clean-up
    // flag nor the update is set.
    if (!kit.isStarted() && !kit.start(kKitCapacity, 0)) return false;
    initialised_ = true;
    // The size is cut to whole units: 568.9 becomes 568.
    const engine::Size visible = director_->visibleSize();
    kit.setSceneSize(static_cast<float>(static_cast<int>(visible.width)),
                     static_cast<float>(static_cast<int>(visible.height)));
    scheduler_->scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });
    return true;
}

void BishamonVfxEngine::update(float) {
    vfx::Kit& kit = vfx::Kit::shared();
    if (viewType_ == kViewTypeOrtho) {
        // Starts from the current camera, so fields not set below keep their values. The eye looks
        // straight at the middle of the scene, (284, 160) for 568 by 320.
        vfx::Camera camera = kit.camera();
        const float w = kit.sceneWidth();
        const float h = kit.sceneHeight();
        camera.target[0] = w / 2;
        camera.target[1] = h / 2;
        camera.target[2] = 0;
        camera.eye[0] = w / 2;
        camera.eye[1] = h / 2;
        camera.eye[2] = 120;
        camera.up[0] = 0;
        camera.up[1] = 1;
        camera.up[2] = 0;
        camera.width = w;
        camera.height = h;
        kit.setCamera(camera);
    } else if (viewType_ == kViewTypeEngine) {
        // The engine draws in design space directly: the camera that leaves it as it is.
        kit.setCamera(vfx::Camera());
    }
}

void BishamonVfxEngine::pauseAllVfx() {
    // pauseVfx changes only the node's state, so the set stays intact during the loop.
    for (BishamonVfx* v : vfxs_) v->pauseVfx();
}

void BishamonVfxEngine::resumeAllVfx() {
    // Also resumes effects that were paused one by one before.
    for (BishamonVfx* v : vfxs_) v->resumeVfx();
}

void BishamonVfxEngine::emplaceVfx(BishamonVfx* vfx) { vfxs_.insert(vfx); }

void BishamonVfxEngine::eraseVfx(BishamonVfx* vfx) { vfxs_.erase(vfx); }
