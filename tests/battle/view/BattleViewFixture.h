#pragma once

#include <filesystem>
#include <string>

#include "core/BishamonVfxEngine.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "render/FrameRenderer.h"
#include "support/EngineFixture.h"
#include "support/TempPaths.h"
#include "support/TouchInjector.h"

namespace battleviewtest {

// A running scene with the effect kit started, fresh writable paths holding the game font, and
// the software renderer for the screenshots.
class BattleViewFixture : public support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::filesystem::create_directories(paths.writable() + "fonts");
        std::error_code ec;
        std::filesystem::create_symlink("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                                        paths.writable() + "fonts/TT_Stick-B.ttf", ec);
        ASSERT_TRUE(BishamonVfxEngine::getInstance()->init(BishamonVfxEngine::kViewTypeOrtho));
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
        frames.step();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        BishamonVfxEngine::destroyInstance();
    }

    std::string shoot(const std::string& folder, const std::string& name) {
        frames.step();
        const std::string dir = std::string(MIVY_SCREENSHOT_DIR) + "/" + folder;
        std::filesystem::create_directories(dir);
        const std::string path = dir + "/" + name + ".png";
        std::string error;
        EXPECT_TRUE(renderer.saveScreenshot(path, &error)) << error;
        return path;
    }
    // The frame pixel under a design point (y up).
    engine::Color4 pixelAt(const engine::Vec2& point) const {
        const engine::Texture* frame = renderer.lastFrame();
        return frame->pixelAt(static_cast<int>(point.x * 2), frame->height() - 1 - static_cast<int>(point.y * 2));
    }

    render::FrameRenderer renderer{render::FrameRenderer::Mode::Software};
    support::TempPaths paths;
    support::TouchInjector touches;
    engine::Scene* scene = nullptr;
};

}  // namespace battleviewtest
