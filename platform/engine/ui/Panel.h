#pragma once

#include <string>

#include "engine/ui/StretchImage.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A plain container widget: an optional background colour or image under its children, and
// optional clipping of everything inside to its content rectangle (clipped-away parts of
// children can be neither seen nor touched).
class Panel : public Widget {
public:
    // creation
    static Panel* create();
    bool init() override;
    Panel() = default;

    // background
    // A solid colour over the whole panel, drawn under the image.
    void setBackgroundColor(const Color3& color);
    void setBackgroundColorOpacity(uint8_t opacity);
    void clearBackgroundColor();
    bool hasBackgroundColor() const { return hasColor_; }
    const Color3& backgroundColor() const { return bgColor_; }
    uint8_t backgroundColorOpacity() const { return bgOpacity_; }
    void setBackgroundImage(const std::string& name, TextureKind kind = TextureKind::File);
    const std::string& backgroundImage() const;
    void setBackgroundImageScale9Enabled(bool enabled);
    bool isBackgroundImageScale9Enabled() const;
    void setBackgroundImageCapInsets(const Rect& insets);
    const Rect& backgroundImageCapInsets() const;
    StretchImage* backgroundRenderer() const { return image_; }

    // clipping
    virtual void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }

    void setContentSize(const Size& size) override;
    void draw(DrawList& list, const Affine& transform) override;
    void visit(DrawList& list, const Affine& parentTransform) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* from) override;

private:
    StretchImage* image_ = nullptr;  // child, drawn under everything
    bool hasColor_ = false;
    Color3 bgColor_;
    uint8_t bgOpacity_ = 255;
    bool clipping_ = false;
};

}  // namespace engine::ui
