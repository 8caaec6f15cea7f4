#pragma once

#include <gtest/gtest.h>

#include "core/QfnSocketIO.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Scene.h"
#include "engine/network/HttpClient.h"
#include "engine/network/SocketIOClient.h"
#include "lib/HTTPHelperEx.h"
#include "support/EngineFixture.h"
#include "support/LocalServer.h"
#include "support/TempPaths.h"
#include "ui/RegistManager.h"

namespace support {

// A suite that talks to the local server's real-time peer: one server (with the peer) for the
// suite, reset before each test, with the overlay the app installs at launch (connection timeouts
// run on it) and a fresh QfnSocketIO. Every socket is closed and its last callbacks run before
// the engine goes. For tests of the game's libraries (it needs the core and UI libraries).
class RealtimeFixture : public EngineFixture {
protected:
    static void SetUpTestSuite() {
        server = new LocalServer(LocalServer::Options{true, ""});
        if (!server->start()) FAIL() << server->error();
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }

    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(server && server->running() && server->realtimePort() > 0);
        ASSERT_TRUE(server->reset());
        server->pointSettingsHere();
        engine::Layer* overlay = engine::Layer::create();
        engine::Director::shared().setNotificationNode(overlay);
        overlay->onEnter();
        RegistManager::destroyInstance();
        QfnSocketIO::destroyInstance();
        QfnSocketIO::createInstance();
    }

    void TearDown() override {
        QfnSocketIO::destroyInstance();
        engine::net::SocketIOClient::disconnectAll();
        engine::MainThreadQueue::shared().runPending();
        if (engine::net::HttpClient::hasShared()) engine::net::HttpClient::destroyShared();
        HTTPHelperEx::destroyInstance();
        RegistManager::destroyInstance();
        engine::Log::setSink(nullptr);
        EngineFixture::TearDown();
    }

    inline static LocalServer* server = nullptr;
    TempPaths paths;
};

}  // namespace support
