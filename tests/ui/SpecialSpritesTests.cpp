/*
 * Checks the geometry of three composite sprites: one that stretches between two fixed caps, one
 * that scrolls copies of an image, and one that combines an image with a mask. Each test writes
 * its own images first, at two pixels to a point, so the expected positions are half the pixel
 * sizes. The scrolling tests also need the strip in the scene, where stepping frames moves it.
 */
#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "ui/MaskSprite.h"
#include "ui/Scale3Sprite.h"
#include "ui/ScrollSprite.h"
#include "UiFixture.h"

namespace {

class SpecialSpritesTest : public uitest::UiFixture {};

TEST_F(SpecialSpritesTest, VerticalScale3StretchesOnlyItsBody) {
    writeImage("image/bar.png", 20, 80);  // 10 x 40 points
    Scale3Sprite* bar = Scale3Sprite::create("image/bar.png", 0.5f, Scale3Sprite::kDirectionVertical);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->contentSize(), engine::Size(10, 40));
    EXPECT_FLOAT_EQ(bar->capLength(), 10);
    EXPECT_FLOAT_EQ(bar->bodyLength(), 20);
    // Texture rows count from the top of the image, so the cap drawn lowest takes pixel rows 60 to
    // 80.
    EXPECT_EQ(bar->part(Scale3Sprite::kPartsFirstCap)->textureRect().origin, engine::Vec2(0, 60));  // lowest rows
    EXPECT_EQ(bar->part(Scale3Sprite::kPartsBody)->position(), engine::Vec2(0, 10));
    bar->setBodySize(100);
    // The size passed in is the whole length: 100 less two caps of 10 leaves 80 for a body of 20,
    // a scale of 4, and the second cap starts at 10 + 80 = 90.
    EXPECT_FLOAT_EQ(bar->part(Scale3Sprite::kPartsBody)->scaleY(), 4);
    EXPECT_FLOAT_EQ(bar->part(Scale3Sprite::kPartsSecondCap)->positionY(), 90);
    bar->setBodySize(5);
    // 5 is less than the two caps need, so the body stops at zero instead of going negative and
    // the caps meet at 10.
    EXPECT_FLOAT_EQ(bar->part(Scale3Sprite::kPartsBody)->scaleY(), 0);
    EXPECT_FLOAT_EQ(bar->part(Scale3Sprite::kPartsSecondCap)->positionY(), 10);
    EXPECT_EQ(Scale3Sprite::create("image/bar.png", 1.5f, Scale3Sprite::kDirectionVertical), nullptr);
    EXPECT_EQ(Scale3Sprite::create("image/bar.png", -0.1f, Scale3Sprite::kDirectionHorizontal), nullptr);
}

TEST_F(SpecialSpritesTest, HorizontalScale3) {
    writeImage("image/track.png", 80, 10);  // 40 x 5 points
    Scale3Sprite* track = Scale3Sprite::create("image/track.png", 0.5f, Scale3Sprite::kDirectionHorizontal);
    ASSERT_NE(track, nullptr);
    track->setBodySize(60);
    // The caps take 20 of the 60, and the remaining 40 stretch the 20-point body twofold.
    EXPECT_FLOAT_EQ(track->part(Scale3Sprite::kPartsBody)->scaleX(), 2);
    EXPECT_FLOAT_EQ(track->part(Scale3Sprite::kPartsSecondCap)->positionX(), 50);
}

TEST_F(SpecialSpritesTest, ScrollStripWrapsItsCopies) {
    writeImage("image/bg.png", 1200, 40);  // 600 points wide
    ScrollSprite* strip = ScrollSprite::create("image/bg.png", 2);
    ASSERT_NE(strip, nullptr);
    scene->addChild(strip);
    auto copies = strip->getSprites();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_FLOAT_EQ(copies[1]->positionX(), 600);
    EXPECT_FLOAT_EQ(copies[0]->positionY(), 10);
    frames.step();
    EXPECT_FLOAT_EQ(copies[0]->positionX(), -2);
    EXPECT_FLOAT_EQ(copies[1]->positionX(), 598);
    frames.step(300);  // the first copy passes -600 and goes behind the second
    // After 301 frames at 2 points each copy has moved 602. The second stands at -2; the first, at
    // -602, was moved on by the 1200 of both copies to 598.
    EXPECT_FLOAT_EQ(copies[0]->positionX(), copies[1]->positionX() + 600);
    strip->stop();
    EXPECT_FALSE(strip->isUpdating());
    float x = copies[0]->positionX();
    frames.step(3);
    EXPECT_FLOAT_EQ(copies[0]->positionX(), x);
}

TEST_F(SpecialSpritesTest, TimedScrollEndsItselfAndClonesKeepTheirOwnEnd) {
    writeImage("image/bg.png", 1200, 40);
    ScrollSprite* strip = ScrollSprite::create("image/bg.png");
    scene->addChild(strip);
    EXPECT_FALSE(strip->isUpdating());
    strip->start(1.0f, -300);
    EXPECT_TRUE(strip->isUpdating());
    // Cloned in mid-scroll, the twin starts out running and must reach its end without the
    // original's help.
    ScrollSprite* twin = strip->clone();
    ASSERT_NE(twin, nullptr);
    scene->addChild(twin);
    EXPECT_TRUE(twin->isUpdating());
    frames.stepSeconds(1.1f);
    EXPECT_FALSE(strip->isUpdating());
    EXPECT_FALSE(twin->isUpdating());
    EXPECT_NEAR(strip->getSprites()[0]->positionX(), -300, 0.5f);
    ScrollSprite* blank = ScrollSprite::create("");
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->getSprites()[0]->contentSize(), engine::Size(568, 446));
    EXPECT_EQ(blank->getSprites()[0]->opacity(), 0);
}

TEST_F(SpecialSpritesTest, MaskPlacesTheImageByAPixelOffset) {
    writeImage("image/mask.png", 40, 40);  // 20 x 20 points
    writeImage("image/face.png", 20, 20);
    engine::Sprite* face = engine::Sprite::create("image/face.png");
    // Holds an own reference, so that the face can be inspected whatever the mask sprite does with
    // it; the release below pairs with this.
    face->retain();
    MaskSprite* masked = MaskSprite::createWithSprite("image/mask.png", face, {20, 10});
    ASSERT_NE(masked, nullptr);
    // 10 points right of and 5 below the mask's centre (10, 10).
    EXPECT_FLOAT_EQ(face->positionX(), 20);
    EXPECT_FLOAT_EQ(face->positionY(), 5);
    EXPECT_EQ(masked->contentSize(), engine::Size(20, 20));
    EXPECT_EQ(masked->mask()->blendMode(), engine::BlendMode::Multiply);
    face->release();
    EXPECT_NE(MaskSprite::createWithFile("image/mask.png", "image/face.png", {0, 0}, 2.0f), nullptr);
}

}  // namespace
