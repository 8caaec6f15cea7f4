#pragma once

#include <string>

#include "engine/Sprite.h"
#include "ui/EngineUtils.h"
#include "ui/TouchBase.h"

// A sprite that reports touches and grows by its touch scale while pressed (the battle command
// buttons). Its scale setters set the base scale that the press multiplies.
class TouchSprite : public engine::Sprite, public TouchBase {
public:
    static constexpr float kSelectScale = 1.05f;

    // creation: null for an empty name or an image that does not load
    static TouchSprite* create(const std::string& file, bool swallow = true);
    bool init(const std::string& file, bool swallow);
    TouchSprite() = default;
    ~TouchSprite() override;

    // scale (each records the base of the axes it sets)
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    virtual void setScaleZ(float scale);
    void setScale(float scale) override;
    virtual void setScale(float scaleX, float scaleY);
    virtual float getTouchScale() const { return touchScale_; }
    virtual void setTouchScale(float scale) { touchScale_ = scale; }

    // state: white while enabled, `disabledColor` while not
    using TouchBase::setEnabled;
    void setEnabled(bool enabled, const engine::Color3& disabledColor);

    // the touch handlers
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

private:
    void applyScale(float factor);

    float baseScaleX_ = 1, baseScaleY_ = 1, baseScaleZ_ = 1;
    float touchScale_ = 1.0f;
};
