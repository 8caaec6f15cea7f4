#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "core/HttpClientEx.h"
#include "core/UnexpectedErrorPopup.h"
#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "data/master/AvatarMaster.h"
#include "data/master/CharacterMaster.h"
#include "data/user/UiDataTables.h"
#include "data/user/UserFriend.h"
#include "data/user/UserStatus.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "lib/JSON.h"
#include "social/SocialScreens.h"
#include "support/ScreenTest.h"
#include "support/SceneQuery.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"
#include "ui/RegistManager.h"
#include "ui/SystemErrorLayer.h"
#include "ui/UiFixture.h"
#include "ui/UiDataProvider.h"

namespace socialtest {

// The friend screens as a player of a fixture account meets them, against the local server: the
// player's friend and status tables as the server holds them, the masters the profiles read, and
// the screens opened through SceneFactory as the home menu and --screen open them.
class FriendScreenTest : public support::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        installSocialScreens();
        // The home screen and the character detail stand above this library: doubles record them.
        makers.install({"home", "chara-detail"}, false);
        load<AvatarMaster>(fixture("tables/master/avatar_master.json"));
        load<CharacterMaster>(fixture("tables/master/character_master.json"));
        play("friends");
    }
    void TearDown() override {
        UiDataProvider::install(nullptr);
        for (auto destroy : {&AvatarMaster::destroyInstance, &CharacterMaster::destroyInstance}) destroy();
        UserFriend::destroyInstance();
        UserStatus::destroyInstance();
        RegistManager::destroyInstance();
        ScreenTest::TearDown();
    }

    // Plays the fixture account: its friend and status tables as the server answers them.
    void play(const std::string& account) {
        RegistManager::getOrCreate()->useAccountInMemory("fixture-" + account);
        ASSERT_TRUE(UserFriend::getOrCreate()->initRequest());
        ASSERT_TRUE(waitForIdle());
        ASSERT_TRUE(UserStatus::getInstance()->initRequest());
        ASSERT_TRUE(waitForIdle());
    }
    // A server fixture file's JSON (relative to server/data).
    static engine::ValueMap fixture(const std::string& relative) {
        std::ifstream in(std::string(MIVY_SOURCE_DIR) + "/server/data/" + relative);
        std::stringstream text;
        text << in.rdbuf();
        return qfn::JSON::decodeObjectFromString(text.str());
    }
    // A stored player as the server shows it to the played account (the search by own id), for
    // replies a test scripts from it.
    engine::ValueMap storedPlayer(int ownId) {
        engine::ValueMap player;
        const bool sent = HttpClientEx::getInstance()->sendPost(
            "/friend/find.php", engine::ValueMap{{"find_own_id", engine::Value(std::to_string(ownId))}},
            [&](engine::ValueMap& reply) {
                if (reply.count("friend") && reply.at("friend").type() == engine::Value::Type::Map) {
                    player = reply.at("friend").asValueMap();
                }
            });
        EXPECT_TRUE(sent && waitForIdle());
        EXPECT_FALSE(player.empty()) << "no stored player " << ownId;
        return player;
    }
    template <class T>
    static void load(engine::ValueMap table) {
        T::destroyInstance();
        T::createInstance();
        T::_instance->initResponse(table);
    }
    template <class T>
    static void loadJson(const std::string& json) {
        load<T>(qfn::JSON::decodeObjectFromString(json));
    }

    // time and the network
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 600) { return steps.stepUntil(done, maxFrames); }
    // Lets the running slides, moves and popup animations end.
    void settle(float seconds = 0.8f) { steps.settle(seconds); }
    bool waitForImages() {
        const bool loaded =
            support::waitForWorkers([] { return engine::TextureCache::shared().pendingBackgroundLoads() == 0; });
        settle(0.1f);
        return loaded;
    }

    // screens
    // Opens a screen by name the way the home menu and --screen do, and waits until it shows.
    template <class T>
    T* open(const std::string& name) {
        engine::Scene* next = SceneFactory::createScene(name);
        EXPECT_NE(next, nullptr) << name;
        if (!next) return nullptr;
        engine::Handle<engine::Scene> held(next);
        SceneBase::replaceScene(next, kTransitionAnimationLoading);
        T* screen = nullptr;
        EXPECT_TRUE(stepUntil([&] {
            screen = running<T>();
            return engine::Director::shared().runningScene() == next && screen && screen->layout();
        })) << name;
        settle();
        return screen;
    }

    // what the player sees
    // Taps the middle of a table cell's layout, scrolled into sight first as a player drags it.
    void tapCell(engine::ui::TableView* table, size_t index) {
        ASSERT_NE(table, nullptr);
        const float bottom = table->offsetFromIndex(index).y;
        table->setContentOffset({0, std::clamp(-bottom, table->minContainerOffset().y, 0.0f)});
        frames.step();
        engine::ui::TableCell* cell = table->cellAtIndex(index);
        auto* layout = cell ? dynamic_cast<CSLoaderEx*>(cell->childByName("layer")) : nullptr;
        ASSERT_NE(layout, nullptr) << "no cell " << index << " in sight";
        touches.tapNode(layout->root());
    }
    std::vector<int> friendIds() const {
        std::vector<int> ids;
        for (const auto& [id, row] : UserFriend::getOrCreate()->getFriendIndex()) ids.push_back(id);
        return ids;
    }
    std::string shoot(const std::string& name) { return shots.shoot(frames, "friends", name); }
};

}  // namespace socialtest
