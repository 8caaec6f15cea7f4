#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/QfnSocketIO.h"
#include "debug/DebugScreens.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/MainThread.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/network/SocketIOClient.h"
#include "lib/HTTPHelperEx.h"
#include "startup/StartupServices.h"
#include "support/ScreenTest.h"
#include "ui/RegistManager.h"

namespace debugtest {

// The debug screens as a developer meets them, against the local server and its real-time peer:
// every table loaded for a fixture account as the start road loads them, the screens opened
// through SceneFactory as --screen opens them, the overlay the app installs at launch (socket
// timeouts run on it) and a fresh real-time manager.
class DebugScreenTest : public support::ScreenTest {
protected:
    static void SetUpTestSuite() {
        server = new support::LocalServer(support::LocalServer::Options{true, "", ""});
        if (!server->start()) FAIL() << server->error();
    }
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_GT(server->realtimePort(), 0);
        installDebugScreens();
        engine::Layer* overlay = engine::Layer::create();
        engine::Director::shared().setNotificationNode(overlay);
        overlay->onEnter();
        StartupServices::install();
        QfnSocketIO::destroyInstance();
        QfnSocketIO::createInstance();
        play("returning");
    }
    void TearDown() override {
        QfnSocketIO::destroyInstance();
        engine::net::SocketIOClient::disconnectAll();
        engine::MainThreadQueue::shared().runPending();
        HTTPHelperEx::destroyInstance();
        RegistManager::destroyInstance();
        ScreenTest::TearDown();
    }

    // Plays the fixture account: every table as the server answers them for it.
    void play(const std::string& account) {
        RegistManager::destroyInstance();
        ScreenTest::play(account);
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
    std::string shoot(const std::string& name) { return shootIn("debug", name); }
};

}  // namespace debugtest
