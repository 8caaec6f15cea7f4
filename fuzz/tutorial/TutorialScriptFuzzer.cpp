// Tutorial scripts: the input is read as "tutorial/main/1.xml" through the bounded read and
// walked by the service over a running screen, with taps in and outside a waited rectangle,
// the screen's continuations and frames for the timed waits, moves and popups. The texts of the
// input are also cleaned as balloons and popups clean theirs.
#include "data/user/UserTutorial.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "support/FuzzEnvironment.h"
#include "tutorial/TutorialScriptText.h"
#include "tutorial/TutorialService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& environment = fuzz::FuzzEnvironment::shared();
    environment.write("tutorial/main/1.xml", data, size);
    const std::string cleaned = TutorialScriptText::clean(fuzz::textOf(data, size));
    if (cleaned.size() > size) __builtin_trap();
    {
        engine::Director& director = engine::Director::shared();
        engine::Scene* scene = engine::Scene::create();
        director.runWithScene(scene);
        director.step(1.0f / 30.0f);
        engine::Layer* screen = engine::Layer::create();
        scene->addChild(screen);
        TutorialService* service = TutorialService::getInstance();
        service->attachTutorialLayer(screen);
        engine::EventDispatcher& events = director.eventDispatcher();
        const engine::Vec2 taps[] = {{10, 10}, {284, 160}, {560, 310}};
        for (int round = 0; round < 4; ++round) {
            for (const engine::Vec2& at : taps) {
                events.handleTouch(engine::TouchPhase::Began, 1, at);
                events.handleTouch(engine::TouchPhase::Ended, 1, at);
            }
            service->updateTutorialLayer();
            for (int frame = 0; frame < 10; ++frame) director.step(1.0f / 30.0f);
        }
        TutorialService::destroyInstance();
        UserTutorial::destroyInstance();
    }
    engine::Director::reset();
    engine::ReleasePool::shared().drain();
    engine::SpriteFrameCache::shared().removeAll();
    engine::TextureCache::shared().removeAll();
    environment.remove("tutorial");
    return 0;
}
