#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/HttpClientEx.h"
#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "data/ini/DataIniFileManager.h"
#include "data/ini/LockSettingIni.h"
#include "data/master/GameUtils.h"
#include "data/user/DataBaseManager.h"
#include "data/user/UiDataTables.h"
#include "data/user/UserStatus.h"
#include "data/user/UserTutorial.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/HomeScene.h"
#include "home/HomeSceneServices.h"
#include "home/HomeScreens.h"
#include "lib/JSON.h"
#include "lib/Notifications.h"
#include "startup/DataManager.h"
#include "support/ScreenTest.h"
#include "tutorial/TutorialService.h"
#include "support/SceneQuery.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"
#include "ui/RegistManager.h"
#include "ui/SystemErrorLayer.h"
#include "ui/UiDataProvider.h"
#include "ui/UiFixture.h"

namespace hometest {

constexpr const char* kPushId = HomeScene::kUpdatePushIdPath;
constexpr const char* kPerform = HomeScene::kLoginBonusPerformPath;
constexpr const char* kHelperBonus = HomeScene::kHelperBonusPath;
constexpr const char* kBanner = HomeScene::kBannerIniPath;
constexpr const char* kViewConfig = HomeScene::kViewConfigPath;
constexpr const char* kClearMain = UserTutorial::kClearMainPath;
constexpr const char* kSkipBattle = UserTutorial::kSkipBattlePath;

// The screens the hub's buttons open: they stand above the home library, so doubles record them.
inline const std::vector<std::string> kTargetScreens = {
    "main-equipment", "main-status", "esoteric", "sewing", "avatar-list",
    "synthesis", "evolution-select", "guest-setting", "chara-list", "party", "equip-change", "make", "refining",
    "slot-enchant", "equip-list", "item-shop", "ring-exchange", "stone-shop", "arena-entrance",
    "mission", "present", "land", "gacha", "event-entrance", "continent-select", "area-select"};

// The home hub as a player of a fixture account meets it, against the local server: every
// table loaded from the account as the start road loads them, the hub opened through SceneFactory
// as the other screens and --screen open it, and the services it borrows recorded by doubles.
class HomeTest : public support::ScreenTest {
protected:
    void SetUp() override {
        setUpHome();
        if (HasFatalFailure()) return;
        play("returning");
    }
    // All of SetUp but the account, for the suites that play another.
    void setUpHome() {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        installHomeScreens();
        makers.install(kTargetScreens, false);
        HomeScene::resetHelperBonusCheck();
        GameUtils::setFixedNow(datatestAt(2026, 12, 1, 12));
        TutorialService::destroyInstance();
        installServiceDoubles();
    }
    void TearDown() override {
        engine::Director::shared().eventDispatcher().setEnabled(true);
        HomeSceneServices::install({});
        TutorialService::destroyInstance();
        GameUtils::setFixedNow(0);
        UiDataProvider::install(nullptr);
        DataBaseManager::destroyInstance();
        DataIniFileManager::destroyInstance();
        DataManager::destroyInstance();
        RegistManager::destroyInstance();
        ScreenTest::TearDown();
    }

    // Unix seconds of a local date and hour.
    static long datatestAt(int year, int month, int day, int hour) {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_isdst = -1;
        return static_cast<long>(std::mktime(&tm));
    }

    // What the borrowed services were asked, in order ("penalty").
    std::vector<std::string> serviceCalls;

    void installServiceDoubles() {
        HomeSceneServices::Services services;
        services.arenaPenalty = [this](engine::Node*) {
            serviceCalls.push_back("penalty");
            return false;
        };
        HomeSceneServices::install(services);
    }
    static TutorialService& tutorial() { return *TutorialService::getInstance(); }
    // Whether a main or screen tutorial script is shown on the node.
    static bool tutorialOn(engine::Node* node) {
        return TutorialService::hasInstance() && tutorial().tutorialLayer() &&
               tutorial().tutorialLayer()->parent() == node;
    }

    // The unlock levels: the esoteric skills at `esoteric`, every other feature at level 1.
    static void setLocks(int esoteric) {
        LockSettingIni::getOrCreate()->setValue({{"esoteric", engine::Value(esoteric)}, {"sewing", engine::Value(1)},
                                                 {"refining", engine::Value(1)}, {"enchant", engine::Value(1)},
                                                 {"land", engine::Value(1)}});
    }
    // The account's status record at another level.
    static void setLevel(int level) {
        std::ifstream in(std::string(MIVY_SOURCE_DIR) + "/server/data/accounts/returning/tables/user_status.json");
        std::stringstream text;
        text << in.rdbuf();
        engine::ValueMap table = qfn::JSON::decodeObjectFromString(text.str());
        table["1"].asValueMap()["lv"] = engine::Value(level);
        UserStatus::destroyInstance();
        UserStatus::createInstance();
        UserStatus::_instance->initResponse(table);
    }
    static void setMainStep(int step) { UserTutorial::getOrCreate()->getValue()->main_step = step; }
    static void setPushToken(const std::string& token) {
        qfn::Notifications::getInstance()->onRemoteRegistrationSuccess(token);
    }

    // time and the network
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 600) { return steps.stepUntil(done, maxFrames); }
    // The same while a reply is held: the shared wait lets game time run past what the server
    // holds back on purpose.
    bool stepWhileBusy(const std::function<bool()>& done, int maxFrames = 300) { return stepUntil(done, maxFrames); }
    void settle(float seconds = 0.8f) { steps.settle(seconds); }

    // screens
    static HomeScene* running() {
        engine::Scene* scene = engine::Director::shared().runningScene();
        return scene ? dynamic_cast<HomeScene*>(scene->childByTag(SceneBase::kSceneTag)) : nullptr;
    }
    // Opens the hub on a view as the other screens do, and waits until it is built.
    HomeScene* open(int view) {
        engine::Scene* next = SceneFactory::createScene(HomeScene::kScreenName, {{"view", engine::Value(view)}});
        EXPECT_NE(next, nullptr);
        if (!next) return nullptr;
        engine::Handle<engine::Scene> held(next);
        SceneBase::replaceScene(next, kTransitionAnimationLoading);
        HomeScene* home = nullptr;
        EXPECT_TRUE(stepUntil([&] {
            home = running();
            return engine::Director::shared().runningScene() == next && home && home->view();
        }));
        settle();
        return home;
    }
    // Opens the hub and lets its start sequence run to its end.
    HomeScene* openReady(int view) {
        HomeScene* home = open(view);
        if (!home) return nullptr;
        EXPECT_TRUE(stepUntil([home] { return home->step() == 5 || home->step() == HomeScene::kStepReady; }));
        if (CSPopup* bonus = popupOf(home, HomeScene::kFriendBonusPopupFile)) {
            settle(0.6f);
            tap(bonus, "CloseBtn");
        }
        EXPECT_TRUE(stepUntil([home] { return home->step() == HomeScene::kStepReady; }));
        settle(0.3f);
        return home;
    }
    std::vector<std::string> paths() {
        std::vector<std::string> out;
        for (const auto& received : server->received()) out.push_back(received.path);
        return out;
    }

    // what the player sees
    static CSLoaderEx* view(HomeScene* home) { return home ? dynamic_cast<CSLoaderEx*>(home->view()) : nullptr; }
    template <class T>
    static T* childOf(engine::Node* parent) {
        if (!parent) return nullptr;
        for (engine::Node* child : parent->children()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }
    std::string shoot(const std::string& name) { return shots.shoot(frames, "home", name); }
};

}  // namespace hometest
