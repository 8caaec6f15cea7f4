/*
 * Checks that FrameAnimate shows the right frame of a SpriteFrameAnimation at the right time, and
 * that SpriteBatch takes in just the children it can draw. The fixture cuts one texture into four
 * frames, known both by pointer and by the names f0 to f3, and starts a scene. The animation tests
 * mostly run an action on a node in that scene, advance the frame loop with frames.step(), and ask
 * shown() which frame the sprite displays. The looping test steps its action by hand instead.
 */
#include "SpriteTestSupport.h"

#include "engine/Director.h"
#include "engine/FrameAnimate.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatch.h"
#include "engine/SpriteFrameAnimation.h"

using engine::FrameAnimate;
using engine::Handle;
using engine::Rect;
using engine::Sprite;
using engine::SpriteBatch;
using engine::SpriteFrame;
using engine::SpriteFrameAnimation;
using engine::Texture;

namespace {

// The handles in atlas and frameList keep the texture and frames alive for the whole test, so raw
// pointers to them may be passed around freely.
class FrameAnimateTest : public sprites_test::SpriteFixture {
protected:
    void SetUp() override {
        SpriteFixture::SetUp();
        atlas = Texture::createBlank(40, 10, {255, 255, 255, 255});
        for (int i = 0; i < 4; ++i) {
            // Frame i covers x from i * 10 to i * 10 + 10, so frame 2 starts at x = 20 and the
            // four fill the 40 pixel width.
            frameList.push_back(SpriteFrame::create(atlas.get(), Rect(i * 10.f, 0, 10, 10)));
            std::string name = "f";
            name += std::to_string(i);
            // Sprites made by name show these same frames, which lets shown() recognise them.
            engine::SpriteFrameCache::shared().addFrame(frameList.back().get(), name);
        }
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
    }
    // count may be at most 4, the size of frameList; there is no range check.
    std::vector<SpriteFrame*> rawFrames(int count) {
        std::vector<SpriteFrame*> out;
        for (int i = 0; i < count; ++i) out.push_back(frameList[i].get());
        return out;
    }
    // The index of the frame a sprite shows, or -1.
    int shown(const Sprite* sprite) const {
        for (size_t i = 0; i < frameList.size(); ++i) {
            if (sprite->isFrameDisplayed(frameList[i].get())) return static_cast<int>(i);
        }
        return -1;
    }

    Handle<Texture> atlas;
    std::vector<Handle<SpriteFrame>> frameList;
    engine::Scene* scene = nullptr;
};

TEST_F(FrameAnimateTest, ShowsEachFrameForItsDelay) {
    // This rectangle starts at y = 30, where none of the four frames lies, so the 0 read after
    // runAction comes from the action and not from how the sprite was made.
    auto* sprite = Sprite::createWithTexture(atlas.get(), Rect(0, 30, 10, 10));
    scene->addChild(sprite);
    auto* animation = SpriteFrameAnimation::create(rawFrames(3), 0.1f);
    EXPECT_NEAR(animation->duration(), 0.3f, 1e-6f);
    auto* action = FrameAnimate::create(animation);
    EXPECT_NEAR(action->duration(), 0.3f, 1e-6f);
    sprite->runAction(action);
    EXPECT_EQ(shown(sprite), 0);  // the first frame from the start

    // 1/30 s frames: frame 1 from 0.1 s, frame 2 from 0.2 s, done at 0.3 s.
    std::vector<int> seen;
    // Step 3 reaches 0.1 s and step 6 reaches 0.2 s, so the third and sixth entries are the first
    // to show a new frame. Step 9 reaches 0.3 s and ends the action.
    for (int i = 0; i < 9; ++i) {
        frames.step();
        seen.push_back(shown(sprite));
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 2}));
    EXPECT_EQ(sprite->runningActionCount(), 0u);
    EXPECT_EQ(shown(sprite), 2);  // stays on the last frame
}

