#pragma once

#include "shop/GachaTenRenSceneBase.h"
#include "shop/ShopScreenNames.h"

class GachaTenRenFlash;
class GachaTenRenResultButton;
class RopeTouchLayer;
class TouchLayer;

// The multi-draw's summoning: the rope, the reveals one after another, then the end buttons.
class GachaTenRenFlashScene : public GachaTenRenSceneBase {
public:
    static constexpr const char* kScreenName = ShopScreenNames::kGachaTenRenFlash;
    static constexpr const char* kRopeLabel = "start";

    static engine::Scene* createScene(int gachaId) { return inPlainScene(create(gachaId)); }
    static GachaTenRenFlashScene* create(int gachaId) { return engine::createObject<GachaTenRenFlashScene>(gachaId); }
    bool init(int gachaId);
    using GachaTenRenSceneBase::init;

    bool sceneLoadStateStart();
    // A tap anywhere: the rope first, then the animation's own.
    void callbackTouch(engine::Node* sender);
    // The animation has ended: the buttons show.
    void showButtons();

    GachaTenRenFlash* getAnimation() const { return animation_; }
    RopeTouchLayer* getRope() const { return rope_; }
    GachaTenRenResultButton* buttonLayer() const { return buttons_; }
    TouchLayer* touchLayer() const { return touchLayer_; }

private:
    GachaTenRenFlash* animation_ = nullptr;  // children
    RopeTouchLayer* rope_ = nullptr;
    GachaTenRenResultButton* buttons_ = nullptr;
    TouchLayer* touchLayer_ = nullptr;
};
