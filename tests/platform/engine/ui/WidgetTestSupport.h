#pragma once

#include <string>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "../RunningSceneFixture.h"
#include "support/TouchInjector.h"

namespace widgets_test {

// A running scene to put widgets in, and solid images of known sizes in the texture cache.
class WidgetTest : public engine_test::RunningSceneFixture {
protected:
    void TearDown() override {
        engine::TextureCache::shared().removeAll();
        support::EngineFixture::TearDown();
    }

    // An image of `w` x `h` points (the content scale is 2) under `name`.
    static std::string image(const std::string& name, float w, float h) {
        engine::TextureCache::shared().add(
            name, engine::Texture::createBlank(static_cast<int>(w * 2), static_cast<int>(h * 2), {200, 200, 200, 255}));
        return name;
    }

    support::TouchInjector touches;
};

}  // namespace widgets_test
