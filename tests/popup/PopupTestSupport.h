#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/HttpClientEx.h"
#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Value.h"
#include "lib/JSON.h"
#include "support/LocalServer.h"
#include "support/SuiteServer.h"
#include "support/ScreenDoubles.h"
#include "support/Workers.h"
#include "ui/CSLoaderEx.h"
#include "ui/SystemErrorLayer.h"
#include "ui/UiFixture.h"

namespace popuptest {

// A table JSON text of the source tree's fixtures (server/data/tables/<relative>).
inline engine::ValueMap fixtureTable(const std::string& relative) {
    std::ifstream in(std::string(MIVY_SOURCE_DIR) + "/server/data/tables/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return qfn::JSON::decodeObjectFromString(text.str());
}

// Replaces T's singleton with one loaded from a table map.
template <class T>
T* load(engine::ValueMap table) {
    T::destroyInstance();
    T::createInstance();
    T::_instance->initResponse(table);
    return T::_instance;
}

// A running scene with the error layer on it, no makers, and the request guard open.
class PopupTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        SceneBase::_sceneReplaceScene = true;
        SceneFactory::clear();
        SystemErrorLayer::createInstance();
        SystemErrorLayer::_instance->setLayer(scene);
    }
    void TearDown() override {
        SceneFactory::clear();
        HttpClientEx::destroyInstance();
        SystemErrorLayer::destroyInstance();
        UiFixture::TearDown();
    }
    // Waits for a popup's buttons to arrive, then taps one.
    void tapButton(CSLoaderEx* popup, const std::string& path) {
        frames.stepSeconds(0.4f);
        engine::Node* button = popup->searchChild(path);
        ASSERT_NE(button, nullptr) << path;
        touches.tapNode(button);
    }
    // The screens the popups open; they answer no scene, so that the popup under test stays.
    support::ScreenDoubles makers;
};

// The same against the local game server, one for the suite, its records reset for each test.
class PopupServerTest : public PopupTest {
protected:
    static void SetUpTestSuite() {
        support::SuiteServer::start(server);
    }
    static void TearDownTestSuite() { support::SuiteServer::stop(server); }
    void SetUp() override {
        PopupTest::SetUp();
        ASSERT_TRUE(support::SuiteServer::prepare(server));
        HttpClientEx::destroyInstance();
        HttpClientEx::getInstance();
    }
    // Lets the network threads' results in until `done` holds.
    bool waitFor(const std::function<bool()>& done) { return support::waitForWorkers(done); }
    bool waitForIdle() {
        return waitFor([] { return HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateBusy; });
    }
    // The request parameters the server received on a path (the index-th).
    engine::ValueMap sent(const std::string& path, size_t index = 0) const {
        auto received = server->received(path);
        if (received.size() <= index) return {};
        return qfn::JSON::decodeObjectFromString(received[index].data);
    }

    static inline support::LocalServer* server = nullptr;
};

}  // namespace popuptest
