/*
 * Checks which part of its sprite a progress bar shows, as a straight bar and as a radial sweep.
 * The shape is tested twice: shownPolygons() gives it in the unit square, with y pointing up, and
 * the drawn quads give it in points with matching texture coordinates. Each test starts from the
 * fixture's fresh bar, which is radial, and changes kind, midpoint, rate or direction before
 * reading the result. The last test lets an action drive the percentage over time.
 */
#include <cmath>

#include "SpriteTestSupport.h"

#include "engine/Director.h"
#include "engine/Progress.h"
#include "engine/ProgressBar.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

using engine::DrawCommand;
using engine::Handle;
using engine::ProgressBar;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Texture;
using engine::Vec2;
using sprites_test::expectNear;

namespace {

// Uses the shoelace formula: cross products of neighbouring corners add up to twice the area.
// Taking the absolute value for each polygon makes the winding irrelevant, which matters when the
// sweep is reversed. Overlapping polygons would be counted twice, so a matching sum also speaks
// for pieces that do not overlap.
float area(const std::vector<std::vector<Vec2>>& polygons) {
    float sum = 0;
    for (const auto& p : polygons) {
        float a = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            const Vec2& u = p[i];
            // The modulo joins the last corner back to the first and closes the outline.
            const Vec2& v = p[(i + 1) % p.size()];
            a += u.x * v.y - v.x * u.y;
        }
        sum += std::fabs(a) / 2;
    }
    return sum;
}

class ProgressBarTest : public sprites_test::SpriteFixture {
protected:
    void SetUp() override {
        SpriteFixture::SetUp();
        // 40 x 20 pixels make a bar of 20 x 10 points. The handles keep the texture and the bar
        // for the whole test.
        image = Texture::createBlank(40, 20, {255, 255, 255, 255});
        bar = ProgressBar::create(Sprite::createWithTexture(image.get()));
        bar->setAnchor({0, 0});
    }
    std::vector<DrawCommand> drawn() {
        engine::DrawList list;
        bar->visit(list, engine::Affine::identity());
        return sprites_test::quads(list);
    }

    Handle<Texture> image;
    Handle<ProgressBar> bar;
};

TEST_F(ProgressBarTest, TakesTheSpritesSizeAndClampsThePercentage) {
    EXPECT_EQ(bar->contentSize(), Size(20, 10));
    EXPECT_EQ(bar->kind(), ProgressBar::Kind::Radial);
    bar->setPercentage(130);
    EXPECT_EQ(bar->percentage(), 100);
    bar->setPercentage(-4);
    EXPECT_EQ(bar->percentage(), 0);
    // At zero percent the sweep has no area, and no quad is emitted at all.
    EXPECT_TRUE(drawn().empty());
}

TEST_F(ProgressBarTest, BarGrowsFromItsMidpointAtItsChangeRate) {
    bar->setKind(ProgressBar::Kind::Bar);
    // On each axis the shown length is 1 - rate * (1 - percent / 100), and it starts at midpoint *
    // (1 - length). From the right at 25 percent that is length 0.25 starting at 0.75; a rate of 0
    // leaves the axis at full length.
    struct Case {
        Vec2 midpoint, rate;
        float percent;
        Rect shown;  // in the unit square
    } cases[] = {
        {{0, 0.5f}, {1, 0}, 25, {0, 0, 0.25f, 1}},       // from the left
        {{1, 0.5f}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},   // from the right
        {{0.5f, 0}, {0, 1}, 40, {0, 0, 1, 0.4f}},        // from the bottom
        {{0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},
        {{0, 0}, {0.5f, 0}, 0, {0, 0, 0.5f, 1}},         // half rate: never below half
        {{0, 0}, {1, 0}, 100, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        auto polygons = bar->shownPolygons();
        ASSERT_EQ(polygons.size(), 1u) << c.percent;
        expectNear(polygons[0][0], c.shown.origin, "shown bottom-left");
        expectNear(polygons[0][2], {c.shown.maxX(), c.shown.maxY()}, "shown top-right");
    }
}

TEST_F(ProgressBarTest, BarQuadShowsTheMatchingPartOfTheTexture) {
    bar->setKind(ProgressBar::Kind::Bar);
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(25);
    // A quarter of 20 points is 5, so the quad runs from x 100 to 105. Texture v grows downwards,
    // which puts the bottom edge at v 1.
    bar->setPosition(100, 0);
    auto q = drawn();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].texture, image.get());
    expectNear(q[0].pos[0], {100, 0}, "bottom-left");
    expectNear(q[0].pos[2], {105, 10}, "top-right");
    expectNear(q[0].uv[0], {0, 1}, "uv bottom-left");
    expectNear(q[0].uv[2], {0.25f, 0}, "uv top-right");
}

