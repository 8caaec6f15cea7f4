#include "ui/SystemErrorLayer.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "ui/CSPopup.h"
#include "ui/EngineUtils.h"

engine::Node* SystemErrorLayer::current() { return _instance ? _instance->getLayer() : nullptr; }

void SystemErrorLayer::setLayer(engine::Node* layer) {
    // What stood on a layer that has left the stage since (a switch scene between screens, which
    // is no screen to say it leaves) comes along too.
    if (layer_ && layer_.get() != layer && !layer_->isRunning()) takeOpenPopups(layer_.get());
    layer_.reset(layer);
    if (!layer) return;
    std::vector<Waiting> waiting;
    waiting.swap(waiting_);
    for (Waiting& held : waiting) {
        auto* popup = static_cast<CSPopup*>(held.popup.get());
        if (held.shown) {
            layer->addChild(popup, popup->localZ());
        } else {
            place(layer, popup, held.placement);
        }
    }
}

bool SystemErrorLayer::openPopup(CSPopup* popup, Placement placement) {
    if (!popup) return false;
    engine::Node* layer = current();
    // Between screens (a screen still loading before it stands, as the title waits for its first
    // replies) the scene on stage takes the popup, or the player could never answer it.
    if (!layer) layer = engine::Director::shared().runningScene();
    if (layer) {
        place(layer, popup, placement);
        return true;
    }
    if (!_instance) createInstance();
    _instance->waiting_.push_back({engine::Handle<engine::Node>(popup), placement});
    return true;
}

void SystemErrorLayer::withdraw(CSPopup* popup) {
    if (!_instance) return;
    engine::Node* node = popup;
    std::erase_if(_instance->waiting_, [node](const Waiting& held) { return held.popup.get() == node; });
}

void SystemErrorLayer::screenLeaving(engine::Node* screen) {
    if (!_instance || !screen) return;
    const size_t before = _instance->waiting_.size();
    _instance->takeOpenPopups(screen);
    engine::Node* next = current();
    if (!next || next == screen || _instance->waiting_.size() == before) return;
    // The next screen is the layer already: they go onto it now.
    _instance->setLayer(next);
}

void SystemErrorLayer::takeOpenPopups(engine::Node* from) {
    std::vector<engine::Handle<engine::Node>> children(from->children().begin(), from->children().end());
    for (const engine::Handle<engine::Node>& child : children) {
        auto* popup = dynamic_cast<CSPopup*>(child.get());
        // Answered ones (closing) go with their screen.
        if (!popup || popup->localZ() < kZOrderRaise || !popup->isOpen()) continue;
        engine::Handle<engine::Node> keep(popup);
        // Kept whole (its buttons' listeners, its open state) for the screen it moves to.
        popup->removeFromParent(false);
        waiting_.push_back({keep, Placement::CentredOnScreen, true});
    }
}

void SystemErrorLayer::place(engine::Node* layer, CSPopup* popup, Placement placement) {
    popup->setLocalZ(popup->localZ() + kZOrderRaise);
    layer->addChild(popup, popup->localZ());
    const engine::Size design = EngineUtils::kVisibleSize;
    switch (placement) {
        case Placement::CentredOnScreen: {
            const engine::Size visible = engine::Director::shared().visibleSize();
            popup->setPosition((visible.width - design.width) * 0.5f, (visible.height - design.height) * 0.5f);
            break;
        }
        case Placement::RaisedOnTallLayer: {
            const float height = layer->contentSize().height;
            if (height > design.height && layer->toWorldSpace({0, 0}).y == 0) {
                popup->setPositionY(popup->position().y + (height - design.height) * 0.5f);
            }
            break;
        }
    }
    popup->open();
}
