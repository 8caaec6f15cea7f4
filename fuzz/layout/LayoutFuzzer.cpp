// Layout files: the tree, its timelines and a few frames of them, as a screen would show them.
#include "engine/Director.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/LayoutTimeline.h"
#include "support/FuzzEnvironment.h"

using engine::layout::LayoutLoader;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The input is "input.csb", so that an input may include itself.
    fuzz::FuzzEnvironment::shared().write("input.csb", data, size);
    {
        engine::Handle<engine::Node> root(LayoutLoader::createNode("input.csb", [](engine::Node* node) {
            if (!node->parent()) __builtin_trap();  // the callback sees nodes in their tree
        }));
        engine::Handle<engine::layout::LayoutTimeline> timeline(LayoutLoader::createTimeline("input.csb"));
        if (root) {
            engine::Scene* scene = engine::Scene::create();
            engine::Director::shared().runWithScene(scene);
            scene->addChild(root.get());
            if (timeline) {
                root->runAction(timeline.get());
                for (const std::string& clip : timeline->clipNames()) timeline->play(clip, true);
            }
            for (int frame = 0; frame < 3; ++frame) engine::Director::shared().step(1.0f / 30.0f);
        }
    }
    engine::Director::reset();
    engine::ReleasePool::shared().drain();
    engine::SpriteFrameCache::shared().removeAll();
    engine::TextureCache::shared().removeAll();
    return 0;
}
