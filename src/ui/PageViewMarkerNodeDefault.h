#pragma once

#include "engine/Geometry.h"
#include "ui/PageViewMarkerNodeBase.h"

namespace engine {
class ColorLayer;
}

// The plain page marker: a small dark green square with its number, white while its page is in
// view.
class PageViewMarkerNodeDefault : public PageViewMarkerNodeBase {
public:
    static constexpr int kColorLayerTag = 10;
    static constexpr float kSize = 20;
    static constexpr engine::Color3 kInactiveColor{0, 100, 0};
    static constexpr engine::Color3 kActiveColor{255, 255, 255};

    // creation: the marker shows `number`
    static PageViewMarkerNodeDefault* create(int number);
    bool init(int number) override;
    using PageViewMarkerNodeBase::init;
    PageViewMarkerNodeDefault() = default;

    void activeAction() override;
    void notActiveAction() override;

    engine::ColorLayer* colorLayer() const;
};
