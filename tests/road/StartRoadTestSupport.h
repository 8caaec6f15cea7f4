/*
 * Gives the start road's tests a fixture with one local server for the suite, the screens
 * registered in SceneFactory, and helpers that step frames and tell which screen runs or comes
 * next. SetUp builds the services up on an emptied factory, and TearDown destroys the singletons,
 * so tables and accounts do not pass from one test to another. A test usually calls loadTables,
 * asks for a screen change, reads it with pending() and then steps on with waitFor or stepUntil.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/scene/BattleSceneScreens.h"
#include "battle/view/BattleViewScreens.h"
#include "core/HttpClientEx.h"
#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "core/SwitchScene.h"
#include "core/TransitionSwitchScene.h"
#include "data/ini/DataIniFileManager.h"
#include "data/master/MainteDataManager.h"
#include "data/user/DataBaseManager.h"
#include "data/user/UserTutorial.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "home/HomeScreens.h"
#include "quest/QuestScreens.h"
#include "startup/DataManager.h"
#include "startup/StartupScreens.h"
#include "startup/StartupServices.h"
#include "road/StartupRoadScreens.h"
#include "story/StoryScreens.h"
#include "support/ApiSteps.h"
#include "support/LayoutReading.h"
#include "support/RenderShots.h"
#include "support/SceneQuery.h"
#include "support/SuiteServer.h"
#include "tutorial/TutorialService.h"
#include "ui/CSPopup.h"
#include "ui/RegistManager.h"
#include "ui/SystemErrorLayer.h"
#include "ui/UiFixture.h"
#include "popup/UiPopupServices.h"

namespace roadtest {

constexpr const char* kRegist = "/user/regist_conf.php";
constexpr const char* kManifest = "/resources/get_manifest.php";
constexpr const char* kFile = "/resources/get_file.php";
constexpr const char* kMainte = "/mainte/get_mainte_last_date.php";
constexpr const char* kUpdateCheck = "/user/update_check.php";
constexpr const char* kSetName = "/user/set_name.php";

// The start road's screens as the game binary runs them, against the local server: every
// library's screens installed as main.cpp installs them, the start-up services as at launch.
class RoadTest : public uitest::UiFixture, protected support::LayoutReading {
protected:
    static void SetUpTestSuite() { support::SuiteServer::start(server); }
    static void TearDownTestSuite() { support::SuiteServer::stop(server); }
    void SetUp() override {
        UiFixture::SetUp();
        // Comes before the screens and services, so SetUp ends here when the server cannot be made
        // ready.
        ASSERT_TRUE(support::SuiteServer::prepare(server));
        SceneBase::_sceneReplaceScene = true;
        // Emptied first so that registrations left by another fixture do not mix with those below.
        SceneFactory::clear();
        installStartupScreens();
        installStartupRoadScreens();
        installHomeScreens();
        installBattleViewScreens();
        installQuestScreens();
        installBattleSceneScreens();
        installStoryScreens();
        StartupServices::install();
        UiPopupServices::install();
        SystemErrorLayer::createInstance();
        // Needs the instance created just before, and gives the error layer this test's scene to
        // show in.
        SystemErrorLayer::_instance->setLayer(scene);
        HttpClientEx::destroyInstance();
        TutorialService::destroyInstance();
    }
    void TearDown() override {
        // The dispatcher belongs to the shared director. A test may end while input is switched
        // off, and the next one would then get no touches.
        engine::Director::shared().eventDispatcher().setEnabled(true);
        TutorialService::destroyInstance();
        SceneFactory::clear();
        DataBaseManager::destroyInstance();
        DataIniFileManager::destroyInstance();
        DataManager::destroyInstance();
        MainteDataManager::destroyInstance();
        RegistManager::destroyInstance();
        HttpClientEx::destroyInstance();
        // The layer was given the fixture's scene, so it goes before the fixture takes that scene
        // down.
        SystemErrorLayer::destroyInstance();
        UiFixture::TearDown();
    }

    // The device plays a fixture account ("" for a new device).
    static void useAccount(const std::string& account) {
        // "returning" becomes "fixture-returning", while "" stays empty and means a device without
        // an account.
        RegistManager::getOrCreate()->useAccountInMemory(account.empty() ? std::string() : "fixture-" + account);
    }
    // Every table as the server answers it for the account, as the start road loads them.
    void loadTables(const std::string& account) {
        // The account comes first because the requests below are made in its name.
        useAccount(account);
        DataBaseManager* db = DataBaseManager::getOrCreate();
        DataIniFileManager* ini = DataIniFileManager::getOrCreate();
        ASSERT_TRUE(db->allMasterInitRequest());
        ASSERT_EQ(ini->allInitRequest(), 1);
        ASSERT_TRUE(db->allUserDataInitRequest());
        // The three loads are started one after another without waiting, so the end of each has to
        // be seen here.
        ASSERT_TRUE(stepUntil([&] { return db->MasterInitIsEnd() && ini->initIsEnd() && db->UserInitIsEnd(); }));
        // Forgets the loading's own requests, so a test that counts received requests sees only
        // what it caused.
        ASSERT_TRUE(server->clearRecords());
    }

    // time and the network: frames step with the replies and downloads let in as they come
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 900) {
        return support::ApiSteps::stepUntil(frames, done, maxFrames);
    }
    // Game time passes as the screen plays on, each frame once the replies that can come came.
    void settle(float seconds) { support::ApiSteps::settle(frames, seconds); }

    // screens
    static engine::Node* runningScreen() {
        // A screen is the child with the scene tag, not the scene itself. Null when no scene runs
        // or the scene has no such child.
        engine::Scene* running = engine::Director::shared().runningScene();
        return running ? running->childByTag(SceneBase::kSceneTag) : nullptr;
    }
    template <class T>
    static T* running() {
        // Null both when no screen is up and when the screen is of another type.
        return dynamic_cast<T*>(runningScreen());
    }
    template <class T>
    bool waitFor(int maxFrames = 900) {
        return stepUntil([] { return running<T>() != nullptr; }, maxFrames);
    }
    // The screen change just asked for: the screen it leads to and its transition.
    struct Pending {
        engine::Node* screen = nullptr;
        int type = -1;
    };
    static Pending pending() {
        Pending out;
        engine::Director& director = engine::Director::shared();
        // A change may already have become the running scene, so that one is looked at when no
        // next scene is set.
        engine::Scene* next = director.nextScene() ? director.nextScene() : director.runningScene();
        engine::Scene* holder = next;
        // A transition wraps the scene it brings in. Its own type counts, and the search goes on
        // inside the incoming scene.
        if (auto* transition = dynamic_cast<TransitionSwitchScene*>(next)) {
            out.type = transition->animationType();
            holder = transition->incomingScene();
        }
        auto* switching = holder ? dynamic_cast<SwitchScene*>(holder->childByTag(SceneBase::kSceneTag)) : nullptr;
        // An ordinary screen under the tag means there is no destination to report.
        if (!switching) return out;
        // The switch's own type is used only when no transition around it has given one.
        if (out.type < 0) out.type = switching->animationType();
        engine::Scene* destination = switching->destinationScene();
        // The destination's screen exists already but is not running yet, so it can be checked by
        // type before it shows.
        out.screen = destination ? destination->childByTag(SceneBase::kSceneTag) : nullptr;
        return out;
    }
    // Opens a screen of SceneFactory as the retry popups do, and waits for it.
    void open(const std::string& name) {
        SceneBase::_sceneReplaceScene = true;
        engine::Scene* next = SceneFactory::createScene(name);
        ASSERT_NE(next, nullptr);
        SceneBase::replaceScene(next, kTransitionAnimationLoading);
    }
    // The requested paths in the order the server recorded them, for checks on which request came
    // first.
    std::vector<std::string> paths() {
        std::vector<std::string> out;
        for (const auto& received : server->received()) out.push_back(received.path);
        return out;
    }
    // The first place of the path, or -1 when it was not asked for. Check for -1 before comparing
    // two places, since -1 would count as earlier than everything.
    static int indexOf(const std::vector<std::string>& list, const std::string& path) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] == path) return static_cast<int>(i);
        }
        return -1;
    }

    // Inline, so that several test files can include this header and still share a single
    // definition.
    inline static support::LocalServer* server = nullptr;
    support::RenderShots shots;
};

}  // namespace roadtest
