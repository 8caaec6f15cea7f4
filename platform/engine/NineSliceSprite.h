#pragma once

#include <string>

#include "engine/DrawList.h"
#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace engine {

// An image cut into nine parts by its cap insets: the corners keep their size, the edges
// stretch along one axis and the centre along both, so the image can fill any size.
//
// The cap insets are the stretched centre part, in points, measured from the image's top-left
// corner with y down (as the image's own rows run). An empty inset rectangle means the middle
// third of each side. When the node is smaller than its two caps together, the caps shrink in
// proportion and the centre vanishes.
class NineSliceSprite : public Node {
public:
    // creation
    NineSliceSprite() = default;
    ~NineSliceSprite() override;
    // With no image (draws nothing until it gets one).
    static NineSliceSprite* create();
    // Through the texture cache; the whole texture or a rectangle of it in pixels.
    static NineSliceSprite* create(const std::string& file, const Rect& capInsets = Rect());
    static NineSliceSprite* create(const std::string& file, const Rect& rectInPixels, const Rect& capInsets);
    static NineSliceSprite* createWithFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    // From the sprite-frame cache; null (and an error logged) for an unknown name.
    static NineSliceSprite* createWithFrameName(const std::string& name, const Rect& capInsets = Rect());
    bool init() override;
    bool init(SpriteFrame* frame, const Rect& capInsets);

    // image
    // Re-skins: a new image, the cap insets kept, the size kept unless the node had none.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* spriteFrame() const { return frame_.get(); }
    // The sliced image's own size in points (of a trimmed frame, the part kept; trimmed edges
    // have no place in a stretched image).
    Size originalSize() const;

    // slicing
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& capInsets() const { return capInsets_; }
    // The size the image is stretched to: the content size.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& preferredSize() const { return contentSize(); }

    // appearance
    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode blendMode() const { return blend_; }

    void draw(DrawList& list, const Affine& transform) override;

private:
    // The centre part actually used, clamped inside the image (points, y down).
    Rect effectiveInsets() const;

    Handle<SpriteFrame> frame_;
    Rect capInsets_;
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace engine
