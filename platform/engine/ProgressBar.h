#pragma once

#include <vector>

#include "engine/DrawList.h"
#include "engine/Node.h"
#include "engine/ProgressTarget.h"
#include "engine/Sprite.h"

namespace engine {

// Shows part of a sprite by a percentage: a bar that grows from its midpoint, or a radial
// sweep around the midpoint that starts at twelve o'clock and runs clockwise (counter-clockwise
// when reversed). Progress actions drive it through ProgressTarget.
//
// Bar: on each axis the bar change rate says how much the shown part follows the percentage
// (1: all of it, 0: that axis always shows whole); the midpoint (0..1 of the sprite) is where
// the part grows from: 0 from the left / bottom, 1 from the right / top, 0.5 from the centre.
class ProgressBar : public Node, public ProgressTarget {
public:
    enum class Kind { Radial, Bar };

    // creation
    ProgressBar() = default;
    ~ProgressBar() override;
    static ProgressBar* create(Sprite* sprite);
    bool init(Sprite* sprite);

    // state
    // The sprite shown; its texture, rectangle, flips, colour and opacity are used, not its
    // place in any tree. The bar takes the sprite's content size.
    void setSprite(Sprite* sprite);
    Sprite* sprite() const { return sprite_.get(); }
    void setKind(Kind kind) { kind_ = kind; }
    Kind kind() const { return kind_; }
    // Clamped to 0..100.
    void setPercentage(float percent) override;
    float percentage() const override { return percentage_; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& midpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& barChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    // drawing
    void draw(DrawList& list, const Affine& transform) override;
    // The shown part as polygons in the sprite's unit square (0..1, y up): one rectangle for a
    // bar, triangles fanned from the midpoint for a radial sweep. Empty at 0 %.
    std::vector<std::vector<Vec2>> shownPolygons() const;

private:
    Handle<Sprite> sprite_;
    Kind kind_ = Kind::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace engine
