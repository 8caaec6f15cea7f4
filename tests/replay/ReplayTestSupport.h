#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/HttpClientEx.h"
#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "core/SwitchScene.h"
#include "data/ini/DataIniFileManager.h"
#include "data/user/DataBaseManager.h"
#include "data/user/UiDataTables.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "engine/Transition.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "lib/JSON.h"
#include "replay/ReplayScreens.h"
#include "story/ConversationPlayer.h"
#include "story/ConversationPlayerMessage.h"
#include "story/ConversationScene.h"
#include "support/ApiSteps.h"
#include "support/LayoutReading.h"
#include "support/ScreenSteps.h"
#include "support/LocalServer.h"
#include "support/RenderShots.h"
#include "support/SceneQuery.h"
#include "support/ScreenDoubles.h"
#include "support/SuiteServer.h"
#include "support/Workers.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSTableView.h"
#include "ui/RegistManager.h"
#include "ui/SystemErrorLayer.h"
#include "ui/UISound.h"
#include "ui/UiFixture.h"

namespace replaytest {

// The replay screens as the player of a fixture account meets them, against the local server:
// every table loaded for the account as the start road loads them, the screens opened through
// SceneFactory as the land map and --screen open them, and the screens above the replay (the land
// map, the story map, the character list) recorded by doubles.
class ReplayScreenTest : public uitest::UiFixture, protected support::LayoutReading {
protected:
    static constexpr const char* kUpdateCheck = "/user/update_check.php";

    static void SetUpTestSuite() { support::SuiteServer::start(server); }
    static void TearDownTestSuite() { support::SuiteServer::stop(server); }
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(support::SuiteServer::prepare(server));
        SceneBase::_sceneReplaceScene = true;
        SceneFactory::clear();
        installReplayScreens();
        makers.install({"land", "chara-list", "area-select", "continent-select"});
        SystemErrorLayer::createInstance();
        SystemErrorLayer::_instance->setLayer(scene);
        HttpClientEx::destroyInstance();
        HttpClientEx::getInstance();
        UiDataTables::install();
        UISound::setPlayer([this](int sheet, int cue) { sounds.emplace_back(sheet, cue); });
        play("replay");
    }
    void TearDown() override {
        UISound::setPlayer(nullptr);
        SceneFactory::clear();
        HttpClientEx::destroyInstance();
        SystemErrorLayer::destroyInstance();
        UiFixture::TearDown();
    }

    // Plays the fixture account: every table as the server answers them for it.
    void play(const std::string& account) {
        RegistManager::getOrCreate()->useAccountInMemory("fixture-" + account);
        DataBaseManager::destroyInstance();
        DataIniFileManager::destroyInstance();
        DataBaseManager* db = DataBaseManager::getOrCreate();
        DataIniFileManager* ini = DataIniFileManager::getOrCreate();
        ASSERT_TRUE(db->allMasterInitRequest());
        ASSERT_EQ(ini->allInitRequest(), 1);
        ASSERT_TRUE(db->allUserDataInitRequest());
        ASSERT_TRUE(support::waitForWorkers([&] { return db->MasterInitIsEnd() && ini->initIsEnd() && db->UserInitIsEnd(); }));
        ASSERT_TRUE(waitForIdle());
        ASSERT_TRUE(server->clearRecords());
        sounds.clear();
    }
    template <class T>
    static void loadJson(const std::string& json) {
        T::destroyInstance();
        T::createInstance();
        engine::ValueMap table = qfn::JSON::decodeObjectFromString(json);
        T::_instance->initResponse(table);
    }

    // time and the network
    bool waitForIdle() { return support::ApiSteps::waitForIdle(); }
    // Steps frames, letting every reply in as it comes, until `done` holds.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 900) { return steps.stepUntil(done, maxFrames); }
    // Lets the running slides and button moves end.
    void settle(float seconds = 0.6f) { steps.settle(seconds); }

    // Steps until no screen switch is under way, so that the scene running is the one switched to.
    bool waitForSwitch() { return steps.waitForSwitch(); }

    // screens
    static SceneBase* runningScreen() { return support::ScreenSteps::runningScreen(); }
    template <class T>
    static T* running() {
        return support::ScreenSteps::running<T>();
    }
    // Opens a screen by name the way the area map and --screen do, and waits until it shows.
    template <class T>
    T* open(const std::string& name, const SceneArgs& args = {}) {
        return steps.open<T>(name, args);
    }

    // what the player sees (text, shown, enabled come with LayoutReading)
    // The colour a row's background is drawn in (its picture's, as the renderer takes it).
    static engine::Color3 drawnBackground(CSLoaderEx* row) {
        auto* image = row ? row->searchChild<engine::ui::ImageView>("background") : nullptr;
        if (!image) return {0, 0, 0};
        engine::Node* picture = image->renderer()->slicedSprite();
        if (!picture || !picture->isVisible()) picture = image->sprite();
        return picture ? picture->displayedColor() : engine::Color3{0, 0, 0};
    }
    // The layout of a list's row, scrolled into sight first as a player drags it.
    CSLoaderEx* row(engine::ui::TableView* table, size_t index) { return steps.row(table, index); }
    // The first text of every row, in order.
    std::vector<std::string> rowTexts(engine::ui::TableView* table, const std::string& path = "background.text1") {
        std::vector<std::string> texts;
        const size_t count = table ? table->dataSource()->numberOfCellsInTableView(table) : 0;
        for (size_t i = 0; i < count; ++i) texts.push_back(text(row(table, i), path));
        return texts;
    }
    // Taps the middle of a row as it stands on screen.
    void tapRow(engine::ui::TableView* table, size_t index) { steps.tapRow(table, index); }
    void tap(CSLoaderEx* layout, const std::string& path) { steps.tap(layout, path); }
    // The conversation numbers the server was asked for, in order.
    std::vector<int> conversationsAsked() {
        std::vector<int> numbers;
        for (const auto& sent : server->received(ConversationScene::kGetScriptPath)) {
            numbers.push_back(qfn::JSON::decodeObjectFromString(sent.data)["no"].asInt());
        }
        return numbers;
    }
    // Plays the conversation screen on top to its end, tapping finished messages away, and waits
    // for the screen below to be back; false when either does not happen.
    bool playConversationBackTo(SceneBase* below) {
        if (!stepUntil([] { return running<ConversationScene>() && running<ConversationScene>()->getPlayer(); })) {
            return false;
        }
        return stepUntil(
            [&] {
                ConversationScene* screen = running<ConversationScene>();
                ConversationPlayer* player = screen ? screen->getPlayer() : nullptr;
                if (player && player->isWaitingForTap() && player->getMessage()->isOut()) touches.tap(60, 250);
                return runningScreen() == below;
            },
            3000);
    }
    std::string shoot(const std::string& name) {
        support::waitForWorkers([] { return engine::TextureCache::shared().pendingBackgroundLoads() == 0; });
        return shots.shoot(frames, "replay", name);
    }

    support::ScreenSteps steps{frames, touches};
    // The taps' sounds (sheet, cue), in order.
    std::vector<std::pair<int, int>> sounds;
    support::ScreenDoubles makers;
    support::RenderShots shots;
    static inline support::LocalServer* server = nullptr;
};

}  // namespace replaytest
