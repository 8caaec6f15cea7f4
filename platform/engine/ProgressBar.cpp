/*
 * Works out which part of a sprite a percentage reveals and draws just that part. The setters
 * clamp and store state without computing any geometry, so shownPolygons derives the shape afresh
 * on each draw, in a unit square independent of the sprite's size and texture. draw then maps each
 * polygon corner twice, to a position and to a texture coordinate, and hands the draw list one
 * quad per polygon.
 */
#include "engine/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

namespace {

// Where a ray from `from` (inside the unit square) at `angle` (radians, clockwise from up)
// leaves the square.
Vec2 boundaryPoint(const Vec2& from, float angle) {
    // Sine for x and cosine for y make angle 0 point up. The nearest edge limits t, and near-zero
    // components are skipped to avoid dividing by them. From (0.5, 0.5) at angle 0, t is 0.5 and
    // the result is (0.5, 1).
    float dx = std::sin(angle), dy = std::cos(angle);
    float t = std::numeric_limits<float>::max();
    if (dx > 1e-6f) t = std::min(t, (1 - from.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -from.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - from.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -from.y / dy);
    return {std::clamp(from.x + dx * t, 0.f, 1.f), std::clamp(from.y + dy * t, 0.f, 1.f)};
}

// The angle of `to` seen from `from`, clockwise from up, in 0..2pi.
float angleOf(const Vec2& from, const Vec2& to) {
    // Passing x before y makes atan2 measure clockwise from up. The corner (0, 1) seen from the
    // centre gives -pi/4, which becomes 7pi/4.
    float a = std::atan2(to.x - from.x, to.y - from.y);
    if (a < 0) a += 2 * std::numbers::pi_v<float>;
    return a;
}

Vec2 lerp(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * t; }

}  // namespace

ProgressBar::~ProgressBar() = default;

ProgressBar* ProgressBar::create(Sprite* sprite) { return createObject<ProgressBar>(sprite); }

bool ProgressBar::init(Sprite* sprite) {
    if (!Node::init()) return false;
    Node::setAnchor(Vec2(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

void ProgressBar::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // The sprite's size is read at this moment only. A content size set later stretches the
    // picture, because draw scales by the ratio of the two.
    setContentSize(sprite_ ? sprite_->contentSize() : Size());
}

void ProgressBar::setPercentage(float percent) { percentage_ = std::clamp(percent, 0.f, 100.f); }

void ProgressBar::setMidpoint(const Vec2& midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f)};
}

void ProgressBar::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = {std::clamp(rate.x, 0.f, 1.f), std::clamp(rate.y, 0.f, 1.f)};
}

std::vector<std::vector<Vec2>> ProgressBar::shownPolygons() const {
    const float alpha = percentage_ / 100.f;
    if (kind_ == Kind::Bar) {
        auto span = [&](float mid, float rate) {
            // At 25 % with rate 1 and midpoint 0.5, shown is 0.25 and start is 0.375, so the axis
            // covers 0.375..0.625. With rate 0, shown stays 1.
            float shown = 1 - rate * (1 - alpha);
            float start = mid * (1 - shown);
            return std::pair<float, float>(start, start + shown);
        };
        auto [x0, x1] = span(midpoint_.x, barChangeRate_.x);
        auto [y0, y1] = span(midpoint_.y, barChangeRate_.y);
        if (x1 <= x0 || y1 <= y0) return {};
        return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
    }

    if (alpha <= 0) return {};
    // Radial: worked out clockwise; a reversed sweep is its mirror image.
    Vec2 mid = reverse_ ? Vec2(1 - midpoint_.x, midpoint_.y) : midpoint_;
    const float sweep = alpha * 2 * std::numbers::pi_v<float>;
    std::vector<std::pair<float, Vec2>> rim;
    rim.emplace_back(0.f, boundaryPoint(mid, 0));
    for (Vec2 corner : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        // A corner that coincides with the midpoint has no direction to measure.
        if (corner == mid) continue;
        float a = angleOf(mid, corner);
        // Only corners strictly inside the sweep bend the rim. At 25 % from the centre, (1, 1) at
        // pi/4 joins and (1, 0) at 3pi/4 does not, which leaves two triangles.
        if (a > 0 && a < sweep) rim.emplace_back(a, corner);
    }
    std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Added after the sort so that it stays last. A full turn reuses the first point, so rounding
    // in the sine and cosine cannot leave a gap.
    rim.emplace_back(sweep, alpha >= 1 ? rim.front().second : boundaryPoint(mid, sweep));

    std::vector<std::vector<Vec2>> triangles;
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        std::vector<Vec2> t{mid, rim[i].second, rim[i + 1].second};
        if (reverse_) {
            for (Vec2& p : t) p.x = 1 - p.x;
        }
        triangles.push_back(std::move(t));
    }
    return triangles;
}

void ProgressBar::draw(DrawList& list, const Affine& transform) {
    if (!sprite_) return;
    Rect quad = sprite_->quadRect();
    if (quad.size.empty()) return;
    // The sprite's quad, scaled into the bar's content, with its corner uvs interpolated.
    Size own = sprite_->contentSize();
    float sx = own.width > 0 ? contentSize().width / own.width : 1;
    float sy = own.height > 0 ? contentSize().height / own.height : 1;
    Vec2 uv[4];
    sprite_->quadTextureCoords(uv);
    auto place = [&](const Vec2& unit) {
        Vec2 local{(quad.minX() + unit.x * quad.size.width) * sx, (quad.minY() + unit.y * quad.size.height) * sy};
        return transform.apply(local);
    };
    // The coordinates run round the quad: uv[0] belongs to unit (0, 0), uv[1] to (1, 0), uv[2] to
    // (1, 1) and uv[3] to (0, 1).
    auto texel = [&](const Vec2& unit) {
        return lerp(lerp(uv[0], uv[1], unit.x), lerp(uv[3], uv[2], unit.x), unit.y);
    };

    Color4F own4 = drawColor();
    Color3 sc = sprite_->color();
    Color4F color{own4.r * sc.r / 255.f, own4.g * sc.g / 255.f, own4.b * sc.b / 255.f,
                  own4.a * sprite_->opacity() / 255.f};
    for (const auto& polygon : shownPolygons()) {
        // Quads as they are; triangles as quads whose last corner repeats the third.
        Vec2 corner[4] = {polygon[0], polygon[1], polygon[2], polygon.size() > 3 ? polygon[3] : polygon[2]};
        const Vec2 pos[4] = {place(corner[0]), place(corner[1]), place(corner[2]), place(corner[3])};
        const Vec2 tex[4] = {texel(corner[0]), texel(corner[1]), texel(corner[2]), texel(corner[3])};
        list.addQuad(sprite_->texture(), pos, tex, color, sprite_->blendMode(), globalZ());
    }
}

}  // namespace engine
