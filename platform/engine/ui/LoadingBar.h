#pragma once

#include <string>

#include "engine/ui/StretchImage.h"
#include "engine/ui/Widget.h"

namespace engine {
class ProgressBar;
}

namespace engine::ui {

// A bar that shows part of its image by a percentage, growing from the left or from the right.
class LoadingBar : public Widget {
public:
    enum class Direction { Left, Right };

    // creation
    static LoadingBar* create();
    static LoadingBar* create(const std::string& name, float percent = 0, TextureKind kind = TextureKind::File);
    bool init() override;
    LoadingBar() = default;

    // image
    void loadTexture(const std::string& name, TextureKind kind = TextureKind::File);
    const std::string& imageName() const { return name_; }

    // state
    // Clamped to 0..100.
    void setPercent(float percent);
    float percent() const { return percent_; }
    void setDirection(Direction direction);
    Direction direction() const { return direction_; }

    ProgressBar* bar() const { return bar_; }
    void setContentSize(const Size& size) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* from) override;

private:
    void layoutBar();

    ProgressBar* bar_ = nullptr;  // child, once an image is loaded
    std::string name_;
    TextureKind kind_ = TextureKind::File;
    float percent_ = 0;
    Direction direction_ = Direction::Left;
};

}  // namespace engine::ui
