/*
 * Brings up what a battle view test needs in a fixed order: engine, effect engine, then a running
 * scene with one frame already stepped. Tests add their nodes to that scene and look at the drawn
 * result through the screenshot helpers.
 */
#pragma once

#include <filesystem>
#include <string>

#include "core/BishamonVfxEngine.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "support/RenderShots.h"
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
        // With ec passed in, a link that cannot be made does not throw, and the setup goes on.
        std::error_code ec;
        std::filesystem::create_symlink("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                                        paths.writable() + "fonts/TT_Stick-B.ttf", ec);
        // A fatal failure here leaves scene null; googletest then skips the test body but still
        // runs TearDown.
        ASSERT_TRUE(BishamonVfxEngine::getInstance()->init(BishamonVfxEngine::kViewTypeOrtho));
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
        frames.step();
    }
    void TearDown() override {
        // The base teardown runs while the effect engine still exists; its instance goes last.
        EngineFixture::TearDown();
        BishamonVfxEngine::destroyInstance();
    }

    std::string shoot(const std::string& folder, const std::string& name) { return shots.shoot(frames, folder, name); }
    engine::Color4 pixelAt(const engine::Vec2& point) const { return shots.pixelAt(point); }

    support::RenderShots shots;
    support::TempPaths paths;
    support::TouchInjector touches;
    engine::Scene* scene = nullptr;
};

}  // namespace battleviewtest
