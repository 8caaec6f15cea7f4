/*
 * Checks the draw commands that the clipping nodes and the custom draw node add to a DrawList when
 * they are visited. The tests visit a node directly with the identity transform, then compare the
 * order of the command kinds and the values that the commands carry. One test instead puts the
 * clipping node in a running scene, to check that its stencil enters, acts and exits with it.
 */
#include "SpriteTestSupport.h"

#include "engine/ClipRectNode.h"
#include "engine/ClippingNode.h"
#include "engine/CustomDrawNode.h"
#include "engine/Director.h"
#include "engine/Move.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

using engine::ClippingNode;
using engine::ClipRectNode;
using engine::CustomDrawNode;
using engine::DrawCommand;
using engine::Handle;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Texture;
using engine::Vec2;
using Kind = engine::DrawCommand::Kind;
using sprites_test::expectNear;

namespace {

// Keeps only the kinds, in order, so that one comparison covers the whole sequence and catches a
// missing or extra command as well as a misplaced one.
std::vector<Kind> kinds(const engine::DrawList& list) {
    std::vector<Kind> out;
    for (const auto& c : list.commands()) out.push_back(c.kind);
    return out;
}

class ClippingNodeTest : public sprites_test::SpriteFixture {
protected:
    void SetUp() override {
        SpriteFixture::SetUp();
        // The 20 by 20 pixels measure 10 by 10 units in the expectations below, centred on the
        // sprite's position, so each corner lies 5 units from it.
        image = Texture::createBlank(20, 20, {255, 255, 255, 255});
    }
    Sprite* sprite() { return Sprite::createWithTexture(image.get()); }

