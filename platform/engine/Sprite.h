#pragma once

#include <string>

#include "engine/DrawList.h"
#include "engine/Node.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace engine {

// A node that shows a rectangle of a texture. Texture rectangles are in pixels; the content size
// is the (untrimmed) rectangle's size in points, that is divided by the content scale factor.
// A rectangle known in points (design units) is multiplied by the factor before it is given.
// Without a texture a sprite with a rectangle draws a solid quad of its colour.
class Sprite : public Node {
public:
    // creation
    Sprite() = default;
    ~Sprite() override;
    static Sprite* create();
    // Through the texture cache: a missing image shows as a placeholder. Null for an empty name.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rectInPixels);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rectInPixels, bool rotated = false);
    static Sprite* createWithFrame(SpriteFrame* frame);
    // From the sprite-frame cache; null (and an error logged) when no frame has that name.
    static Sprite* createWithFrameName(const std::string& name);
    bool init() override;
    bool init(Texture* texture, const Rect& rectInPixels, bool rotated);
    bool init(SpriteFrame* frame);
    // The whole image, through the texture cache (a missing image is a placeholder); false for
    // an empty name. For subclasses that are made from a file.
    bool initWithFile(const std::string& file);

    // texture
    // Keeps the texture rectangle (the whole texture when the sprite had none).
    virtual void setTexture(Texture* texture);
    // Through the texture cache; shows the whole new texture.
    void setTexture(const std::string& file);
    Texture* texture() const { return texture_.get(); }
    void setTextureRect(const Rect& rectInPixels);
    // `untrimmedSizeInPixels` is the image's size before its transparent edges were cut away.
    void setTextureRect(const Rect& rectInPixels, bool rotated, const Size& untrimmedSizeInPixels);
    const Rect& textureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }
    // Texture, rectangle, rotation, offset and untrimmed size of a frame.
    virtual void setSpriteFrame(SpriteFrame* frame);
    // From the sprite-frame cache; an unknown name changes nothing and logs an error.
    void setSpriteFrame(const std::string& name);
    // A new frame describing what the sprite shows now.
    SpriteFrame* spriteFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    // Where the drawn quad sits in node space (points): trimmed frames sit inside the content.
    Rect quadRect() const;

    // appearance
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode blendMode() const { return blend_; }
    // A texture whose middle row multiplies the sprite's colour across its width (a portrait
    // that fades out towards one side, say); null for none. Kept alive by the sprite.
    void setColumnMask(Texture* mask) { columnMask_ = mask; }
    Texture* columnMask() const { return columnMask_.get(); }

    // drawing
    void draw(DrawList& list, const Affine& transform) override;
    // The uv of the quad's corners (bottom-left, bottom-right, top-right, top-left) with flips
    // applied; all zero without a texture.
    void quadTextureCoords(Vec2 (&uv)[4]) const;

protected:
    Handle<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offsetInPixels_;
    Size untrimmedInPixels_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendMode blend_ = BlendMode::Normal;
    Handle<Texture> columnMask_;
};

}  // namespace engine
