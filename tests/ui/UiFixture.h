#pragma once

#include <filesystem>
#include <string>

#include "audio/SimpleAudioPlayer.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "support/EngineFixture.h"
#include "support/TempPaths.h"
#include "support/TouchInjector.h"
#include "ui/TouchClock.h"

namespace uitest {

// The Debian font that stands in for the game font in tests.
inline constexpr const char* kStandInFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// A running scene, fresh writable paths holding the game font, and touch timing that follows
// the stepped engine time (starting far from 0, as the wall clock does).
class UiFixture : public support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        audio::SimpleAudioPlayer::shared().reset();
        TouchClock::setSource([] { return 1.0e6 + engine::Director::shared().elapsedTime() * 1000.0; });
        std::filesystem::create_directories(paths.writable() + "fonts");
        std::error_code ec;
        std::filesystem::create_symlink(kStandInFont, paths.writable() + "fonts/TT_Stick-B.ttf", ec);
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
        frames.step();
    }
    void TearDown() override {
        TouchClock::setSource({});
        EngineFixture::TearDown();
        audio::SimpleAudioPlayer::shared().reset();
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
    engine::Scene* scene = nullptr;
};

}  // namespace uitest
