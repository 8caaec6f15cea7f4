/*
 * Fills the strips above and below the design area with pictures, black rectangles or nothing.
 * Each change of type rebuilds the children from scratch.
 */
#include "core/MarginBand.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "ui/EngineUtils.h"

MarginBand* MarginBand::create(ShowType type) { return engine::createObject<MarginBand>(type); }

bool MarginBand::init(ShowType type) {
    if (!Layer::init()) return false;
    setContentSize(EngineUtils::kVisibleSize);
    setShowType(type);
    return true;
}

void MarginBand::setShowType(ShowType type) {
    type_ = type;
    // Without this a second call would stack new bands on the old ones; for kShowTypeNone it is
    // the whole job.
    removeAllChildren();
    if (type == kShowTypeFrame) {
        createFrame();
    } else if (type == kShowTypeBlank) {
        createBlank();
    }
}

void MarginBand::createFrame() {
    // 320 + 53 = 373, the upper edge of a 4:3 screen. The picture hangs down from there by its top
    // left corner, and the lower one stands on -53.
    const float top = EngineUtils::kVisibleSize.height + kBandHeight;
    if (engine::Sprite* upper = engine::Sprite::create("image/tablet/tablet01.png")) {
        upper->setName("band_top");
        upper->setAnchor({0, 1});
        upper->setPosition(0, top);
        addChild(upper);
    }
    if (engine::Sprite* lower = engine::Sprite::create("image/tablet/tablet02.png")) {
        lower->setName("band_bottom");
        lower->setAnchor({0, 0});
        lower->setPosition(0, -kBandHeight);
        addChild(lower);
    }
}

void MarginBand::createBlank() {
    const engine::Size size{EngineUtils::kVisibleSize.width, kBandHeight};
    auto makeBand = [&](const char* name, const engine::Vec2& anchor, float y) {
        engine::Sprite* band = engine::Sprite::create();
        if (!band) return;
        band->setName(name);
        const float scale = engine::Director::shared().contentScaleFactor();
        // With a content scale factor of 2 the rectangle is 1136 by 106.
        band->setTextureRect(engine::Rect({0, 0}, {size.width * scale, size.height * scale}));
        band->setColor(engine::Color3::black());
        band->setAnchor(anchor);
        band->setPosition(0, y);
        addChild(band);
    };
    // Each band is anchored by the edge that touches the design area, at y 320 and y 0, and
    // extends outwards.
    makeBand("band_top", {0, 0}, EngineUtils::kVisibleSize.height);
    makeBand("band_bottom", {0, 1}, 0);
}
