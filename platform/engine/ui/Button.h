#pragma once

#include <string>

#include "engine/ui/StretchImage.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

// A pressable widget with three looks: normal, pressed (while the finger is down inside) and
// disabled (while not bright; the normal image when there is no disabled one). Each image may be
// cut into nine by its own cap insets. A title can be drawn over the images. With the pressed
// zoom on, the images and the title grow by the zoom scale while pressed. Buttons take touches
// from the start.
class Button : public Widget {
public:
    static constexpr float kDefaultZoomScale = 0.1f;
    static constexpr float kZoomDuration = 0.05f;

    // creation
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureKind kind = TextureKind::File);
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled, TextureKind kind);
    Button() = default;

    // images
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureKind kind = TextureKind::File);
    void loadTextureNormal(const std::string& name, TextureKind kind = TextureKind::File);
    void loadTexturePressed(const std::string& name, TextureKind kind = TextureKind::File);
    void loadTextureDisabled(const std::string& name, TextureKind kind = TextureKind::File);
    StretchImage* normalRenderer() const { return normal_; }
    StretchImage* pressedRenderer() const { return pressed_; }
    StretchImage* disabledRenderer() const { return disabled_; }

    // slicing
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    // The same insets for all three images.
    void setCapInsets(const Rect& insets);
    void setCapInsetsNormal(const Rect& insets) { normal_->setCapInsets(insets); }
    void setCapInsetsPressed(const Rect& insets) { pressed_->setCapInsets(insets); }
    void setCapInsetsDisabled(const Rect& insets) { disabled_->setCapInsets(insets); }
    const Rect& capInsetsNormal() const { return normal_->capInsets(); }
    const Rect& capInsetsPressed() const { return pressed_->capInsets(); }
    const Rect& capInsetsDisabled() const { return disabled_->capInsets(); }

    // title
    void setTitleText(const std::string& text);
    std::string titleText() const;
    void setTitleFontSize(float size);
    float titleFontSize() const { return titleFontSize_; }
    void setTitleFontName(const std::string& fontFile);
    const std::string& titleFontName() const { return titleFont_; }
    void setTitleColor(const Color3& color);
    const Color3& titleColor() const { return titleColor_; }
    // Null until a title is set.
    Label* titleLabel() const { return title_; }

    // pressed zoom
    void setPressedActionEnabled(bool enabled) { zoomOnPress_ = enabled; }
    bool isPressedActionEnabled() const { return zoomOnPress_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float zoomScale() const { return zoomScale_; }

    void setContentSize(const Size& size) override;

protected:
    void onPressStateChanged() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* from) override;

private:
    void loadInto(StretchImage* image, const std::string& name, TextureKind kind);
    void ensureTitle();
    void layoutParts();
    void zoomTo(float scale);

    StretchImage* normal_ = nullptr;    // child
    StretchImage* pressed_ = nullptr;   // child
    StretchImage* disabled_ = nullptr;  // child
    Label* title_ = nullptr;            // child
    bool scale9_ = false;
    std::string titleFont_;
    float titleFontSize_ = 14;
    Color3 titleColor_;
    bool zoomOnPress_ = false;
    float zoomScale_ = kDefaultZoomScale;
};

}  // namespace engine::ui
