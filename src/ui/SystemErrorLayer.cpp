#include "ui/SystemErrorLayer.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "ui/CSPopup.h"
#include "ui/EngineUtils.h"

engine::Node* SystemErrorLayer::current() { return _instance ? _instance->getLayer() : nullptr; }

void SystemErrorLayer::setLayer(engine::Node* layer) {
    layer_.reset(layer);
    if (!layer) return;
    std::vector<Opened> waiting;
    waiting.swap(waiting_);
    for (Opened& opened : waiting) put(layer, std::move(opened));
}

bool SystemErrorLayer::openPopup(CSPopup* popup, Placement placement) {
    if (!popup) return false;
    Opened opened{engine::Handle<engine::Node>(popup), placement, popup->position(), popup->localZ()};
    engine::Node* layer = current();
    // Between screens (a screen still loading before it stands, as the title waits for its first
    // replies) the scene on stage takes the popup, or the player could never answer it.
    if (!layer) layer = engine::Director::shared().runningScene();
    if (layer) {
        put(layer, std::move(opened));
        return true;
    }
    if (!_instance) createInstance();
    _instance->waiting_.push_back(std::move(opened));
    return true;
}

void SystemErrorLayer::withdraw(CSPopup* popup) {
    if (!_instance) return;
    engine::Node* node = popup;
    auto same = [node](const Opened& held) { return held.popup.get() == node; };
    std::erase_if(_instance->waiting_, same);
    std::erase_if(_instance->placed_, same);
}

void SystemErrorLayer::screenLeaving(engine::Node* screen) {
    if (!_instance || !screen) return;
    std::vector<Opened> moving;
    std::erase_if(_instance->placed_, [screen, &moving](Opened& held) {
        auto* popup = static_cast<CSPopup*>(held.popup.get());
        // Answered (closing or gone): nothing to keep.
        if (!popup->parent() || !popup->isOpen()) return true;
        if (popup->parent() != screen) return false;
        // Kept whole (its buttons' listeners, its open state) for the screen it moves to.
        popup->removeFromParent(false);
        moving.push_back(std::move(held));
        return true;
    });
    engine::Node* next = current();
    for (Opened& opened : moving) {
        if (next && next != screen) {
            put(next, std::move(opened));
        } else {
            _instance->waiting_.push_back(std::move(opened));
        }
    }
}

void SystemErrorLayer::put(engine::Node* layer, Opened opened) {
    auto* popup = static_cast<CSPopup*>(opened.popup.get());
    popup->setPosition(opened.position);
    popup->setLocalZ(opened.localZ + kZOrderRaise);
    layer->addChild(popup, popup->localZ());
    const engine::Size design = EngineUtils::kVisibleSize;
    switch (opened.placement) {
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
    const bool reopen = !opened.shown;
    opened.shown = true;
    if (!_instance) createInstance();
    std::erase_if(_instance->placed_, [](const Opened& held) { return !held.popup->parent(); });
    _instance->placed_.push_back(std::move(opened));
    if (reopen) popup->open();
}
