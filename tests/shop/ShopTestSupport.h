#pragma once

#include <string>

#include "home/HomeTestSupport.h"
#include "shop/MissionScene.h"
#include "shop/PresentScene.h"
#include "shop/ShopScreens.h"

namespace shoptest {

// The present box and the mission screen as a player of a fixture account meets them, against
// the local server, with the hub's fixture (tables loaded, the screens above recorded doubles).
class ShopTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        installShopScreens();
        makers.install({"main-character-status", "make", "profile", "synthesis", "party", "guest-setting"}, false);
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
