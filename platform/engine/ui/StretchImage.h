#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class NineSliceSprite;
class Sprite;
}  // namespace engine

namespace engine::ui {

// Where a widget's image comes from: an image file through the texture cache, or a frame of the
// sprite-frame cache.
enum class TextureKind { File, Frame };

// The image part of a widget: one picture that fills the node's content size, either stretched
// whole (a sprite scaled to fit) or cut into nine by its cap insets. Widgets keep their images in
// these so that every widget sizes, slices and re-skins its pictures the same way. Until an image
// is loaded it draws nothing and has no original size.
class StretchImage : public Node {
public:
    // creation
    static StretchImage* create();
    bool init() override;
    StretchImage() = default;

    // image
    // False (nothing shown) for an empty name or an unknown frame; a missing file shows the
    // texture cache's placeholder, at this node's size when it has one. A node without a size
    // takes the image's size.
    bool loadImage(const std::string& name, TextureKind kind = TextureKind::File);
    void clearImage();
    bool hasImage() const { return sprite_ != nullptr; }
    const std::string& imageName() const { return name_; }
    TextureKind imageKind() const { return kind_; }
    // The image's own size in points (zero without an image).
    Size originalSize() const;
    // The sprite that shows the image whole; null without an image.
    Sprite* sprite() const { return sprite_; }
    NineSliceSprite* slicedSprite() const { return sliced_; }
    // Shows another sprite's texture, rectangle and flips (the sliced form follows).
    void copyImageFrom(const Sprite* source);

    // slicing
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    // Points, from the image's top-left corner, y down; empty means the middle third.
    void setCapInsets(const Rect& insets);
    const Rect& capInsets() const { return capInsets_; }

    // appearance
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setContentSize(const Size& size) override;

private:
    void rebuildSliced();
    void layoutParts();

    std::string name_;
    TextureKind kind_ = TextureKind::File;
    Sprite* sprite_ = nullptr;           // child
    NineSliceSprite* sliced_ = nullptr;  // child
    bool scale9_ = false;
    Rect capInsets_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine::ui
