#pragma once

#include <string>
#include <unordered_set>

namespace engine {
class Director;
class Scheduler;
}  // namespace engine

class BishamonVfx;

// The particle kit's set-up: its files come from the "vfx/" folder, its camera follows the
// screen every frame, and it knows the effects alive so that all can be paused at once.
class BishamonVfxEngine {
public:
    enum ViewType : int { kViewTypeOrtho = 0, kViewTypeEngine = 1 };
    static constexpr const char* kRootPath = "vfx/";
    static constexpr int kKitCapacity = 128;

    static BishamonVfxEngine* getInstance();
    static bool hasInstance();
    static void destroyInstance();

    bool init(int viewType);
    void update(float dt);
    void pauseAllVfx();
    void resumeAllVfx();
    void emplaceVfx(BishamonVfx* vfx);
    void eraseVfx(BishamonVfx* vfx);
    int getViewType() const { return viewType_; }
    size_t liveVfxCount() const { return vfxs_.size(); }

    // The files the kit asks for.
    static std::string shaderPackPath();
    static std::string effectPath(const std::string& name);
    static std::string modelPath(const std::string& name);
    static std::string texturePath(const std::string& name, bool ofModel);

private:
    BishamonVfxEngine() = default;
    ~BishamonVfxEngine();

    int viewType_ = kViewTypeOrtho;
    engine::Director* director_ = nullptr;
    engine::Scheduler* scheduler_ = nullptr;
    std::unordered_set<BishamonVfx*> vfxs_;
    bool initialised_ = false;
};
