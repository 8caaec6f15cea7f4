#pragma once

#include "battle/view/BaseLayer.h"

// The HUD layer along the bottom of the screen, which slides down to hide.
class BaseLayerBottom : public BaseLayer {
public:
    static constexpr float kSlideOffset = -90.0f;

    static BaseLayerBottom* create();
    bool init() override;
    using BaseLayer::init;
    BaseLayerBottom() = default;
    ~BaseLayerBottom() override;
};
