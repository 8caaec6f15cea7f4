#pragma once

#include "battle/view/BaseLayer.h"

// The HUD layer along the top of the screen, which slides up to hide.
class BaseLayerTop : public BaseLayer {
public:
    static constexpr float kSlideOffset = 30.0f;

    static BaseLayerTop* create();
    bool init() override;
    using BaseLayer::init;
    BaseLayerTop() = default;
    ~BaseLayerTop() override;
};
