#pragma once

#include "engine/Geometry.h"
#include "engine/RefCounted.h"
#include "engine/Texture.h"

namespace engine {

// A rectangle of a texture shown as one image. Rectangles, offsets and sizes are in texture
// pixels; the point forms divide by the content scale factor.
//
// A rotated frame is stored in the texture turned 90 degrees clockwise: `rect` still gives the
// image's own (unrotated) width and height, and the texels it covers are rect.height wide and
// rect.width tall from rect.origin. A trimmed frame keeps the untrimmed `originalSize` and the
// `offset` of the trimmed rectangle's centre from the untrimmed centre (y up).
class SpriteFrame : public RefCounted {
public:
    // creation
    SpriteFrame() = default;
    static SpriteFrame* create(Texture* texture, const Rect& rectInPixels);
    static SpriteFrame* create(Texture* texture, const Rect& rectInPixels, bool rotated, const Vec2& offsetInPixels,
                               const Size& originalSizeInPixels);
    bool init(Texture* texture, const Rect& rectInPixels, bool rotated, const Vec2& offsetInPixels,
              const Size& originalSizeInPixels);
    ~SpriteFrame() override;
    SpriteFrame* clone() const;

    // state
    Texture* texture() const { return texture_.get(); }
    void setTexture(Texture* texture);
    const Rect& rectInPixels() const { return rect_; }
    void setRectInPixels(const Rect& rect) { rect_ = rect; }
    bool isRotated() const { return rotated_; }
    void setRotated(bool rotated) { rotated_ = rotated; }
    const Vec2& offsetInPixels() const { return offset_; }
    void setOffsetInPixels(const Vec2& offset) { offset_ = offset; }
    const Size& originalSizeInPixels() const { return originalSize_; }
    void setOriginalSizeInPixels(const Size& size) { originalSize_ = size; }
    // The same in points.
    Rect rect() const;
    Vec2 offset() const;
    Size originalSize() const;

    // texture coordinates
    // The uv of the four corners (bottom-left, bottom-right, top-right, top-left, as DrawCommand
    // orders them) of the image at `rectInPixels`, rotated or not, in `texture`.
    static void textureCoords(const Texture& texture, const Rect& rectInPixels, bool rotated, Vec2 (&uv)[4]);
    // The texture rectangle (in the same form as `rectInPixels`) of `part`, a rectangle of the
    // unrotated image measured from its top-left corner with y down.
    static Rect partRect(const Rect& rectInPixels, bool rotated, const Rect& part);

private:
    Handle<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
