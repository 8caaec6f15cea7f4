/*
 * Slides a layout's panel and buttons in and out over a fading mask, measuring both ways from the
 * places init records before anything moves. The popup starts hidden with its touch and back key
 * listeners off; open() turns them on, and close() turns them off before the panel starts to
 * leave. The end of a close is a sequence on the panel: hide, then the follow-up, then
 * _closedCallback. The open_ flag makes a repeated open() or close() do nothing.
 */
#include "ui/CSPopup.h"

#include "engine/Director.h"
#include "engine/Eased.h"
#include "engine/Fade.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/RemoveFromParent.h"
#include "engine/Series.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TouchListener.h"
#include "engine/ui/Button.h"
#include "lib/EventListenerEscapeKey.h"
#include "ui/EngineUtils.h"

CSPopup* CSPopup::create(const std::string& file, const std::string& panel, const std::vector<std::string>& buttons) {
    return engine::createObject<CSPopup>(file, panel, buttons);
}

CSPopup::~CSPopup() = default;

CSPopup::Layout CSPopup::layoutOf(const engine::Node* node) {
    return Layout{node->position(), node->contentSize(), node->anchor()};
}

bool CSPopup::init(const std::string& file, const std::string& panel, const std::vector<std::string>& buttons) {
    if (!CSLoaderEx::init(file, nullptr)) return false;
    visibleSize_ = EngineUtils::kVisibleSize;
    panel_ = searchChild(panel);
    if (!panel_) return false;
    // Taken while the panel still stands where the file put it; open() and close() move it, so its
    // home could not be read back later.
    panelLayout_ = layoutOf(panel_);
    for (const std::string& name : buttons) {
        auto* button = searchChild<engine::ui::Button>(name);
        // A name the layout lacks is left out of both vectors, so buttons_[i] and
        // buttonLayouts_[i] stay a pair.
        if (!button) continue;
        buttons_.push_back(button);
        buttonLayouts_.push_back(layoutOf(button));
        button->setEnabled(false);
    }

    engine::EventDispatcher& events = engine::Director::shared().eventDispatcher();
    auto* touch = engine::TouchListener::createFor(this, &CSPopup::onTouchBegan);
    if (!touch) return false;
    touch->setSwallowsTouches(true);
    events.addNodeListener(touch, this);
    touchListener_ = touch;

    auto* key = qfn::EventListenerEscapeKey::create();
    key->setCallback([this](engine::Event* event) {
        if (!_escapeKeyCallback) return;
        // The screen under the popup does not see this back key.
        event->stopPropagation();
        // A copy: the action may close and remove the popup, and with it this listener.
        std::function<void()> action = _escapeKeyCallback;
        action();
    });
    events.addNodeListener(key, this);
    keyListener_ = key;

    setVisible(false);
    // onTouchBegan claims every touch and the listener swallows it, so a hidden popup left
    // listening would deafen the screen under it.
    setListenersEnabled(false);
    return true;
}

void CSPopup::setListenersEnabled(bool enabled) {
    if (touchListener_) touchListener_->setEnabled(enabled);
    if (keyListener_) keyListener_->setEnabled(enabled);
}

bool CSPopup::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void CSPopup::open() {
    if (open_) return;
    open_ = true;
    setVisible(true);
    setListenersEnabled(true);

    // This also cuts short a close still running, whose callbackClose would hide the popup again.
    panel_->stopAllActions();
    // Just above the screen: a 400 high panel with anchor y 0.5 starts 200 over the top, so its
    // lower edge touches the screen's upper edge.
    panel_->setPosition(panelLayout_.position.x,
                        visibleSize_.height + panelLayout_.size.height * panelLayout_.anchor.y);
    panel_->runAction(engine::Eased::elasticOut(engine::Move::to(kFrameDuration, panelLayout_.position), kDefaultPeriod));

    for (size_t i = 0; i < buttons_.size(); ++i) {
        engine::ui::Button* button = buttons_[i];
        const Layout& layout = buttonLayouts_[i];
        button->stopAllActions();
        button->setEnabled(false);
        // Just past the right edge: a 100 wide button with anchor x 0.5 starts 50 beyond it,
        // already at its final height.
        button->setPosition(visibleSize_.width + layout.size.width * layout.anchor.x, layout.position.y);
        // Each arrival calls callbackButton, which goes over all the buttons; the equal durations
        // keep it from enabling one that is still on its way.
        button->runAction(engine::Series::create(
            {engine::Move::to(kButtonDuration, layout.position), engine::Invoke::create([this] { callbackButton(); })}));
    }
    addMask();
}

