#pragma once

#include <string>

#include "engine/ui/StretchImage.h"
#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

// A widget showing one image, whole or cut into nine by its cap insets. Without a size of its
// own it takes the image's size.
class ImageView : public Widget {
public:
    // creation
    static ImageView* create();
    static ImageView* create(const std::string& name, TextureKind kind = TextureKind::File);
    bool init() override;
    bool init(const std::string& name, TextureKind kind);
    ImageView() = default;

    // image
    void loadTexture(const std::string& name, TextureKind kind = TextureKind::File);
    const std::string& imageName() const { return image_->imageName(); }
    // The sprite that shows the image (null before one is loaded), and the whole renderer.
    Sprite* sprite() const { return image_->sprite(); }
    StretchImage* renderer() const { return image_; }
    // Shows another sprite's texture, rectangle and flips.
    void copyImageFrom(const Sprite* source) { image_->copyImageFrom(source); }

    // slicing
    void setScale9Enabled(bool enabled) { image_->setScale9Enabled(enabled); }
    bool isScale9Enabled() const { return image_->isScale9Enabled(); }
    void setCapInsets(const Rect& insets) { image_->setCapInsets(insets); }
    const Rect& capInsets() const { return image_->capInsets(); }

    void setContentSize(const Size& size) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* from) override;

private:
    StretchImage* image_ = nullptr;  // child
};

}  // namespace engine::ui
