// The desktop entry: the platform's host runs the app's first scene.
#include "engine/Scene.h"
#include "render/DesktopHost.h"

namespace {

engine::Scene* makeFirstScene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    if (engine::ColorLayer* background = engine::ColorLayer::create({24, 26, 38, 255})) {
        background->setName("Background");
        scene->addChild(background);
    }
    return scene;
}

}  // namespace

int main(int argc, char** argv) { return render::DesktopHost::main(argc, argv, makeFirstScene); }
