/*
 * Keeps the id in init and builds the screen later, in a load state that asks the derived class's
 * shownOf for what to draw. The return button and the back key share one callback, which pops the
 * scene.
 */
#include "room/LandItemDetailScene.h"

#include "engine/Sprite.h"
#include "ui/CSLoaderEx.h"

bool LandItemDetailScene::init(int id) {
    if (!SceneBase::init()) return false;
    id_ = id;
    setSceneLoadState(&LandItemDetailScene::sceneLoadStateLayerLoad);
    return true;
}

bool LandItemDetailScene::sceneLoadStateLayerLoad() {
    const Shown shown = shownOf(id_);
    layout_ = loadLayout(
        kFile, {},
        {
            {"ReturnButton", [this](engine::Node*) { callbackReturn(); }},
        },
        [this] { callbackReturn(); });
    if (!layout_) {
        // The state is cleared on this path too, and layout_ stays null, which getLayout then
        // hands out.
        setSceneLoadState(nullptr);
        return true;
    }
    layout_->setLabelString("NameFrame.Text", shown.name);
    layout_->setLabelString("ProfileFrame.Text", shown.profile);
    layout_->setLabelString("StoryFrame.Text", shown.story);
    // A picture that can't be created leaves "ImageNode" without one, while the texts stay.
    if (engine::Sprite* picture = engine::Sprite::create(shown.picture)) {
        picture->setAnchor({0.5f, 0.5f});
        layout_->addChildCenter("ImageNode", picture);
    }
    layout_->setVisibleFromNameList({"UseButton"}, false, true);
    setSceneLoadState(nullptr);
    return true;
}

void LandItemDetailScene::callbackReturn() { popSwitchScene(kTransitionAnimationLoading); }