TEST_F(FrameAnimateTest, RestoresTheOriginalFrameWhenDoneOrStopped) {
    // f3 is not part of the animation, so seeing index 3 later can only mean that the original
    // frame was put back.
    auto* sprite = Sprite::createWithFrameName("f3");
    scene->addChild(sprite);
    // The unknown name is logged and skipped, leaving two frames and 0.2 s. The handle keeps the
    // animation alive for the second action below.
    Handle<SpriteFrameAnimation> animation(SpriteFrameAnimation::createWithFrameNames({"f0", "f1", "missing"}, 0.1f));
    EXPECT_EQ(animation->frames().size(), 2u);
    EXPECT_EQ(loggedContaining("\"missing\""), 1u);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(FrameAnimate::create(animation.get()));
    frames.step(3);
    EXPECT_EQ(shown(sprite), 1);
    // Eight steps in all make about 0.27 s, past the 0.2 s end.
    frames.step(5);
    EXPECT_EQ(shown(sprite), 3);

    auto* again = FrameAnimate::create(animation.get());
    sprite->runAction(again);
    frames.step(3);
    EXPECT_EQ(shown(sprite), 1);
    // Stopped at 0.1 s, halfway through, so the restore must also happen when the action never
    // finishes.
    sprite->stopAllActions();
    EXPECT_EQ(shown(sprite), 3);
}

TEST_F(FrameAnimateTest, LoopsAndReverse) {
    auto* sprite = Sprite::createWithFrameName("f0");
    scene->addChild(sprite);
    // Three passes of two 0.1 s frames give 0.6 s.
    auto* animation = SpriteFrameAnimation::create(rawFrames(2), 0.1f, 3);
    // The action is never handed to a node, so the handle is what keeps it alive.
    Handle<FrameAnimate> forward(FrameAnimate::create(animation));
    EXPECT_NEAR(forward->duration(), 0.6f, 1e-6f);
    // Stepped by hand: at each moment, the frame of that time within its pass.
    forward->startWithTarget(sprite);
    std::vector<int> seen;
    // The steps add up to 0.05, 0.15, 0.25 s and so on, the middle of each frame, where rounding
    // cannot tip the result. At 0.25 s the second 0.2 s pass is 0.05 s old, so frame 0 shows
    // again.
    for (float t : {0.05f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}) {
        forward->step(t);
        seen.push_back(shown(sprite));
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 0, 1, 0, 1}));

    Handle<FrameAnimate> backward(forward->reverse());
    ASSERT_TRUE(backward);
    backward->startWithTarget(sprite);
    // The reversed action begins with the last frame as soon as it starts, before any step.
    EXPECT_EQ(shown(sprite), 1);
    Handle<FrameAnimate> copy(forward->clone());
    EXPECT_EQ(copy->animation(), forward->animation());
}

TEST_F(FrameAnimateTest, LeavesNodesThatAreNotSpritesAlone) {
    auto* node = engine::Node::create();
    scene->addChild(node);
    node->runAction(FrameAnimate::create(SpriteFrameAnimation::create(rawFrames(2), 0.1f)));
    // Ten steps are about 0.33 s, beyond the 0.2 s duration, so the action must run out normally
    // even though it has no sprite to change.
    frames.step(10);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(FrameAnimateTest, SpriteBatchTakesOnlySpritesOfItsTexture) {
    auto* batch = SpriteBatch::createWithTexture(atlas.get());
    ASSERT_TRUE(batch);
    scene->addChild(batch);
    batch->addChild(Sprite::createWithFrameName("f1"));
    batch->addChild(Sprite::createWithFrameName("f2"), 1, 7);
    // Matching is by texture: f1 and f2 come from atlas and are accepted, while this sprite is
    // refused with a log line, as is the plain node after it.
    Handle<Texture> other(Texture::createBlank(2, 2));
    batch->addChild(Sprite::createWithTexture(other.get()));
    batch->addChild(engine::Node::create(), 0, std::string("plain"));
    EXPECT_EQ(batch->childCount(), 2u);
    EXPECT_EQ(loggedContaining("another texture"), 1u);
    EXPECT_EQ(loggedContaining("only sprites"), 1u);
    frames.step();
    auto q = sprites_test::quads(engine::Director::shared().frameDrawList());
    // The refused children must not reach the draw list either, so there are two quads, both on
    // the batch's texture.
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].texture, atlas.get());
    EXPECT_EQ(q[1].texture, atlas.get());

    writeSolidPng("img/batch.png", 4, 4, {1, 1, 1, 255});
    Handle<SpriteBatch> fromFile(SpriteBatch::create("img/batch.png", 100));
    EXPECT_EQ(fromFile->texture()->width(), 4);
    EXPECT_EQ(fromFile->capacity(), 100u);
}

}  // namespace
