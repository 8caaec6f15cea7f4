/*
 * Puts one colour layer into a new scene and names it, so that tests can find it by name.
 */
#include "support/ColourScene.h"

#include "engine/Scene.h"

namespace support {

engine::Scene* colourScene(const engine::Color4& colour) {
    engine::Scene* scene = engine::Scene::create();
    engine::ColorLayer* layer = engine::ColorLayer::create(colour);
    layer->setName("Background");
    scene->addChild(layer);
    return scene;
}

}  // namespace support
