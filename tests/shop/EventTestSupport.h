#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/HttpClientEx.h"
#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "core/UnexpectedErrorPopup.h"
#include "data/master/GameUtils.h"
#include "data/user/UiDataTables.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "lib/JSON.h"
#include "quest/EventManager.h"
#include "quest/StoryManager.h"
#include "shop/ShopScreens.h"
#include "support/ApiSteps.h"
#include "support/FixtureAccount.h"
#include "support/LayoutReading.h"
#include "support/LocalServer.h"
#include "support/RenderShots.h"
#include "support/SceneQuery.h"
#include "support/ScreenSteps.h"
#include "support/ScreenDoubles.h"
#include "support/SuiteServer.h"
#include "support/Workers.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"
#include "ui/CSTableView.h"
#include "ui/SystemErrorLayer.h"
#include "ui/UISound.h"
#include "ui/UiFixture.h"

namespace eventtest {

// The event screens as the player of the account "events" meets them, against the local server:
// every table loaded as the start road loads them, the screens opened through SceneFactory as
// the home, the story maps and --screen open them, and the story map's own screens recorded by
// doubles.
class EventScreenTest : public uitest::UiFixture, protected support::LayoutReading, protected support::ScreenSteps {
protected:
    EventScreenTest() : ScreenSteps(frames, touches) {}

    static constexpr const char* kUpdateCheck = "/user/update_check.php";
    static constexpr int kStarfall = 6901;      // the point event (its period and its event)
    static constexpr int kForest = 6902;        // no points
    static constexpr int kIce = 6903;           // planned, no row of the player's
    static constexpr int kSummer = 6904;        // planned, asked for

    static void SetUpTestSuite() { support::SuiteServer::start(server); }
    static void TearDownTestSuite() { support::SuiteServer::stop(server); }
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(support::SuiteServer::prepare(server));
        SceneBase::_sceneReplaceScene = true;
        SceneFactory::clear();
        installShopScreens();
        makers.install({"continent-select", "area-select", "title"});
        SystemErrorLayer::createInstance();
        SystemErrorLayer::_instance->setLayer(scene);
        HttpClientEx::destroyInstance();
        HttpClientEx::getInstance();
        UiDataTables::install();
        UISound::setPlayer([this](int sheet, int cue) { sounds.emplace_back(sheet, cue); });
        EventManager::getOrCreate()->reset();
        StoryManager::getOrCreate()->reset();
        play("events");
    }
    void TearDown() override {
        GameUtils::setFixedNow(0);
        UISound::setPlayer(nullptr);
        SceneFactory::clear();
        HttpClientEx::destroyInstance();
        SystemErrorLayer::destroyInstance();
        EventManager::getOrCreate()->reset();
        UiFixture::TearDown();
    }

    void play(const std::string& account) {
        support::playFixtureAccount(account);
        ASSERT_TRUE(server->clearRecords());
        sounds.clear();
    }
    template <class T>
    static void loadJson(const std::string& json) {
        support::loadTableJson<T>(json);
    }

    bool waitForIdle() { return support::ApiSteps::waitForIdle(); }

    // What the game sent to a path, in order.
    std::vector<engine::ValueMap> sent(const std::string& path) {
        std::vector<engine::ValueMap> out;
        for (const auto& request : server->received(path)) out.push_back(qfn::JSON::decodeObjectFromString(request.data));
        return out;
    }
    // The paths the game sent, in order.
    std::vector<std::string> paths() {
        std::vector<std::string> out;
        for (const auto& request : server->received()) out.push_back(request.path);
        return out;
    }
    // Answers the unexpected-error popup (its way out leads to the title double).
    void answerErrorPopup() {
        auto popups = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<UnexpectedErrorPopup*>(n); });
        ASSERT_FALSE(popups.empty());
        tap(dynamic_cast<CSPopup*>(popups.front()), "button_title");
    }
    static bool unexpectedErrorShown() {
        return !support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<UnexpectedErrorPopup*>(n); }).empty();
    }
    std::string shoot(const std::string& name) {
        support::waitForWorkers([] { return engine::TextureCache::shared().pendingBackgroundLoads() == 0; });
        return shots.shoot(frames, "shop", name);
    }

    std::vector<std::pair<int, int>> sounds;
    support::ScreenDoubles makers;
    support::RenderShots shots;
    static inline support::LocalServer* server = nullptr;
};

}  // namespace eventtest