    Handle<Texture> image;
};

TEST_F(ClippingNodeTest, StencilQuadsComeBetweenBeginAndEndThenTheClippedChildren) {
    auto* stencil = sprite();
    stencil->setPosition(5, 5);
    Handle<ClippingNode> clip(ClippingNode::create(stencil));
    clip->setPosition(100, 0);
    clip->setAlphaThreshold(0.05f);
    clip->setInverted(true);
    clip->setGlobalZ(3);
    auto* child = sprite();
    clip->addChild(child);
    EXPECT_EQ(clip->stencil(), stencil);
    // The stencil belongs to the node without being its child, so it is not drawn a second time
    // among the children.
    EXPECT_EQ(stencil->parent(), nullptr);

    engine::DrawList list;
    clip->visit(list, engine::Affine::identity());
    // Fatal on a mismatch, because the lines below index the list up to entry 3.
    ASSERT_EQ(kinds(list), (std::vector<Kind>{Kind::BeginStencil, Kind::Quad, Kind::EndStencil, Kind::Quad, Kind::PopClip}));
    const auto& c = list.commands();
    EXPECT_FLOAT_EQ(c[0].alphaThreshold, 0.05f);
    EXPECT_TRUE(c[0].inverted);
    EXPECT_EQ(c[0].globalZ, 3);
    // The stencil sits in the clipping node's space.
    expectNear(c[1].pos[0], {100, 0}, "stencil bottom-left");
    // The node's x of 100, the stencil's own 5 and half its width give 100 + 5 + 5 = 110; upwards
    // it is 0 + 5 + 5 = 10.
    expectNear(c[1].pos[2], {110, 10}, "stencil top-right");
    // The child has no position of its own, so half its size is taken from the node's: 100 - 5 =
    // 95 and 0 - 5 = -5.
    expectNear(c[3].pos[0], {95, -5}, "child bottom-left");
}

TEST_F(ClippingNodeTest, DefaultsAndNoStencil) {
    Handle<ClippingNode> clip(ClippingNode::create());
    EXPECT_EQ(clip->alphaThreshold(), 1);
    EXPECT_FALSE(clip->isInverted());
    clip->addChild(sprite());
    engine::DrawList list;
    clip->visit(list, engine::Affine::identity());
    EXPECT_EQ(kinds(list), std::vector<Kind>{Kind::Quad});

    // An invisible stencil leaves the mask empty, but the mask is still set up.
    auto* stencil = sprite();
    stencil->setVisible(false);
    clip->setStencil(stencil);
    // Visiting appends to the list, so it has to be emptied before the next sequence is compared.
    list.clear();
    clip->visit(list, engine::Affine::identity());
    EXPECT_EQ(kinds(list), (std::vector<Kind>{Kind::BeginStencil, Kind::EndStencil, Kind::Quad, Kind::PopClip}));
}

TEST_F(ClippingNodeTest, StencilEntersExitsAndRunsActionsWithTheNode) {
    auto* scene = engine::Scene::create();
    auto* stencil = sprite();
    auto* clip = ClippingNode::create(stencil);
    scene->addChild(clip);
    engine::Director::shared().runWithScene(scene);
    EXPECT_TRUE(stencil->isRunning());
    stencil->runAction(engine::Move::by(0.5f, {30, 0}));
    // Steps past the 0.5 second action, so the stencil must have stopped at exactly the 30 units
    // of the move.
    frames.stepSeconds(0.6f);
    EXPECT_NEAR(stencil->positionX(), 30, 1e-3f);

    // A stencil set while running enters at once; the old one exits.
    Handle<Sprite> old(stencil);
    auto* next = sprite();
    clip->setStencil(next);
    EXPECT_TRUE(next->isRunning());
    EXPECT_FALSE(old->isRunning());
    clip->removeFromParent();
    EXPECT_FALSE(next->isRunning());
}

TEST_F(ClippingNodeTest, ClipRectPushesTheWorldRectangle) {
    Handle<ClipRectNode> clip(ClipRectNode::create());
    clip->setContentSize(Size(40, 20));
    clip->setPosition(10, 10);
    clip->addChild(sprite());
    engine::DrawList list;
    clip->visit(list, engine::Affine::identity());
    ASSERT_EQ(kinds(list), (std::vector<Kind>{Kind::PushScissor, Kind::Quad, Kind::PopScissor}));
    // With no rectangle set, the content size serves: 40 by 20 from the node's position.
    EXPECT_EQ(list.commands()[0].scissor, Rect(10, 10, 40, 20));

    // A set rectangle, under a quarter turn: its upright bounding box.
    clip->setClipRect(Rect(0, 0, 10, 4));
    // The turn takes the 10 unit side downwards and the 4 unit side to the right. Around (10, 10)
    // the box then covers x 10 to 14 and y 0 to 10, hence origin (10, 0) and size 4 by 10.
    clip->setRotation(90);
    list.clear();
    clip->visit(list, engine::Affine::identity());
    Rect s = list.commands()[0].scissor;
    EXPECT_NEAR(s.origin.x, 10, 1e-4f);
    EXPECT_NEAR(s.origin.y, 0, 1e-4f);
    EXPECT_NEAR(s.size.width, 4, 1e-4f);
    EXPECT_NEAR(s.size.height, 10, 1e-4f);

    clip->setClippingEnabled(false);
    list.clear();
    clip->visit(list, engine::Affine::identity());
    EXPECT_EQ(kinds(list), std::vector<Kind>{Kind::Quad});
}

TEST_F(ClippingNodeTest, CustomDrawRunsAtItsGlobalZInsideItsScissor) {
    engine::Affine seen;
    Handle<CustomDrawNode> node(CustomDrawNode::create([&](engine::DrawList& list, const engine::Affine& transform) {
        seen = transform;
        list.addRect(nullptr, Rect(0, 0, 1, 1), transform, {1, 0, 0, 1});
        list.addRect(nullptr, Rect(1, 1, 1, 1), transform, {0, 1, 0, 1});
    }));
    node->setPosition(7, 8);
    node->setGlobalZ(-2);
    node->setScissorRect(Rect(0, 0, 50, 60));
    engine::DrawList list;
    // This earlier command checks that the node gives its global z only to what is added during
    // its own visit; it must still show 0 afterwards.
    list.addRect(nullptr, Rect(0, 0, 1, 1), engine::Affine::identity(), {});  // someone else's, before
    node->visit(list, engine::Affine::identity());
    ASSERT_EQ(kinds(list), (std::vector<Kind>{Kind::Quad, Kind::PushScissor, Kind::Quad, Kind::Quad, Kind::PopScissor}));
    EXPECT_EQ(list.commands()[0].globalZ, 0);
    for (size_t i = 1; i < list.size(); ++i) EXPECT_EQ(list.commands()[i].globalZ, -2) << i;
    // The scissor stays at (0, 0) although the node stands at (7, 8): the rectangle is not moved
    // along with the node.
    EXPECT_EQ(list.commands()[1].scissor, Rect(0, 0, 50, 60));
    EXPECT_EQ(seen.tx, 7);
    EXPECT_EQ(seen.ty, 8);

    node->clearScissorRect();
    list.clear();
    node->visit(list, engine::Affine::identity());
    EXPECT_EQ(kinds(list), (std::vector<Kind>{Kind::Quad, Kind::Quad}));
}

}  // namespace
