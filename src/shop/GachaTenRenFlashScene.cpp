/*
 * Builds the ten-draw's animation screen in a single load step and routes its taps. The touch
 * layer passes each tap to callbackTouch(), which serves the rope and then the animation. When the
 * animation reports its end, showButtons() uncovers the end buttons, whose actions come from the
 * base class.
 */
#include "shop/GachaTenRenFlashScene.h"

#include "shop/GachaTenRenFlash.h"
#include "shop/GachaTenRenResultButton.h"
#include "shop/RopeTouchLayer.h"
#include "ui/EngineUtils.h"
#include "ui/TouchLayer.h"

namespace {
// In the order added: the touch layer over the animation and the rope, the end buttons over the
// touch layer (which swallows what it takes, so the buttons' taps must reach them first); the
// popups lie above all.
constexpr int kTouchZ = 0;
constexpr int kButtonZ = 0;
}  // namespace

bool GachaTenRenFlashScene::init(int gachaId) {
    if (!GachaTenRenSceneBase::init()) return false;
    setMarginBand(1, 10);
    gachaId_ = gachaId;
    setSceneLoadState(&GachaTenRenFlashScene::sceneLoadStateStart);
    return true;
}

bool GachaTenRenFlashScene::sceneLoadStateStart() {
    setSceneLoadState(nullptr);
    loadDraw();
    const engine::Size visible = EngineUtils::kVisibleSize;
    // buttons_ is still null at this point and is filled further down, hence the check in
    // showButtons().
    animation_ = GachaTenRenFlash::create(gachaId_, [this] { showButtons(); });
    if (animation_) {
        animation_->setLwfFitWidth(visible.width);
        animation_->setPosition(visible.width * 0.5f, visible.height * 0.5f);
        addChild(animation_);
        rope_ = RopeTouchLayer::create(animation_, LWFNodeEx::kRoot, kRopeLabel);
    }
    if (rope_) {
        rope_->setAnchorIgnoredForPosition(false);
        // Anchored at its top centre, the rope hangs from the screen's upper edge, at 80% of the
        // width: x is 512 for a width of 640.
        rope_->setAnchor({0.5f, 1.0f});
        rope_->setPosition(visible.width * 0.8f, visible.height);
        addChild(rope_);
    }
    touchLayer_ = TouchLayer::create(visible);
    if (touchLayer_) {
        touchLayer_->setTouchCallbackFunc(TouchBase::ShortTouch, [this](engine::Node* sender) { callbackTouch(sender); });
        addChild(touchLayer_, kTouchZ);
    }
    buttons_ = GachaTenRenResultButton::create(gachaId_);
    if (buttons_) {
        buttons_->setVisible(false);
        addChild(buttons_, kButtonZ);
        bindEndButtons(buttons_);
    }
    return true;
}

void GachaTenRenFlashScene::callbackTouch(engine::Node*) {
    if (!animation_) return;
    // The rope has to come first: the animation's callbackTouch() leaves kStateWait, so in the
    // other order this test would fail on the very first tap.
    if (animation_->getState() == GachaTenRenFlash::kStateWait && rope_) rope_->callbackTouch();
    animation_->callbackTouch();
}

void GachaTenRenFlashScene::showButtons() {
    if (buttons_) buttons_->setVisible(true);
}
