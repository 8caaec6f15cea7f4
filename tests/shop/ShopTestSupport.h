#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "core/SwitchScene.h"
#include "core/UnexpectedErrorPopup.h"
#include "data/master/GameUtils.h"
#include "data/user/UserTutorial.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/Transition.h"
#include "engine/ui/Text.h"
#include "lib/DateTime.h"
#include "lib/JSON.h"
#include "home/HomeTestSupport.h"
#include "shop/GachaMainScene.h"
#include "shop/MissionScene.h"
#include "shop/PresentScene.h"
#include "shop/ShopScreens.h"
#include "support/ScreenTest.h"
#include "support/SceneQuery.h"
#include "ui/CSLoaderEx.h"

namespace shoptest {

// The summoning screen as the player of the fixture account `gacha` meets it, against the local
// server: every table loaded as the start road loads them, the screen opened through SceneFactory
// as the footer and --screen open it, and the screens above it (home, the draw animations and
// results, the stone shop) recorded by doubles. The clock stands at a fixed day inside every
// open summon's window.
class GachaScreenTest : public support::ScreenTest {
protected:
    static constexpr const char* kDay = "2024-04-01 12:00:00";

    void SetUp() override {
        setUpGacha();
        if (HasFatalFailure()) return;
        play("gacha");
    }
    // All of SetUp but the account, for the suites that play another.
    void setUpGacha() {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        GameUtils::setFixedNow(qfn::DateTime::toUnixTime(kDay));
        installShopScreens();
        makers.install({"home", "gacha-flash", "gacha-ten-flash", "gacha-ten-result", "chara-list"});
        // The stone shop answers no scene, so that the screen under test stays.
        makers.install({"stone-shop"}, false);
        recordSounds();
    }
    void TearDown() override {
        GameUtils::setFixedNow(0);
        ScreenTest::TearDown();
    }

    static void setMainStep(int step) {
        if (UserTutorialValue* tutorial = UserTutorial::getOrCreate()->getValue()) tutorial->main_step = step;
    }

    // Opens the summoning screen as the footer does and waits until it shows.
    GachaMainScene* openGacha(bool retry = false) {
        engine::Scene* next = SceneFactory::createScene("gacha", {{"retry", engine::Value(retry)}});
        EXPECT_NE(next, nullptr);
        if (!next) return nullptr;
        engine::Handle<engine::Scene> held(next);
        EXPECT_TRUE(waitForSwitch());
        SceneBase::_sceneReplaceScene = true;
        SceneBase::replaceScene(next, kTransitionAnimationLoading);
        GachaMainScene* screen = nullptr;
        EXPECT_TRUE(stepUntil([&] {
            screen = dynamic_cast<GachaMainScene*>(runningScreen());
            return engine::Director::shared().runningScene() == next && screen && screen->getLayout();
        }));
        settle();
        return screen;
    }

    // input
    void tap(CSLoaderEx* layout, const std::string& path) {
        engine::Node* node = layout ? layout->searchChild(path) : nullptr;
        ASSERT_NE(node, nullptr) << path;
        touches.tapNode(node);
        frames.step();
    }
    // Taps and waits out the popup's arrival.
    void tapAndSettle(CSLoaderEx* layout, const std::string& path) {
        tap(layout, path);
        settle();
    }
    // Turns the carousel to the summon of the id by its arrow.
    void turnTo(GachaMainScene* screen, int gachaId) {
        for (size_t i = 0; i < screen->gachaList().size(); ++i) {
            if (screen->currentEntry() && screen->currentEntry()->gacha_id() == gachaId) return;
            tap(screen->getLayout(), "NextButton");
            settle(0.6f);
        }
        ASSERT_TRUE(screen->currentEntry() && screen->currentEntry()->gacha_id() == gachaId) << gachaId;
    }

    // reading
    static std::string textOf(CSLoaderEx* layout, const std::string& path) {
        auto* text = layout ? layout->searchChild<engine::ui::Text>(path) : nullptr;
        return text ? text->string() : "<none>";
    }
    // The request's own parameters, without the common keys every request carries.
    engine::ValueMap params(const std::string& path, size_t index = 0) const {
        engine::ValueMap own = sent(path, index);
        for (const char* key : {"uuid", "verUp_flg", "os_type", "update_flg", "change_day_flg", "mainte_flg"}) own.erase(key);
        return own;
    }
    static bool coverShown() {
        return !support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<HttpRequestCover*>(n); }).empty();
    }
    std::string shoot(const std::string& name) { return shootIn("shop", name); }
};

// The present box and the mission screen as a player of a fixture account meets them, against
// the local server, with the hub's fixture (tables loaded, the screens above recorded doubles).
class ShopTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        setUpShop();
        if (HasFatalFailure()) return;
        play("returning");
    }
    // All of SetUp but the account, for the suites that play another.
    void setUpShop() {
        setUpHome();
        if (HasFatalFailure()) return;
        installShopScreens();
        makers.install({"main-status", "make", "profile", "synthesis", "party", "guest-setting"}, false);
    }

    template <class T>
    T* runningScreen() {
        engine::Scene* scene = engine::Director::shared().runningScene();
        return scene ? dynamic_cast<T*>(scene->childByTag(SceneBase::kSceneTag)) : nullptr;
    }
    // Opens a screen by name as the hub does and waits until `ready` holds.
    template <class T>
    T* openScreen(const std::string& name, const std::function<bool(T*)>& ready, bool thenSettle = true) {
        engine::Scene* next = SceneFactory::createScene(name, {});
        EXPECT_NE(next, nullptr);
        if (!next) return nullptr;
        engine::Handle<engine::Scene> held(next);
        SceneBase::replaceScene(next, kTransitionAnimationLoading);
        EXPECT_TRUE(stepUntil([&] {
            T* screen = runningScreen<T>();
            return engine::Director::shared().runningScene() == next && screen && ready(screen);
        }));
        if (thenSettle) settle();
        return runningScreen<T>();
    }
    std::string shootShop(const std::string& name) { return shots.shoot(frames, "shop", name); }
};

}  // namespace shoptest
