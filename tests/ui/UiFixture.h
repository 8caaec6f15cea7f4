#pragma once

#include <filesystem>
#include <string>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "support/RunningSceneFixture.h"
#include "support/TempPaths.h"
#include "support/TouchInjector.h"
#include "ui/TouchClock.h"

namespace uitest {

// A running scene, fresh writable paths (the game's own font comes from the package, as in the
// game), and touch timing that follows the stepped engine time (starting far from 0, as the
// wall clock does).
class UiFixture : public support::RunningSceneFixture {
protected:
    void SetUp() override {
        TouchClock::followGameTime();
        RunningSceneFixture::SetUp();
    }
    void TearDown() override {
        TouchClock::setSource({});
        RunningSceneFixture::TearDown();
    }

    double nowMs() const { return TouchClock::nowMillis(); }

    // A plain PNG of w x h pixels at `name` under the writable folder.
    void writeImage(const std::string& name, int w, int h) {
        std::filesystem::path full = paths.writable() + name;
        std::filesystem::create_directories(full.parent_path());
        engine::Handle<engine::Texture> image(engine::Texture::createBlank(w, h, {200, 100, 50, 255}));
        image->savePng(full.string());
    }

    support::TempPaths paths;
    support::TouchInjector touches;
};

}  // namespace uitest
