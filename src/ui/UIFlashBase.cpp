#include "ui/UIFlashBase.h"

#include <new>

#include "engine/Director.h"
#include "engine/Fade.h"
#include "engine/FileSystem.h"
#include "engine/Invoke.h"
#include "engine/Label.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "ui/EngineUtils.h"
#include "ui/LWFNodeEx.h"
#include "ui/ModalLayer.h"

namespace {

// Black bands above and below the design area, where a taller screen shows past it.
engine::Node* createBlankBands() {
    auto* bands = engine::Node::create();
    const engine::Size area = EngineUtils::kVisibleSize;
    constexpr float kBand = 53.0f;  // (426 - 320) / 2: the band of a 4:3 screen
    auto* top = engine::ColorLayer::create({0, 0, 0, 255}, area.width, kBand);
    top->setPosition(0, area.height);
    auto* bottom = engine::ColorLayer::create({0, 0, 0, 255}, area.width, kBand);
    bottom->setPosition(0, -kBand);
    bands->addChild(top);
    bands->addChild(bottom);
    bands->setName("MarginBand");
    return bands;
}

}  // namespace

UIFlashBase* UIFlashBase::create(const char* file, const EndCallback& endCallback, bool skip) {
    auto* popup = new (std::nothrow) UIFlashBase();
    if (popup && popup->init(file, endCallback, skip)) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

bool UIFlashBase::init(const char* file, const EndCallback& endCallback, bool skip) {
    if (!engine::Layer::init()) return false;
    endCallback_ = endCallback;
    skip_ = skip;

    mask_ = ModalLayer::create(engine::Color4{0, 0, 0, 0});
    mask_->setVisible(true);
    mask_->runAction(engine::Series::create(
        {engine::Fade::to(kDimSeconds, kDimOpacity), engine::Invoke::create([this] { start(); })}));
    mask_->_touchCallbacks[ModalLayer::Ended] = [this](ModalLayer* layer) { maskTouchEnded(layer); };
    // An animation covers its screen, not what is raised above it: an error popup that a request
    // sent during the animation opens must take its own taps.
    mask_->blockInDrawingOrder();
    addChild(mask_);

    const std::string path = file ? file : "";
    if (!path.empty() && engine::FileSystem::shared().fileExists(path)) {
        animation_ = LWFNodeEx::create(path);
        if (animation_) {
            animation_->setVisible(false);
            animation_->player()->setActive(false);
            const engine::Size visible = EngineUtils::kVisibleSize;
            animation_->setPosition(visible.width * 0.5f, visible.height * 0.5f);
            animation_->setLwfFitWidth(visible.width);
            addChild(animation_);
        }
    }

    marginBand_ = createBlankBands();
    addChild(marginBand_);
    scheduleUpdate();
    return true;
}

void UIFlashBase::start() {
    if (started_) return;
    started_ = true;
    if (animation_) {
        animation_->setVisible(true);
        animation_->player()->setActive(true);
        return;
    }
    const engine::Size visible = EngineUtils::kVisibleSize;
    if (auto* label = engine::Label::createSystem(kPlaceholderText, "", 20)) {
        label->setName("Placeholder");
        label->setPosition(visible.width, visible.height * 0.5f);
        label->runAction(engine::Move::to(kPlaceholderSeconds, {0, visible.height * 0.5f}));
        addChild(label);
    }
    scheduleOnce([this](float dt) { test(dt); }, kPlaceholderSeconds, "test");
}

void UIFlashBase::maskTouchEnded(engine::Node*) {
    // Ending may remove the last reference to this popup (and to the mask calling us).
    engine::Handle<UIFlashBase> keep(this);
    if (skip_) end();
    if (onTouchEnded_) {
        auto callback = onTouchEnded_;  // the callback may clear or replace itself
        callback();
    }
}

void UIFlashBase::end() {
    // Once removed, a popup never ends again (a tap and the timer in one frame, say).
    if (removed_) return;
    engine::Handle<UIFlashBase> keep(this);
    if (endCallback_) {
        auto callback = endCallback_;
        callback(nullptr);
    }
    if (autoRemove_) {
        removed_ = true;
        unscheduleUpdate();
        unscheduleAll();
        removeFromParent();
    }
}

void UIFlashBase::test(float) { end(); }

void UIFlashBase::update(float dt) {
    engine::Layer::update(dt);
    if (!animation_ || !animation_->player()->isActive()) return;
    lwf::Movie* root = animation_->player()->searchMovieInstance(LWFNodeEx::kRoot);
    if (root && !root->isPlaying()) end();
}
