#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/HttpClientEx.h"
#include "core/QfnSocketIO.h"
#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "core/SwitchScene.h"
#include "data/ini/DataIniFileManager.h"
#include "data/user/DataBaseManager.h"
#include "data/user/UiDataTables.h"
#include "debug/DebugScreens.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MainThread.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "engine/network/HttpClient.h"
#include "engine/network/SocketIOClient.h"
#include "lib/HTTPHelperEx.h"
#include "startup/StartupServices.h"
#include "support/ApiSteps.h"
#include "support/FixtureAccount.h"
#include "support/LocalServer.h"
#include "support/RenderShots.h"
#include "support/ScreenSteps.h"
#include "support/Workers.h"
#include "ui/RegistManager.h"
#include "ui/SystemErrorLayer.h"
#include "ui/UiFixture.h"

namespace debugtest {

// The debug screens as a developer meets them, against the local server and its real-time peer:
// every table loaded for a fixture account as the start road loads them, the screens opened
// through SceneFactory as --screen opens them, the overlay the app installs at launch (socket
// timeouts run on it) and a fresh real-time manager.
class DebugScreenTest : public uitest::UiFixture {
protected:
    static void SetUpTestSuite() {
        server = new support::LocalServer(support::LocalServer::Options{true, "", ""});
        if (!server->start()) FAIL() << server->error();
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(server && server->running() && server->realtimePort() > 0);
        ASSERT_TRUE(server->reset());
        server->pointSettingsHere();
        SceneBase::_sceneReplaceScene = true;
        SceneFactory::clear();
        installDebugScreens();
        SystemErrorLayer::createInstance();
        SystemErrorLayer::_instance->setLayer(scene);
        engine::Layer* overlay = engine::Layer::create();
        engine::Director::shared().setNotificationNode(overlay);
        overlay->onEnter();
        HttpClientEx::destroyInstance();
        HttpClientEx::getInstance();
        StartupServices::install();
        UiDataTables::install();
        QfnSocketIO::destroyInstance();
        QfnSocketIO::createInstance();
        play("returning");
    }
    void TearDown() override {
        QfnSocketIO::destroyInstance();
        engine::net::SocketIOClient::disconnectAll();
        engine::MainThreadQueue::shared().runPending();
        SceneFactory::clear();
        HttpClientEx::destroyInstance();
        SystemErrorLayer::destroyInstance();
        HTTPHelperEx::destroyInstance();
        RegistManager::destroyInstance();
        UiFixture::TearDown();
    }

    // Plays the fixture account: every table as the server answers them for it.
    void play(const std::string& account) {
        RegistManager::destroyInstance();
        support::playFixtureAccount(account);
        ASSERT_TRUE(server->clearRecords());
    }

    bool waitForIdle() { return support::ApiSteps::waitForIdle(); }
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 900) { return steps.stepUntil(done, maxFrames); }
    void settle(float seconds = 0.6f) { steps.settle(seconds); }
    bool waitForSwitch() { return steps.waitForSwitch(); }
    template <class T>
    static T* running() {
        return support::ScreenSteps::running<T>();
    }
    // Opens a screen by name as --screen does, and waits until it stands entered and at rest.
    template <class T>
    T* open(const std::string& name) {
        return steps.open<T>(name);
    }
    template <class T>
    T* arrive() {
        return steps.arrive<T>();
    }

    // The menu items of a screen, in the order they were added.
    static std::vector<engine::MenuItem*> menuItems(engine::Node* screen) {
        std::vector<engine::MenuItem*> items;
        if (!screen) return items;
        for (engine::Node* child : screen->children()) {
            if (!dynamic_cast<engine::Menu*>(child)) continue;
            for (engine::Node* item : child->children()) {
                if (auto* menuItem = dynamic_cast<engine::MenuItem*>(item)) items.push_back(menuItem);
            }
        }
        return items;
    }
    static engine::MenuItem* itemByTag(engine::Node* screen, int tag) {
        for (engine::MenuItem* item : menuItems(screen)) {
            if (item->tag() == tag) return item;
        }
        return nullptr;
    }
    void tapItem(engine::MenuItem* item) {
        ASSERT_NE(item, nullptr);
        touches.tapNode(item);
    }
    // The labels directly under a node, by text.
    static engine::Label* labelWithText(engine::Node* node, const std::string& text) {
        if (!node) return nullptr;
        for (engine::Node* child : node->children()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->text() == text) return label;
            if (engine::Label* inside = labelWithText(child, text)) return inside;
        }
        return nullptr;
    }
    std::string shoot(const std::string& name) {
        support::waitForWorkers([] { return engine::TextureCache::shared().pendingBackgroundLoads() == 0; });
        return shots.shoot(frames, "debug", name);
    }

    support::ScreenSteps steps{frames, touches};
    support::RenderShots shots;
    static inline support::LocalServer* server = nullptr;
};

}  // namespace debugtest
