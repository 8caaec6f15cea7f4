#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/HttpClientEx.h"
#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "core/SwitchScene.h"
#include "core/UnexpectedErrorPopup.h"
#include "data/ini/DataIniFileManager.h"
#include "data/user/DataBaseManager.h"
#include "data/user/UiDataTables.h"
#include "document/DocumentScreens.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "engine/Transition.h"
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
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"
#include "ui/RegistManager.h"
#include "ui/SystemErrorLayer.h"
#include "ui/UISound.h"
#include "ui/UiFixture.h"

namespace recordstest {

// The records facility's degree and record screens as the player of the fixture account
// `records` meets them, against the local server: every table loaded as the start road loads
// them, the screens opened through SceneFactory as the document hub opens them, and the hub
// itself (a screen of its own issue) recorded by a double under its name.
class RecordsScreenTest : public uitest::UiFixture, protected support::LayoutReading {
protected:
    static constexpr const char* kDocument = "document";

    static void SetUpTestSuite() { support::SuiteServer::start(server); }
    static void TearDownTestSuite() { support::SuiteServer::stop(server); }
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(support::SuiteServer::prepare(server));
        SceneBase::_sceneReplaceScene = true;
        SceneFactory::clear();
        installDocumentScreens();
        makers.install({kDocument});
        SystemErrorLayer::createInstance();
        SystemErrorLayer::_instance->setLayer(scene);
        HttpClientEx::destroyInstance();
        HttpClientEx::getInstance();
        UiDataTables::install();
        UISound::setPlayer([this](int sheet, int cue) { sounds.emplace_back(sheet, cue); });
        play("records");
    }
    void TearDown() override {
        UISound::setPlayer(nullptr);
        SceneFactory::clear();
        HttpClientEx::destroyInstance();
        SystemErrorLayer::destroyInstance();
        UiFixture::TearDown();
    }

    void play(const std::string& account) {
        support::playFixtureAccount(account);
        ASSERT_TRUE(server->clearRecords());
        sounds.clear();
    }

    bool waitForIdle() { return support::ApiSteps::waitForIdle(); }
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 900) { return steps.stepUntil(done, maxFrames); }
    void settle(float seconds = 0.6f) { steps.settle(seconds); }
    template <class T>
    static T* running() {
        return support::ScreenSteps::running<T>();
    }
    // Opens a screen by name as the hub and --screen do, and waits until it stands at rest.
    template <class T>
    T* open(const std::string& name, const SceneArgs& args = {}) {
        return steps.open<T>(name, args);
    }
    // Waits for the screen a tap switched to.
    template <class T>
    T* arrive() {
        T* screen = steps.arrive<T>();
        if (screen) settle();
        return screen;
    }
    void tap(CSLoaderEx* layout, const std::string& path) {
        steps.tap(layout, path);
        frames.step();
    }
    // The return button and the back key both lead to the hub, once.
    template <class T>
    void expectReturnsToDocument(const std::string& name, const SceneArgs& args = {}) {
        for (bool key : {false, true}) {
            SCOPED_TRACE(key ? "back key" : "return button");
            makers.calls.clear();
            T* screen = open<T>(name, args);
            ASSERT_NE(screen, nullptr);
            if (key) {
                touches.back();
            } else {
                tap(screen->getLayout(), "return_button");
            }
            ASSERT_TRUE(stepUntil([&] { return makers.count(kDocument) == 1; }));
            EXPECT_EQ(makers.calls.back().args.size(), 0u);
        }
    }
    engine::ValueMap sent(const std::string& path, size_t index = 0) const {
        auto received = server->received(path);
        if (received.size() <= index) return {};
        return qfn::JSON::decodeObjectFromString(received[index].data);
    }
    static bool unexpectedErrorShown() {
        return !support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<UnexpectedErrorPopup*>(n); })
                    .empty();
    }
    std::string shoot(const std::string& name) {
        support::waitForWorkers([] { return engine::TextureCache::shared().pendingBackgroundLoads() == 0; });
        return shots.shoot(frames, "document", name);
    }

    std::vector<std::pair<int, int>> sounds;
    support::ScreenSteps steps{frames, touches};
    support::ScreenDoubles makers;
    support::RenderShots shots;
    static inline support::LocalServer* server = nullptr;
};

}  // namespace recordstest
