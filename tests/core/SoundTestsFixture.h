#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "audio/SoundKit.h"
#include "core/LWFSoundCommand.h"
#include "core/Sound.h"
#include "core/SoundManager.h"
#include "engine/FileSystem.h"
#include "engine/Settings.h"
#include "engine/UserDefaults.h"
#include "support/EngineFixture.h"
#include "support/TempPaths.h"

namespace soundtest {

// Fresh writable and caches folders and user defaults, the package's own sound assets, and the
// sound singletons made per test (the one that needs them) and ended with every other afterwards.
class SoundFixture : public support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::UserDefaults::shared().setFilePath(paths_.root() + "defaults.plist");
        engine::Settings::shared().setString(Sound::kBankKeySetting, "");
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Sound::setVolumeSource(nullptr);
        engine::Settings::shared().setString(Sound::kBankKeySetting, "");
    }

    Sound& sound() {
        if (!Sound::_instance) Sound::createInstance();
        return *Sound::_instance;
    }
    SoundManager& manager() {
        if (!SoundManager::_instance) SoundManager::createInstance();
        return *SoundManager::_instance;
    }
    audio::SoundKit& kit() { return audio::SoundKit::shared(); }
    // Frames at 1/30 s, each pumping the kit once, as every screen's update does.
    void frames(int count) {
        for (int i = 0; i < count; ++i) sound().update();
    }
    // The package's sound set copied under the caches folder, with the stream files the table
    // names (the package itself carries none).
    void downloadSoundSet(const std::string& leaveOut = "") {
        namespace fs = std::filesystem;
        const std::string from = engine::FileSystem::shared().assetsPath() + "sound";
        fs::copy(from, paths_.caches() + "sound", fs::copy_options::recursive);
        for (const auto& row : Sound::kAcbFilePath)
            if (!row.awbPath.empty() && row.awbPath != leaveOut) std::ofstream(paths_.caches() + row.awbPath) << "awb";
    }
    const audio::BankOperation* lastLoad() const {
        const auto& ops = audio::SoundKit::shared().bankOperations();
        for (auto it = ops.rbegin(); it != ops.rend(); ++it)
            if (it->kind == audio::BankOperation::Kind::LoadSheet) return &*it;
        return nullptr;
    }

    support::TempPaths paths_;
};

}  // namespace soundtest
