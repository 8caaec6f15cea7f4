#include "ui/SystemErrorLayer.h"

#include "engine/Director.h"
#include "ui/CSPopup.h"
#include "ui/EngineUtils.h"

engine::Node* SystemErrorLayer::current() { return _instance ? _instance->getLayer() : nullptr; }

bool SystemErrorLayer::openPopup(CSPopup* popup, Placement placement) {
    engine::Node* layer = current();
    if (!popup || !layer) return false;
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
    return true;
}
