#pragma once

#include <functional>
#include <string>

#include "engine/ui/StretchImage.h"
#include "engine/ui/Widget.h"

namespace engine {
class ProgressBar;
}

namespace engine::ui {

class Slider;

// What a touch did to a slider (the numbers are part of the contract).
enum class SliderEvent { PercentChanged = 0, SlideBallDown = 1, SlideBallUp = 2, SlideBallCancel = 3 };

// A horizontal bar with a ball that a finger drags: the progress image shows up to the ball
// (cut off there, or stretched up to it when sliced).
// A press sets the percent at once from where it lands, and every move follows the finger;
// both report PercentChanged. Setting the percent in code reports nothing.
class Slider : public Widget {
public:
    using SliderCallback = std::function<void(Slider*, SliderEvent)>;

    // creation
    static Slider* create();
    static Slider* create(const std::string& bar, const std::string& ball, TextureKind kind = TextureKind::File);
    bool init() override;
    Slider() = default;

    // images
    void loadBarTexture(const std::string& name, TextureKind kind = TextureKind::File);
    void loadProgressBarTexture(const std::string& name, TextureKind kind = TextureKind::File);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "", TextureKind kind = TextureKind::File);
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return bar_->isScale9Enabled(); }
    void setCapInsetsBar(const Rect& insets) { bar_->setCapInsets(insets); }
    void setCapInsetsProgressBar(const Rect& insets) { progress_->setCapInsets(insets); }
    StretchImage* ballRenderer() const { return ballNormal_; }
    // The unsliced progress image; null without one.
    ProgressBar* progressBar() const { return progressCut_; }

    // state
    // Clamped to 0..maximum.
    void setPercent(int percent);
    int percent() const { return percent_; }
    void setMaxPercent(int maximum);
    int maxPercent() const { return maxPercent_; }
    void setSliderCallback(SliderCallback callback) { sliderCallback_ = std::move(callback); }

    // touch: the ball may stick out of the bar, so it counts too
    bool hitTest(const Vec2& world) const override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;

    void setContentSize(const Size& size) override;

protected:
    void releaseUpEvent() override;
    void cancelUpEvent() override;
    void onPressStateChanged() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* from) override;

private:
    int percentAt(const Vec2& world) const;
    void emit(SliderEvent event);
    void layoutParts();

    StretchImage* bar_ = nullptr;  // children
    StretchImage* progress_ = nullptr;       // sliced: stretched up to the ball
    ProgressBar* progressCut_ = nullptr;     // whole: cut off at the ball
    StretchImage* ballNormal_ = nullptr;
    StretchImage* ballPressed_ = nullptr;
    StretchImage* ballDisabled_ = nullptr;
    int percent_ = 0;
    int maxPercent_ = 100;
    SliderCallback sliderCallback_;
};

}  // namespace engine::ui
