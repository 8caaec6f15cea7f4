#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/HttpClientEx.h"
#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "core/UnexpectedErrorPopup.h"
#include "data/user/UiDataTables.h"
#include "engine/TextureCache.h"
#include "lib/JSON.h"
#include "support/ApiSteps.h"
#include "support/FixtureAccount.h"
#include "support/LayoutReading.h"
#include "support/LocalServer.h"
#include "support/RenderShots.h"
#include "support/SceneQuery.h"
#include "support/ScreenDoubles.h"
#include "support/ScreenSteps.h"
#include "support/SuiteServer.h"
#include "support/Workers.h"
#include "ui/SystemErrorLayer.h"
#include "ui/UISound.h"
#include "ui/UiFixture.h"

namespace support {

// A screen of the game as the player of one of the local server's fixture accounts meets it: one
// server for the suite with a fresh account store for each test, the tables loaded for the
// account as the start road loads them, the screens stepped and tapped as the player would
// (ScreenSteps), the screens a subject opens recorded by doubles, and shots on demand. A folder's
// harness installs its screens and doubles in its SetUp, plays its account, and keeps only the
// helpers of its own screens. For tests of the game's libraries.
class ScreenTest : public uitest::UiFixture, protected LayoutReading {
protected:
    static void SetUpTestSuite() { SuiteServer::start(server); }
    static void TearDownTestSuite() { SuiteServer::stop(server); }
    // The account store reset, the screen registry emptied, the error layer over the running
    // scene, a fresh client and the game's UI tables; a harness checks HasFatalFailure() after it.
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(SuiteServer::prepare(server));
        SceneBase::_sceneReplaceScene = true;
        SceneFactory::clear();
        SystemErrorLayer::createInstance();
        SystemErrorLayer::_instance->setLayer(scene);
        HttpClientEx::destroyInstance();
        HttpClientEx::getInstance();
        UiDataTables::install();
    }
    void TearDown() override {
        UISound::setPlayer(nullptr);
        SceneFactory::clear();
        HttpClientEx::destroyInstance();
        SystemErrorLayer::destroyInstance();
        UiFixture::TearDown();
    }

    // Plays a fixture account: every table as the server answers them for it; what the loads
    // sent and the taps' sounds so far are forgotten.
    void play(const std::string& account) {
        playFixtureAccount(account);
        ASSERT_TRUE(server->clearRecords());
        sounds.clear();
    }
    // Replaces T's singleton with one loaded from a table's JSON text.
    template <class T>
    static void loadJson(const std::string& json) {
        loadTableJson<T>(json);
    }
    // The taps' sounds are recorded (in `sounds`) instead of played.
    void recordSounds() {
        UISound::setPlayer([this](int sheet, int cue) { sounds.emplace_back(sheet, cue); });
    }
    bool waitForIdle() { return ApiSteps::waitForIdle(); }

    // The player's steps (ScreenSteps), frames stepped with the replies let in as they come.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 900) { return steps.stepUntil(done, maxFrames); }
    void settle(float seconds = 0.6f) { steps.settle(seconds); }
    bool waitForSwitch() { return steps.waitForSwitch(); }
    static SceneBase* runningScreen() { return ScreenSteps::runningScreen(); }
    template <class T>
    static T* running() {
        return ScreenSteps::running<T>();
    }
    template <class T>
    T* open(const std::string& name, const SceneArgs& args = {}) {
        return steps.open<T>(name, args);
    }
    template <class T>
    T* arrive() {
        return steps.arrive<T>();
    }
    CSLoaderEx* row(engine::ui::TableView* table, size_t index) { return steps.row(table, index); }
    void tapRow(engine::ui::TableView* table, size_t index) { steps.tapRow(table, index); }
    void tap(CSLoaderEx* layout, const std::string& path) { steps.tap(layout, path); }

    // What the game sent to a path, the index-th time; empty when it sent less.
    engine::ValueMap sent(const std::string& path, size_t index = 0) const {
        const auto received = server->received(path);
        if (received.size() <= index) return {};
        return qfn::JSON::decodeObjectFromString(received[index].data);
    }
    static bool unexpectedErrorShown() {
        return !SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<UnexpectedErrorPopup*>(n); }).empty();
    }
    // A shot of the screen as it stands, its pictures loaded, under <screenshots>/<folder>/.
    std::string shootIn(const std::string& folder, const std::string& name) {
        waitForWorkers([] { return engine::TextureCache::shared().pendingBackgroundLoads() == 0; });
        return shots.shoot(frames, folder, name);
    }

    ScreenSteps steps{frames, touches};
    // The taps' sounds (sheet, cue), in order, once recordSounds() is called.
    std::vector<std::pair<int, int>> sounds;
    ScreenDoubles makers;
    RenderShots shots;
    static inline LocalServer* server = nullptr;
};

}  // namespace support
