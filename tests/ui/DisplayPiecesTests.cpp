/*
 * Pins down how the game's small display pieces behave: a touch-blocking layer, counting labels,
 * digit sprites, styled labels, lock art and a scrolling warning band. The fixture supplies a
 * scene, simulated touches and frames stepped by hand, so animation is checked after an exact
 * stretch of frames instead of by waiting. Digit sprites draw from pictures the test writes
 * itself, whose pixel sizes decide the expected sizes at two pixels a point. Shared state such as
 * the assets path and the band's instance is put back so that one test does not leak into the
 * next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileSystem.h"
#include "engine/Texture.h"
#include "engine/TouchListener.h"
#include "ui/LabelBMFontEx.h"
#include "ui/LabelEx.h"
#include "ui/LockPanel.h"
#include "ui/ModalLayer.h"
#include "ui/MultiplyNumberSprite.h"
#include "ui/NumberLabel.h"
#include "ui/NumberSprite.h"
#include "ui/TimeNumberSprite.h"
#include "ui/WarningTelop.h"
#include "UiFixture.h"

namespace {

using uitest::UiFixture;

// ---- modal layer ----

class ModalLayerTest : public UiFixture {
protected:
    // Records what reaches either side: below counts touches the layer let pass, calls lists the
    // layer's own callbacks in order. A lower fixed priority is served first, so the layer at -1
    // sees a touch before this listener at 10.
    void SetUp() override {
        UiFixture::SetUp();
        auto* under = engine::TouchListener::create();
        under->setBeganHandler([this](engine::Touch*, engine::Event*) { ++below; return true; });
        engine::Director::shared().eventDispatcher().addFixedListener(under, 10);
        modal = ModalLayer::create();
        scene->addChild(modal);
        // Began to Ended must stay a gapless range with Moved inside it, as the loop casts each
        // integer to a TouchType. Capturing t by value gives each callback its own number; a
        // reference would outlive the loop variable.
        for (int t = ModalLayer::Began; t <= ModalLayer::Ended; ++t) {
            modal->_touchCallbacks[static_cast<ModalLayer::TouchType>(t)] = [this, t](ModalLayer*) {
                calls.push_back(t);
            };
        }
    }
    ModalLayer* modal = nullptr;
    int below = 0;
    std::vector<int> calls;
};

TEST_F(ModalLayerTest, BlackHalfOpaqueOverTheWindowBeforeTheSceneGraph) {
    EXPECT_EQ(modal->color(), engine::Color3(0, 0, 0));
    EXPECT_EQ(modal->opacity(), ModalLayer::kDefaultOpacity);
    EXPECT_EQ(modal->contentSize(), engine::Director::shared().winSize());
    EXPECT_EQ(modal->touchListener()->fixedPriority(), -1);
}

TEST_F(ModalLayerTest, VisibleSwallowsEverythingHiddenLetsTouchesThrough) {
    touches.tap(10, 10);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(calls, (std::vector<int>{ModalLayer::Began, ModalLayer::Ended}));

    calls.clear();
    modal->setVisible(false);
    touches.tap(10, 10);
    EXPECT_EQ(below, 1);
    EXPECT_TRUE(calls.empty()) << "a hidden layer calls nothing";

    modal->setVisible(true);
    touches.tap(10, 10);
    EXPECT_EQ(below, 1);
}

TEST_F(ModalLayerTest, MovedOnlyBeyondFivePoints) {
    touches.press(100, 100);
    // Distance counts from the press: 104 is 4 points away and stays silent. The next move is only
    // 2 points from the last position but 6 from the press, so Moved fires.
    touches.move(104, 100);
    EXPECT_EQ(calls, (std::vector<int>{ModalLayer::Began}));
    touches.move(106, 100);
    EXPECT_EQ(calls, (std::vector<int>{ModalLayer::Began, ModalLayer::Moved}));
    touches.release();
}

TEST_F(ModalLayerTest, OtherSizesAndColours) {
    ModalLayer* sized = ModalLayer::create(engine::Size(100, 50));
    EXPECT_EQ(sized->contentSize(), engine::Size(100, 50));
    EXPECT_EQ(sized->opacity(), 128);
    ModalLayer* red = ModalLayer::create(engine::Color4(255, 0, 0, 200));
    EXPECT_EQ(red->color(), engine::Color3(255, 0, 0));
    EXPECT_EQ(red->opacity(), 200);
}

// ---- number label ----

class NumberLabelTest : public UiFixture {};

// A frame is 1/30 second, so 300 in 1.0 second adds 10 a frame: 10 after the first, 300 after 1 +
// 29 = 30. Frame 31 notices the end and calls back; 30 more frames show that it does so only once.
TEST_F(NumberLabelTest, CountsThreeHundredInOneSecondAndCallsBackOnce) {
    NumberLabel* label = NumberLabel::create(0, "Arial", 12);
    scene->addChild(label);
    int ends = 0;
    label->_countUpEndCallback = [&](NumberLabel* sender) {
        ++ends;
        EXPECT_EQ(sender, label);
    };
    label->addNum(300, 1.0f);
    frames.step();
    EXPECT_EQ(label->text(), "10");
    frames.step(29);
    EXPECT_EQ(label->text(), "300");
    EXPECT_EQ(ends, 0) << "reaching the target exactly does not end the count";
    frames.step();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(label->text(), "300");
    frames.step(30);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(label->isCounting());
}

TEST_F(NumberLabelTest, ImmediateDeltaJumpsAndSetToNumCountsTheDifference) {
    NumberLabel* label = NumberLabel::createWithUnit(120, "Arial", 12, "G");
    scene->addChild(label);
    int ends = 0;
    label->_countUpEndCallback = [&](NumberLabel*) { ++ends; };
    // A duration of 0 applies the delta inside the call: 120 - 50 = 70, with no frame stepped and
    // no end callback.
    label->addNum(-50, 0);
    EXPECT_EQ(label->text(), "70G");
    EXPECT_EQ(ends, 0);

    // The label already stands at 70, so the difference is 0 and no count starts despite the
    // duration.
    label->setToNum(70, 1.0f);
    EXPECT_FALSE(label->isCounting());
    label->setToNum(1070, 1.0f);  // up by 1000 over 30 frames
    frames.step(10);
    EXPECT_FALSE(label->text() == "70G");
    // Only 10 of the 30 frames have run. endAddNum writes the target itself, with separator and
    // unit, and drops the rest of the count.
    label->endAddNum();
    EXPECT_EQ(label->text(), "1,070G");
    EXPECT_EQ(ends, 0) << "jumping to the end has no end call";
    EXPECT_FALSE(label->isCounting());
}

TEST_F(NumberLabelTest, CountsDown) {
    NumberLabel* label = NumberLabel::create(100, "Arial", 12);
    scene->addChild(label);
    int ends = 0;
    label->_countUpEndCallback = [&](NumberLabel*) { ++ends; };
    label->addNum(-100, 0.5f);
    // 0.5 second is 15 frames, and the end callback needs one more. As 100 does not divide evenly
    // by 15, the text also shows that the label lands on its exact target.
    frames.step(16);
    EXPECT_EQ(label->text(), "0");
    EXPECT_EQ(ends, 1);
}

// ---- number sprites ----

class NumberSpriteTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The default sheet: ten digits of the given widths, each after a 1-pixel gap, 28 high.
        writeImage("image/number/0/number.png", 173, 28);
        writeImage("image/number/0/colon.png", 8, 28);
        writeImage("image/number/0/multiple.png", 20, 28);
        writeImage("image/number/0/comma.png", 6, 28);
        writeImage("image/number/0/minus.png", 12, 28);
    }
};

TEST_F(NumberSpriteTest, DefaultSheetRectanglesFollowWidthsAndGaps) {
    NumberSprite* n = NumberSprite::create(0);
    ASSERT_NE(n, nullptr);
    // Each 1-pixel gap is 0.5 point: digit 0 starts at 0.5 and ends at 9, digit 1 runs from 9.5 to
    // 15, digit 2 starts at 15.5. Digit 9 must end at the sheet's right edge, 173 / 2 = 86.5.
    EXPECT_EQ(n->digitRect(0), engine::Rect(0.5f, 0, 8.5f, 14));
    EXPECT_EQ(n->digitRect(1), engine::Rect(9.5f, 0, 5.5f, 14));
    EXPECT_EQ(n->digitRect(2), engine::Rect(15.5f, 0, 8, 14));
    EXPECT_FLOAT_EQ(n->digitRect(9).origin.x + n->digitRect(9).size.width, 86.5f) << "173 pixels at factor 2";
}

TEST_F(NumberSpriteTest, PlainNumbersShowDigitsOnlyUnlessMarksAreSet) {
    NumberSprite* zero = NumberSprite::create(0);
    EXPECT_EQ(zero->glyphText(), "0");
    // 0's advance is 8.5 - 0.5, plus the 1-point margin; 28 pixels high.
    EXPECT_EQ(zero->contentSize(), engine::Size(9, 14));
    EXPECT_TRUE(zero->isFlippedY());

    NumberSprite* big = NumberSprite::create(1234567);
    EXPECT_EQ(big->glyphText(), "1234567");
    NumberSprite* negative = NumberSprite::create(-5);
    EXPECT_EQ(negative->glyphText(), "5");

    // A sign or separator appears only once its slot has a picture, and the number is set again
    // afterwards to lay out the glyphs with it. In glyphText the separator reads as a comma and
    // the minus picture as #.
    big->setMarkSpriteBatchNode(BaseNumberSprite::Separator, "image/number/0/comma.png");
    big->setNumber(1234567);
    EXPECT_EQ(big->glyphText(), "1,234,567");
    negative->setMarkSpriteBatchNode(BaseNumberSprite::Mark, "image/number/0/minus.png");
    negative->setNumber(-5);
    EXPECT_EQ(negative->glyphText(), "#5");
}

TEST_F(NumberSpriteTest, TimesShowTheChosenParts) {
    TimeNumberSprite* t = TimeNumberSprite::create(0, TimeNumberSprite::allParts());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->glyphText(), "0#0#00");
    t->setNumber(3725);
    // 3725 = 1 x 3600 + 2 x 60 + 5. Only the seconds are padded to two digits.
    EXPECT_EQ(t->glyphText(), "1#2#05");
    t->setNumber(216000);  // 60 hours: every part wraps at 60
    EXPECT_EQ(t->glyphText(), "0#0#00");
    // The three numbers run second, minute, hour, the reverse of how they are shown.
    t->setNumber(9, 5, 1, TimeNumberSprite::allParts());
    EXPECT_EQ(t->glyphText(), "1#5#09");
    t->setNumber(9, 5, 1, TimeNumberSprite::Parts().set(TimeNumberSprite::Minute).set(TimeNumberSprite::Second));
    EXPECT_EQ(t->glyphText(), "5#09");
    // A time value: its UTC time of day.
    t->setNumber(static_cast<time_t>(86400 * 3 + 13 * 3600 + 4 * 60 + 30));
    // Three whole days fall away, leaving 13:04:30. The cast to time_t matters: as a plain count
    // of 306270 seconds this would be 85 hours, which wraps at 60 to 25.
    EXPECT_EQ(t->glyphText(), "13#4#30");
    EXPECT_EQ(t->parts(), TimeNumberSprite::allParts()) << "the given set is not kept";
}

TEST_F(NumberSpriteTest, MultiplicationMarkStandsLeftOfTheNumber) {
    MultiplyNumberSprite* m = MultiplyNumberSprite::create(12);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->glyphText(), "#12");
    // Widths: 2 -> 8 - 0.5, 1 -> 5.5 - 0.5, the mark 10 + 4, margin 1.
    EXPECT_FLOAT_EQ(m->contentSize().width, 27);
}

TEST_F(NumberSpriteTest, SetNumberRedrawsOneTexture) {
    NumberSprite* n = NumberSprite::create(7);
    engine::Texture* first = n->texture();
    n->setNumber(77);
    EXPECT_NE(n->texture(), first);
    // Had the earlier 7 stayed in the list, there would be three glyphs instead of two.
    EXPECT_EQ(n->glyphs().size(), 2u);
    // Clearing must leave the sprite able to draw again; the next setNumber gets no new sheet.
    n->clearSprites();
    n->setNumber(5);
    EXPECT_EQ(n->glyphText(), "5");
}

// ---- labels, lock panel, ticker ----

class LabelsTest : public UiFixture {};

TEST_F(LabelsTest, StylesFixSizeColourAndOutline) {
    LabelEx* plain = LabelEx::create("あ", 9);
    ASSERT_NE(plain, nullptr);
    EXPECT_FLOAT_EQ(plain->fontSize(), 13);
    EXPECT_EQ(plain->textColor(), engine::Color4(0, 0, 0, 255));
    EXPECT_EQ(plain->outlineWidth(), 0);
    EXPECT_EQ(plain->trueTypeConfig().fontFile, "fonts/TT_Stick-B.ttf");

    LabelEx* gold = LabelEx::create("x", 5);
    EXPECT_FLOAT_EQ(gold->fontSize(), 20);
    EXPECT_EQ(gold->textColor(), engine::Color4(255, 255, 0, 255));
    EXPECT_EQ(gold->outlineWidth(), 1);
    EXPECT_EQ(gold->outlineColor(), engine::Color4(99, 25, 141, 255));

    LabelEx* white = LabelEx::create("x", 8);
    EXPECT_FLOAT_EQ(white->fontSize(), 11);
    EXPECT_EQ(white->outlineColor(), engine::Color4(0, 0, 0, 255));
    EXPECT_EQ(white->text(), "x");
}

TEST_F(LabelsTest, FontSizeBelowOneIsRefused) {
    LabelEx* label = LabelEx::create("x", 0);
    // A refused size leaves the style's 13 in place. Asking for the size already set returns true,
    // so false means refusal, not "no change".
    EXPECT_FALSE(label->setFontSize(0.5f));
    EXPECT_FLOAT_EQ(label->fontSize(), 13);
    EXPECT_TRUE(label->setFontSize(13));
    EXPECT_TRUE(label->setFontSize(20));
    EXPECT_FLOAT_EQ(label->fontSize(), 20);
    EXPECT_FLOAT_EQ(label->currentFontSize(), 20);
}

TEST_F(LabelsTest, MissingGameFontGivesNull) {
    // The game's font comes from the package: hide the package for this case.
    engine::FileSystem& files = engine::FileSystem::shared();
    const std::string assets = files.assetsPath();
    files.setAssetsPath(paths.caches());
    // This has to be EXPECT: a failing ASSERT would return before the path is restored, and later
    // tests would look for their assets in the caches folder.
    EXPECT_EQ(LabelEx::create("x", 0), nullptr);
    files.setAssetsPath(assets);
}

TEST_F(LabelsTest, BitmapNumberHasThousandsSeparators) {
    LabelBMFontEx* label = LabelBMFontEx::create(1234567, "fonts/none.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->string(), "1,234,567");
}

TEST_F(LabelsTest, LockPanelScalesForLevelTen) {
    writeImage("image/lock/frame.png", 80, 80);
    writeImage("image/lock/unlock10.png", 40, 20);
    writeImage("image/lock/unlock5.png", 40, 20);
    writeImage("image/lock/lock.png", 30, 30);
    LockPanel* ten = LockPanel::createWithUnlock(10);
    ASSERT_NE(ten, nullptr);
    // Level 10 shrinks the panel but enlarges the picture inside it. A child's scale multiplies
    // with its parent's, so the picture ends at 0.8 x 1.2 = 0.96 of its own size.
    EXPECT_FLOAT_EQ(ten->scale(), 0.8f);
    ASSERT_NE(ten->innerImage(), nullptr);
    EXPECT_FLOAT_EQ(ten->innerImage()->scale(), 1.2f);
    EXPECT_EQ(ten->innerImage()->normalizedPosition(), engine::Vec2(0.5f, 0.5f));
    LockPanel* five = LockPanel::createWithUnlock(5);
    EXPECT_FLOAT_EQ(five->scale(), 1.0f);
    EXPECT_FLOAT_EQ(five->innerImage()->scale(), 1.0f);
    LockPanel* beta = LockPanel::createWithBeta();
    EXPECT_FLOAT_EQ(beta->scale(), 0.8f);
}

TEST_F(LabelsTest, LockPanelWithoutItsFrameIsNull) {
    engine::FileSystem& files = engine::FileSystem::shared();
    const std::string assets = files.assetsPath();
    files.setAssetsPath(paths.root());  // no package art
    // Without the frame picture both factories give null instead of a bare panel.
    EXPECT_EQ(LockPanel::createWithUnlock(3), nullptr);
    EXPECT_EQ(LockPanel::createWithBeta(), nullptr);
    files.setAssetsPath(assets);
}

TEST_F(LabelsTest, PackageArtHasTheLockAndTheDigitSheet) {
    EXPECT_NE(LockPanel::createWithBeta(), nullptr);
    // The default sheet as the number sprites cut it: 173 x 28 pixels.
    engine::Sprite* sheet = engine::Sprite::create("image/number/0/number.png");
    ASSERT_NE(sheet, nullptr);
    // A non-null sprite does not prove that the file was found, as its texture may be a
    // placeholder. The size checks then tie the packaged sheet to the 173 x 28 that the digit
    // rectangles assume.
    EXPECT_FALSE(sheet->texture()->isPlaceholder());
    EXPECT_EQ(sheet->texture()->width(), 173);
    EXPECT_EQ(sheet->texture()->height(), 28);
}

class WarningTelopTest : public UiFixture {
protected:
    // The overlay must be the notification node before createInstance runs, because the band is
    // hung in it. It lies outside the scene, so entering the scene does not enter it.
    void SetUp() override {
        UiFixture::SetUp();
        overlay = engine::Node::create();
        engine::Director::shared().setNotificationNode(overlay);
        overlay->onEnter();  // the app enters the overlay by hand
        overlay->onEnterTransitionDidFinish();
        WarningTelop::createInstance();
        telop = WarningTelop::_instance;
    }
    // The instance is static and would outlive the test. It goes before the fixture is taken down.
    void TearDown() override {
        WarningTelop::destroyInstance();
        UiFixture::TearDown();
    }
    engine::Node* overlay = nullptr;
    WarningTelop* telop = nullptr;
};

TEST_F(WarningTelopTest, BandSitsInTheOverlayHiddenUntilAMessageIsSet) {
    ASSERT_NE(telop->band(), nullptr);
    EXPECT_EQ(telop->band()->parent(), overlay);
    EXPECT_FALSE(telop->band()->isVisible());
    EXPECT_EQ(telop->band()->contentSize(), engine::Size(568, 64));
    EXPECT_EQ(telop->band()->opacity(), 204);
    ASSERT_NE(telop->label(), nullptr);
    EXPECT_FLOAT_EQ(telop->label()->fontSize(), WarningTelop::kFontSize);
}

TEST_F(WarningTelopTest, MessagesScrollFromTheRightEdgeAndStopWhenDeleted) {
    telop->setMessage(0);
    // A message already listed is not added twice, so the single delMessage further down is enough
    // to hide the band.
    telop->setMessage(0);
    EXPECT_EQ(telop->messages().size(), 1u);
    EXPECT_TRUE(telop->band()->isVisible());
    EXPECT_EQ(telop->label()->text(), WarningTelop::kMessageList.at(0));
    EXPECT_FLOAT_EQ(telop->label()->positionX(), 568);
    frames.stepSeconds(5.0f);
    const float halfway = telop->label()->positionX();
    EXPECT_LT(halfway, 568);
    // Scrolling lowers x, so a larger x after 5.0 + 5.1 = 10.1 seconds means that the text has
    // gone back to the right edge in between.
    frames.stepSeconds(5.1f);
    EXPECT_GT(telop->label()->positionX(), halfway) << "the message starts again from the right edge";

    telop->delMessage(0);
    EXPECT_FALSE(telop->band()->isVisible());
    EXPECT_EQ(telop->label()->text(), "");
    telop->setMessage(0);
    EXPECT_TRUE(telop->band()->isVisible());
    EXPECT_FLOAT_EQ(telop->label()->positionX(), 568);
}

}  // namespace
