/*
 * Cuts one texture into three child sprites along an axis and lengthens the whole by scaling the
 * middle one and moving the far cap. init fixes cap_ and body_ in points; setBodySize turns a
 * wanted length into a scale, and setBodyScale applies it. The content size stays that of the
 * unstretched image.
 */
#include "ui/Scale3Sprite.h"

#include <algorithm>
#include <new>

#include "engine/Director.h"
#include "engine/TextureCache.h"

Scale3Sprite* Scale3Sprite::create(const std::string& file, float bodyRatio, Direction direction) {
    auto* sprite = new (std::nothrow) Scale3Sprite();
    if (sprite && sprite->init(file, bodyRatio, direction)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

bool Scale3Sprite::init(const std::string& file, float bodyRatio, Direction direction) {
    if (!engine::Sprite::init() || bodyRatio > 1 || bodyRatio < 0) return false;
    engine::Texture* texture = engine::TextureCache::shared().load(file);
    if (!texture) return false;
    // Texture sizes are in pixels, layout in points: 200 pixels at a factor of 2 give 100 points.
    // The cut rectangles are multiplied by f again below.
    const float f = engine::Director::shared().contentScaleFactor();
    const float w = texture->width() / f;
    const float h = texture->height() / f;
    setContentSize({w, h});
    direction_ = direction;

    engine::Rect rects[3];
    engine::Vec2 places[3];
    if (direction == kDirectionHorizontal) {
        body_ = w * bodyRatio;
        cap_ = (w - body_) / 2;
        rects[0] = {0, 0, cap_, h};
        rects[1] = {cap_, 0, body_, h};
        rects[2] = {cap_ + body_, 0, cap_, h};
        places[0] = {0, 0};
        places[1] = {cap_, 0};
        places[2] = {cap_ + body_, 0};
    } else {
        // With h = 100 and bodyRatio 0.9 the body is 90 and each cap 5: the cuts start at image
        // rows 95, 5 and 0, the pieces at y 0, 5 and 95.
        body_ = h * bodyRatio;
        cap_ = (h - body_) / 2;
        // Image rows run downward: the first (bottom) cap is the image's lowest rows.
        rects[0] = {0, body_ + cap_, w, cap_};
        rects[1] = {0, cap_, w, body_};
        rects[2] = {0, 0, w, cap_};
        places[0] = {0, 0};
        places[1] = {0, cap_};
        places[2] = {0, cap_ + body_};
    }
    for (int i = 0; i < 3; ++i) {
        const engine::Rect& r = rects[i];
        auto* piece = engine::Sprite::createWithTexture(
            texture, engine::Rect(r.origin.x * f, r.origin.y * f, r.size.width * f, r.size.height * f));
        if (!piece) return false;
        // Lower-left anchors let the body grow away from the first cap, which therefore never has
        // to move.
        piece->setAnchor({0, 0});
        piece->setPosition(places[i]);
        addChild(piece);
        parts_[static_cast<PartsType>(i)] = piece;
    }
    return true;
}

engine::Sprite* Scale3Sprite::part(PartsType type) const {
    auto it = parts_.find(type);
    return it == parts_.end() ? nullptr : it->second;
}

void Scale3Sprite::setBodyScale(float scale) {
    engine::Sprite* body = part(kPartsBody);
    engine::Sprite* cap = part(kPartsSecondCap);
    if (!body || !cap) return;
    if (direction_ == kDirectionHorizontal) {
        body->setScaleX(scale);
        cap->setPositionX(cap_ + body_ * scale);
    } else {
        body->setScaleY(scale);
        cap->setPositionY(cap_ + body_ * scale);
    }
}

void Scale3Sprite::setBodySize(float length) {
    // With caps of 5 and a body of 90, length 50 gives scale 40 / 90 and puts the second cap at
    // 45; length 4 is raised to 10.
    const float caps = 2 * cap_;
    // A body of no length cannot stretch: only the caps show.
    setBodyScale(body_ > 0 ? (std::max(length, caps) - caps) / body_ : 0.0f);
}
