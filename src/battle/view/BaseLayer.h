#pragma once

#include "engine/Scene.h"

// A HUD layer that slides off the screen edge it belongs to and back. Hiding makes it invisible
// at once and moves it out while unseen; showing makes it visible and slides it home to (0, 0).
class BaseLayer : public engine::Layer {
public:
    bool init(float slideOffset);
    using engine::Layer::init;
    BaseLayer() = default;
    ~BaseLayer() override;

    // Only when hidden.
    void view(float duration);
    // Only when shown.
    void hide(float duration);

    bool isHidden() const { return hidden_; }
    float getSlideOffset() const { return slideOffset_; }

private:
    bool hidden_ = false;
    float slideOffset_ = 0;
};
