#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Texture.h"

namespace vfx {

class Effect;

// Where the kit gets what it needs; the app installs these before start().
struct ResourceCallbacks {
    // Working memory: a block of `size` bytes at `alignment`, and its release.
    std::function<void*(size_t size, size_t alignment)> allocate;
    std::function<void(void*)> deallocate;
    // File contents; empty when there is none.
    std::function<std::vector<uint8_t>()> shaderPack;
    std::function<std::vector<uint8_t>(const std::string& effectName)> effectFile;
    std::function<std::vector<uint8_t>(const std::string& modelName)> modelFile;
    // A texture (retained by the kit while used); null when the image cannot be loaded.
    std::function<engine::Texture*(const std::string& name, bool ofModel)> texture;
};

// What an effect is created from.
struct CreateParams {
    std::string name;
    float factors[3] = {1, 1, 1};  // size, speed and life multipliers
};

// The camera the kit draws with: a look-at view and an orthographic projection.
struct Camera {
    float eye[3] = {0, 0, 120};
    float target[3] = {0, 0, 0};
    float up[3] = {0, 1, 0};
    float width = 0;  // 0: no camera set
    float height = 0;
    float nearPlane = 1;
    float farPlane = 1000;
};

// The particle-effect kit: set up once with a capacity of live effects, it creates effects from
// their files through the resource callbacks.
class Kit {
public:
    static Kit& shared();

    // set-up
    void setResourceCallbacks(ResourceCallbacks callbacks) { callbacks_ = std::move(callbacks); }
    const ResourceCallbacks& resourceCallbacks() const { return callbacks_; }
    // False when already started or the working memory is refused.
    bool start(int capacity, int options);
    // Ends every effect's drawing resources and frees the working memory.
    void cleanUp();
    bool isStarted() const { return started_; }
    int capacity() const { return capacity_; }
    size_t shaderPackSize() const { return shaderPack_.size(); }

    // the scene
    void setSceneSize(float width, float height) { sceneWidth_ = width; sceneHeight_ = height; }
    float sceneWidth() const { return sceneWidth_; }
    float sceneHeight() const { return sceneHeight_; }
    void setCamera(const Camera& camera) { camera_ = camera; }
    const Camera& camera() const { return camera_; }
    // Scene point (x, y) to the design space the engine draws in, through the camera.
    engine::Vec2 project(float x, float y) const;

    // effects
    // Null with `error` set when the kit is not started, is full, or the file is missing or bad.
    std::unique_ptr<Effect> createEffect(const CreateParams& params, std::string* error = nullptr);
    size_t liveEffects() const { return live_.size(); }

    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;

private:
    friend class Effect;
    Kit() = default;

    ResourceCallbacks callbacks_;
    bool started_ = false;
    int capacity_ = 0;
    void* memory_ = nullptr;
    std::vector<uint8_t> shaderPack_;
    float sceneWidth_ = 0;
    float sceneHeight_ = 0;
    Camera camera_;
    std::set<Effect*> live_;
};

}  // namespace vfx
