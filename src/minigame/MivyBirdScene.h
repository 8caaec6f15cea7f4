#pragma once

#include <functional>

#include "core/SceneBase.h"

// The bird mini-game's screen: where the launch road ends. Its scene has a physics world; the
// game's layer joins the screen the first time it enters. In its land form (the land's mini-game
// facility) the title's exit button leads back to the facility.
class MivyBirdScene : public SceneBase {
public:
    static engine::Scene* createScene();
    static engine::Scene* createSceneForLand(std::function<void()> exitToLand);
    static MivyBirdScene* create();
    bool init() override;
    void onEnter() override;

    bool isLayerAdded() const { return layerAdded_; }
    bool isLandMode() const { return landMode_; }

private:
    bool layerAdded_ = false;
    bool landMode_ = false;
    std::function<void()> exitToLand_;
};
