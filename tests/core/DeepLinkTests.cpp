/*
 * Sends app links through the native entry point and checks where the running game goes. A link is
 * handed over on the Java thread, waits in the main thread's queue and takes effect at a following
 * frame, so the tests deliver first, look at the unchanged state, then step frames and look again.
 * A player without an account lands on the logo screen, while a registered one reaches the
 * recorder only through a versus link with a room key. The singletons and routes involved are
 * static, so set-up and tear-down clear them around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "core/DeepLinkRoutes.h"
#include "core/LogoScene.h"
#include "core/SceneBase.h"
#include "core/SoundManager.h"
#include "engine/Director.h"
#include "engine/MainThread.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "java/AppClasses.h"
#include "java/JavaThread.h"
#include "java/Registry.h"
#include "lib/AppUtils.h"
#include "lib/NativeEntryPoints.h"
#include "support/EngineFixture.h"
#include "support/TempPaths.h"
#include "ui/RegistManager.h"
#include "ui/SystemErrorLayer.h"

namespace {

using namespace std::chrono_literals;

// Links arrive as the main activity delivers them, through exeCppUrl on the Java thread, into a
// running screen; the arena's "versus" route is a recorder.
class DeepLinkTest : public support::EngineFixture {
protected:
    struct Routed {
        std::string key;
        bool onMainThread = false;
    };

    void SetUp() override {
        EngineFixture::SetUp();
        RegistManager::destroyInstance();
        AppUtils::destroyInstance();
        qfn::NativeEntryPoints::install();
        DeepLinkRoutes::install();
        // The route is static and this lambda captures the fixture, so TearDown has to clear it
        // before the fixture is destroyed.
        AppUtils::setVersusRoute([this](const std::string& key) {
            routed.push_back({key, std::this_thread::get_id() == mainThread});
        });
        before = engine::Scene::create();
        before->setName("Before");
        engine::Director::shared().runWithScene(before);
        frames.step();
    }
    void TearDown() override {
        AppUtils::setVersusRoute(nullptr);
        AppUtils::setNewbieCheck(nullptr);
        AppUtils::setStartRoute(nullptr);
        AppUtils::destroyInstance();
        RegistManager::destroyInstance();
        SystemErrorLayer::destroyInstance();
        SoundManager::destroyInstance();
        // One test closes this static guard. Left closed, it would carry over into whatever runs
        // next in the same process.
        SceneBase::_sceneReplaceScene = true;
        EngineFixture::TearDown();
    }

    // Call this before delivering: with the file in place a link goes on to the route, without it
    // the link restarts the game at the logo.
    void registerAccount() { paths.writeFile("writable/" + std::string(RegistManager::kFileNameUniqueData), "uuid-1"); }

    // The main activity hands the link to the native side from its own thread; this returns
    // once that thread is done with it, before any frame ran.
    void deliver(const std::string& host, const std::string& query) {
        java::AppClasses::openDeepLink(host, query);
        // The marker task is posted behind the link's own work, so the promise is set only once
        // that work is done. It is shared because, after a timeout, the task may still run when
        // this function has already returned.
        auto done = std::make_shared<std::promise<void>>();
        java::JavaThread::shared().post([done] { done->set_value(); });
        ASSERT_EQ(done->get_future().wait_for(10s), std::future_status::ready);
    }

    static engine::Scene* running() { return engine::Director::shared().runningScene(); }

    support::TempPaths paths;
    engine::Scene* before = nullptr;
    std::vector<Routed> routed;
    std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(DeepLinkTest, APlayerWithoutAnAccountStartsAfreshAtTheLogoWhateverTheHost) {
    for (const char* host : {"versus", "news"}) {
        SCOPED_TRACE(host);
        engine::Scene* current = running();
        // The one-request guard of screen changes is closed: the link passes it.
        SceneBase::_sceneReplaceScene = false;
        deliver(host, "key=abc");
        EXPECT_EQ(running(), current) << "nothing moves before the next frame";
        frames.step(2);
        engine::Scene* scene = running();
        // In the second round the current scene is the logo scene of the first, so this also shows
        // that another link builds a new scene instead of keeping the old one.
        ASSERT_NE(scene, current);
        EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(scene), nullptr) << "no transition";
        EXPECT_NE(dynamic_cast<LogoScene*>(scene->childByTag(SceneBase::kSceneTag)), nullptr);
        EXPECT_TRUE(routed.empty());
    }
}

TEST_F(DeepLinkTest, AnEmptyHostChangesNothing) {
    // The count is compared with its earlier value, so the test does not need the queue to start
    // empty.
    const size_t queued = engine::MainThreadQueue::shared().pendingCount();
    deliver("", "key=abc");
    EXPECT_EQ(engine::MainThreadQueue::shared().pendingCount(), queued);
    frames.step(2);
    EXPECT_EQ(running(), before);
    EXPECT_EQ(AppUtils::_instance, nullptr);
}

TEST_F(DeepLinkTest, ARegisteredPlayersVersusLinkReachesTheRouteOnTheMainThreadAtTheNextFrame) {
    registerAccount();
    // The route gets the value of "key" alone: "key=room-42&from=line" gives "room-42".
    deliver("versus", "key=room-42&from=line");
    EXPECT_TRUE(routed.empty());
    frames.step();
    ASSERT_EQ(routed.size(), 1u);
    EXPECT_EQ(routed[0].key, "room-42");
    EXPECT_TRUE(routed[0].onMainThread);
    ASSERT_NE(AppUtils::_instance, nullptr);
    EXPECT_TRUE(AppUtils::_instance->isVersusLink());
    frames.step();
    EXPECT_EQ(running(), before) << "the route decides where to go";
}

TEST_F(DeepLinkTest, ARegisteredPlayersOtherLinksDoNothing) {
    registerAccount();
    deliver("news", "key=abc");
    deliver("versus", "room=abc");  // no room key: ignored
    frames.step(2);
    EXPECT_TRUE(routed.empty());
    EXPECT_EQ(running(), before);

    // Until the arena installs its route, a versus link leads nowhere.
    AppUtils::setVersusRoute(nullptr);
    deliver("versus", "key=abc");
    frames.step(2);
    EXPECT_EQ(running(), before);
}

// Both links wait in the queue before a frame runs. If the host were kept in one shared place, the
// second link would overwrite the first, and "first" would be lost or "second" routed; the
// reversed pair checks the other order.
TEST_F(DeepLinkTest, TwoLinksInQuickSuccessionRouteByTheirOwnHosts) {
    registerAccount();
    deliver("versus", "key=first");
    deliver("news", "key=second");
    frames.step();
    ASSERT_EQ(routed.size(), 1u);
    EXPECT_EQ(routed[0].key, "first");
    EXPECT_FALSE(AppUtils::_instance->isVersusLink()) << "the last link routed was not a versus link";

    deliver("news", "key=third");
    deliver("versus", "key=fourth");
    frames.step();
    ASSERT_EQ(routed.size(), 2u);
    EXPECT_EQ(routed[1].key, "fourth");
}

TEST_F(DeepLinkTest, TheOfferWallsConnectEntryIsHeardAndDoesNothing) {
    java::Registry& registry = java::Registry::shared();
    bool found = false;
    // The flag reports whether a native function is registered under this name and signature,
    // which is what shows that the entry is heard.
    registry.callNative(java::AppClasses::mainActivityClass(), "tapjoyConnect", "()V", {}, &found);
    EXPECT_TRUE(found);
    frames.step();
    EXPECT_EQ(running(), before);
}

}  // namespace
