#pragma once

#include "core/SceneBase.h"

// The bird mini-game's screen: where the launch road ends. Its scene has a physics world; the
// game's layer joins the screen the first time it enters.
class MivyBirdScene : public SceneBase {
public:
    static engine::Scene* createScene();
    static MivyBirdScene* create();
    bool init() override;
    void onEnter() override;

    bool isLayerAdded() const { return layerAdded_; }

private:
    bool layerAdded_ = false;
};