TEST_F(ProgressBarTest, RadialSweepCoversItsShareClockwiseFromTwelve) {
    // The sweep is an angle: at each eighth of a turn it has covered as much of the square.
    for (float percent : {0.f, 12.5f, 25.f, 37.5f, 50.f, 62.5f, 87.5f, 100.f}) {
        bar->setPercentage(percent);
        EXPECT_NEAR(area(bar->shownPolygons()), percent / 100, 1e-4f) << percent;
    }
    // 36 degrees: a triangle from the centre along the top edge to tan(36) * 0.5 right of twelve.
    bar->setPercentage(10);
    // The triangle is 0.5 high and tan(36) * 0.5 wide at the top, about 0.091 in area. That is
    // less than 10 percent of the square, since equal angles cover equal areas only at whole
    // eighths.
    EXPECT_NEAR(area(bar->shownPolygons()), 0.125f * std::tan(36 * 3.14159265f / 180), 1e-4f);
    // A quarter is the top-right quadrant; reversed, the top-left one.
    bar->setPercentage(25);
    for (const auto& t : bar->shownPolygons()) {
        for (const Vec2& p : t) EXPECT_GE(p.x, 0.5f - 1e-5f);
    }
    bar->setReverseDirection(true);
    EXPECT_NEAR(area(bar->shownPolygons()), 0.25f, 1e-4f);
    for (const auto& t : bar->shownPolygons()) {
        for (const Vec2& p : t) {
            EXPECT_LE(p.x, 0.5f + 1e-5f);
            EXPECT_GE(p.y, 0.5f - 1e-5f);
        }
    }
    // From a corner, an eighth of the turn already sweeps half the square.
    bar->setReverseDirection(false);
    bar->setMidpoint({0, 0});
    bar->setPercentage(12.5f);
    // The 45 degree ray from (0, 0) ends at (1, 1), and the triangle between it and the left edge
    // is half the square.
    EXPECT_NEAR(area(bar->shownPolygons()), 0.5f, 1e-4f);
}

TEST_F(ProgressBarTest, RadialTrianglesAreQuadsWithARepeatedCorner) {
    bar->setPercentage(30);
    auto q = drawn();
    ASSERT_FALSE(q.empty());
    for (const DrawCommand& c : q) {
        // Repeating the third corner makes the quad's second triangle collapse, so only the wanted
        // one has area. The copy must be exact, hence no tolerance.
        EXPECT_EQ(c.pos[3], c.pos[2]);
        EXPECT_EQ(c.uv[3], c.uv[2]);
        // The fan's centre is the midpoint, in the middle of the texture.
        expectNear(c.pos[0], {10, 5}, "centre");
        expectNear(c.uv[0], {0.5f, 0.5f}, "centre uv");
    }
}

TEST_F(ProgressBarTest, ProgressActionRunsTheBarToItsTarget) {
    auto* scene = engine::Scene::create();
    scene->addChild(bar.get());
    engine::Director::shared().runWithScene(scene);
    // The action has no start value of its own and begins at the bar's 20, so halfway to 70 is 45.
    bar->setPercentage(20);
    bar->runAction(engine::Progress::to(1.0f, 70));
    frames.stepSeconds(0.5f);
    EXPECT_NEAR(bar->percentage(), 45, 0.5f);
    // This passes the one-second mark, at 1.1 in total, and the action must end exactly on its
    // target instead of overshooting.
    frames.stepSeconds(0.6f);
    EXPECT_EQ(bar->percentage(), 70);
}

}  // namespace