void CSPopup::addMask() {
    // A mask still fading from the last close goes at once: an open popup has exactly one.
    while (engine::Node* old = mask()) old->removeFromParent();
    engine::Sprite* mask = engine::Sprite::create(kMaskImage);
    if (!mask) return;
    const engine::Size visible = engine::Director::shared().visibleSize();
    const engine::Size image = mask->contentSize();
    // Stretches the image over the visible area: 8 wide on a 640 wide view scales by 80. An image
    // without a size keeps its scale, as there is nothing to divide by.
    if (image.width > 0 && image.height > 0) {
        mask->setScaleX(visible.width / image.width);
        mask->setScaleY(visible.height / image.height);
    }
    mask->setOpacity(0);
    mask->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
    // One below the panel's z order puts the mask behind it; the name is how mask() finds it
    // again.
    addChild(mask, panel_->localZ() - 1, kMaskName);
    mask->runAction(engine::Fade::to(kMaskFadeDuration, kMaskOpacity));
}

void CSPopup::close() { close(nullptr); }

// The pointer is read only when the panel has left, so what it points to must live until then. The
// callback runs from a copy, since it may replace the member.
void CSPopup::closeAndRun(const std::function<void()>* callback) {
    close([callback] {
        std::function<void()> run = callback ? *callback : nullptr;
        if (run) run();
    });
}

// On a popup that is not open this returns at once, and `followUp` does not run.
void CSPopup::close(std::function<void()> followUp) {
    if (!open_) return;
    open_ = false;
    setListenersEnabled(false);

    // The popup is kept alive until the end of its close, so that a follow-up that removes it
    // does not take it away under the rest of the sequence.
    engine::Handle<CSPopup> self(this);
    panel_->stopAllActions();
    // callbackClose comes first, so that a follow-up which opens the popup again is not undone by
    // the hiding.
    panel_->runAction(engine::Series::create(
        {engine::Move::to(kFrameDuration, engine::Vec2(panelLayout_.position.x,
                                                       visibleSize_.height + panelLayout_.size.height * panelLayout_.anchor.y)),
         engine::Invoke::create([self] { self->callbackClose(); }),
         engine::Invoke::create([self, followUp] {
             if (followUp) followUp();
             if (self->_closedCallback) self->_closedCallback(self.get());
         })}));

    for (size_t i = 0; i < buttons_.size(); ++i) {
        engine::ui::Button* button = buttons_[i];
        const Layout& layout = buttonLayouts_[i];
        button->stopAllActions();
        button->setEnabled(false);
        button->runAction(engine::Move::to(
            kButtonDuration,
            engine::Vec2(visibleSize_.width + layout.size.width * layout.anchor.x, layout.position.y)));
    }

    // The mask removes itself after its fade; if the popup opens again sooner, addMask takes it
    // away.
    if (engine::Node* mask = this->mask()) {
        mask->stopAllActions();
        mask->runAction(engine::Series::create({engine::Fade::out(kMaskFadeDuration), engine::RemoveFromParent::create()}));
    }
}

void CSPopup::setPanelHomeX(float x) {
    // close() aims at this x too, so the panel leaves straight up from its new home.
    panelLayout_.position.x = x;
    if (panel_) panel_->setPositionX(x);
}

void CSPopup::callbackButton() {
    // A button the popup turned off (greyed by setButtonEnable) stays off when the buttons arrive.
    for (engine::ui::Button* button : buttons_) button->setEnabled(button->isBright());
}

void CSPopup::callbackClose() {
    setVisible(false);
    setListenersEnabled(false);
}

void CSPopup::callbackCloseButton(engine::Node*) { close(); }

void CSPopup::setCloseButtonCallback(const std::string& path) {
    setCommonButtonCallbackShort(path, [this](engine::Node* sender) { callbackCloseButton(sender); }, true);
    // setButtonAsRemoveAfterClose sets the same member, so whichever is called last decides what
    // the back key does.
    _escapeKeyCallback = [this] { close(); };
}

void CSPopup::setButtonAsRemoveAfterClose(const std::string& path) {
    auto closeAndRemove = [this] {
        close([this] { removeFromParent(); });
    };
    setCommonButtonCallbackShort(path, [closeAndRemove](engine::Node*) { closeAndRemove(); }, true);
    _escapeKeyCallback = closeAndRemove;
}

void CSPopup::setStoneBuyButtonCallback(const std::string& path) {
    // The route is looked up at the tap, so it may be installed after the button is wired; while
    // it is empty a tap does nothing.
    setCommonButtonCallbackShort(
        path,
        [](engine::Node*) {
            // A copy: the switch may tear this popup down with its screen.
            std::function<void()> route = stoneShopRoute();
            if (route) route();
        },
        true);
}

void CSPopup::setStoneShopRoute(std::function<void()> route) { stoneShopRoute() = std::move(route); }

std::function<void()>& CSPopup::stoneShopRoute() {
    static std::function<void()> route;
    return route;
}
