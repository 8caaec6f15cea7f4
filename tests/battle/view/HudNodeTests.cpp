/*
 * Checks the small HUD widgets of the battle screen by calling their setters and reading back
 * visibility, texture, text, colour and position. Timed behaviour, such as slides and icon
 * cycling, is reached by stepping the fixture's frames, and buttons are worked through simulated
 * touches. The touch clock follows game time during each test, so stepped frames also move the
 * time that touches see. Pictures are compared by texture identity and digits by reading the
 * sprites back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleViewFixture.h"
#include "battle/view/AilmentIcon.h"
#include "battle/view/AttackButton.h"
#include "battle/view/AutoButton.h"
#include "battle/view/BaseLayerBottom.h"
#include "battle/view/BaseLayerTop.h"
#include "battle/view/BattleCount.h"
#include "battle/view/DropCount.h"
#include "battle/view/HpGauge.h"
#include "battle/view/HpLabel.h"
#include "battle/view/LimitLabel.h"
#include "battle/view/LimitNumber.h"
#include "battle/view/LimitTimeNumber.h"
#include "battle/view/LimitTurnNumber.h"
#include "battle/view/MenuButton.h"
#include "battle/view/RevivalFont.h"
#include "battle/view/RevivalNode.h"
#include "battle/view/RevivalNumber.h"
#include "engine/ProgressBar.h"
#include "engine/TextureCache.h"
#include "ui/EngineUtils.h"
#include "ui/LabelEx.h"
#include "ui/TouchClock.h"

namespace {

class HudNodeTest : public battleviewtest::BattleViewFixture {
protected:
    // The base fixture is set up first and torn down last, so the touch clock's source is changed
    // only while the fixture stands. The source is set through static calls and would otherwise
    // stay in place for later tests.
    void SetUp() override {
        BattleViewFixture::SetUp();
        TouchClock::followGameTime();
    }
    void TearDown() override {
        TouchClock::setSource({});
        BattleViewFixture::TearDown();
    }
    // Compares texture pointers, not pixels. It relies on the shared cache handing back the same
    // texture for a path that is already loaded.
    static bool shows(const engine::Sprite* sprite, const std::string& file) {
        return sprite->texture() == engine::TextureCache::shared().load(file);
    }
    // Keeps the order in which the widget stores its sprites, which is not the reading order: a
    // turn number holds its ones digit first.
    static std::vector<int> digitsShown(const LimitNumberBase* number) {
        std::vector<int> out;
        for (const engine::Sprite* sprite : number->getDigitSprites()) out.push_back(LimitNumberBase::digitShown(sprite));
        return out;
    }
};

TEST_F(HudNodeTest, ALayerSlidesOutOnlyWhenShownAndBackOnlyWhenHidden) {
    BaseLayerTop* top = BaseLayerTop::create();
    BaseLayerBottom* bottom = BaseLayerBottom::create();
    ASSERT_TRUE(top && bottom);
    // The offsets are the vertical shift of a hidden layer: the top one leaves upwards by 30, the
    // bottom one downwards by 90.
    EXPECT_EQ(top->getSlideOffset(), 30.0f);
    EXPECT_EQ(bottom->getSlideOffset(), -90.0f);
    scene->addChild(top);
    scene->addChild(bottom);

    top->view(0.2f);
    EXPECT_EQ(top->runningActionCount(), 0u) << "view on a shown layer";
    // The layer turns invisible at once while the slide still runs for 0.2 s, so isVisible says
    // nothing about whether the movement is over.
    top->hide(0.2f);
    EXPECT_FALSE(top->isVisible()) << "invisible at once";
    EXPECT_TRUE(top->isHidden());
    // A repeated hide must not start a second slide; the one action counted is the one from the
    // first call.
    top->hide(0.2f);
    EXPECT_EQ(top->runningActionCount(), 1u) << "hide on a hidden layer";
    frames.stepSeconds(0.2f);
    EXPECT_EQ(top->position(), engine::Vec2(0, 30)) << "slid while unseen";
    top->view(0.2f);
    EXPECT_TRUE(top->isVisible());
    EXPECT_FALSE(top->isHidden());
    frames.stepSeconds(0.2f);
    EXPECT_EQ(top->position(), engine::Vec2(0, 0));

    // Even with a duration of zero, the position is read only after a frame has been stepped.
    bottom->hide(0);
    frames.step();
    EXPECT_EQ(bottom->position(), engine::Vec2(0, -90));
}

TEST_F(HudNodeTest, TheAttackButtonTakesTapsOnlyWhileActiveAndGrowsWhilePressed) {
    AttackButton* attack = AttackButton::create();
    ASSERT_NE(attack, nullptr);
    attack->setPosition(500, 60);
    scene->addChild(attack);
    EXPECT_EQ(attack->getTouchScale(), TouchSprite::kSelectScale);
    int taps = 0;
    // Activating both installs the tap handler and restores the white colour; inactivate later
    // greys the button and disables it.
    attack->activate([&](engine::Node*) { ++taps; });
    EXPECT_EQ(attack->color(), engine::Color3::white());
    // Press and release are sent separately so that the enlarged scale can be read while the
    // finger is down. The tap is counted once the release has come.
    touches.press(500, 60);
    EXPECT_FLOAT_EQ(attack->scale(), 1.05f);
    touches.release();
    EXPECT_FLOAT_EQ(attack->scale(), 1.0f);
    EXPECT_EQ(taps, 1);
    attack->inactivate();
    EXPECT_EQ(attack->color(), EngineUtils::kGrayScale);
    EXPECT_FALSE(attack->getEnabled());
    // A second of game time passes first, so the next tap does not follow closely on the last one
    // and the unchanged count speaks for the inactive state.
    frames.step(30);
    touches.tap(500, 60);
    EXPECT_EQ(taps, 1);
}

TEST_F(HudNodeTest, TheAutoButtonShowsItsStateAndALockedMenuButtonStaysGrey) {
    AutoButton* autoButton = AutoButton::create();
    ASSERT_NE(autoButton, nullptr);
    EXPECT_TRUE(shows(autoButton, AutoButton::kImageOff));
    autoButton->setIsOn(true);
    EXPECT_TRUE(shows(autoButton, AutoButton::kImageOn));
    autoButton->setIsOn(false);
    EXPECT_TRUE(shows(autoButton, AutoButton::kImageOff));

    MenuButton* menu = MenuButton::create();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isLocked());
    menu->setEnabled(false);
    EXPECT_EQ(menu->color(), EngineUtils::kGrayScale);
    // The lock outranks setEnabled: the call with true is ignored and the button stays disabled
    // and grey.
    menu->setLocked(true);
    menu->setEnabled(true);
    EXPECT_FALSE(menu->getEnabled());
    EXPECT_EQ(menu->color(), EngineUtils::kGrayScale) << "locked";
    // After unlocking, the button is enabled by a call of its own; the test does not rely on
    // setLocked(false) to bring it back.
    menu->setLocked(false);
    menu->setEnabled(true);
    EXPECT_TRUE(menu->getEnabled());
    EXPECT_EQ(menu->color(), engine::Color3::white());
}

TEST_F(HudNodeTest, AnAilmentIconCyclesThroughItsEntriesEveryTwoSeconds) {
    AilmentIcon* icon = AilmentIcon::create();
    ASSERT_NE(icon, nullptr);
    scene->addChild(icon);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_TRUE(shows(icon, AilmentIcon::kFirstImage));
    // Starting with no entries must leave the icon hidden rather than show the picture it was
    // created with.
    icon->startShow();
    EXPECT_FALSE(icon->isVisible()) << "nothing to show";

    // The sign of the value chooses the picture: 5 for attack gives icon 20, -5 for defence gives
    // icon 25. The entry added last is shown first.
    icon->addViewData(AilmentIcon::kWholeAttack, 5);   // A
    icon->addViewData(AilmentIcon::kWholeDefense, -5); // B
    icon->startShow();
    EXPECT_TRUE(icon->isVisible());
    EXPECT_TRUE(shows(icon, "image/battle/battle_icon25.png")) << "B first";
    // At 30 frames a second the 0.5 s fade lasts 15 frames: after 14 the old picture still stands,
    // and the 15th swaps it.
    frames.step(14);
    EXPECT_TRUE(shows(icon, "image/battle/battle_icon25.png"));
    frames.step();
    EXPECT_TRUE(shows(icon, "image/battle/battle_icon20.png")) << "A after the 0.5 s fade out";
    // From that swap the next one is 2 s away, so 1.9 s must still show A and the last 0.1 s
    // brings B.
    frames.stepSeconds(1.9f);
    EXPECT_TRUE(shows(icon, "image/battle/battle_icon20.png"));
    frames.stepSeconds(0.1f);
    EXPECT_TRUE(shows(icon, "image/battle/battle_icon25.png")) << "B again 2 s later";

    icon->stopShow();
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(icon->runningActionCount(), 0u);
    // The old entries are cleared so that poison is the only one; with a single entry no cycle
    // action is started.
    icon->clearViewData();
    icon->addViewData(AilmentIcon::kWholePoison, 1);
    icon->startShow();
    EXPECT_TRUE(shows(icon, "image/battle/battle_icon19.png"));
    EXPECT_EQ(icon->runningActionCount(), 0u) << "one entry stands still";
    // Cycling fades the icon, so a still icon has to be back at full opacity whatever point the
    // earlier fade had reached.
    EXPECT_EQ(icon->opacity(), 255);
}

TEST_F(HudNodeTest, EachAilmentAndStatChangeHasItsPicture) {
    struct Case {
        int wholeType;
        int value;
        const char* image;
    };
    // Types 5 and 6 map to icons 18 and 19. For 7 to 10 a positive value gives type + 13 and the
    // others give type + 17: type 8 with 1 is icon 21, with 0 icon 25. Zero therefore counts as a
    // decrease. Type 4 has no picture and yields an empty name.
    const Case cases[] = {{5, 1, "image/battle/battle_icon18.png"},  {5, 0, "image/battle/battle_icon18.png"},
                          {6, 1, "image/battle/battle_icon19.png"},  {7, 5, "image/battle/battle_icon20.png"},
                          {7, -5, "image/battle/battle_icon24.png"}, {7, 0, "image/battle/battle_icon24.png"},
                          {8, 1, "image/battle/battle_icon21.png"},  {8, 0, "image/battle/battle_icon25.png"},
                          {9, 2, "image/battle/battle_icon22.png"},  {9, -1, "image/battle/battle_icon26.png"},
                          {10, 1, "image/battle/battle_icon23.png"}, {10, 0, "image/battle/battle_icon27.png"},
                          {4, 1, ""}};
    for (const Case& c : cases) EXPECT_EQ(AilmentIcon::imageOf(c.wholeType, c.value), c.image) << c.wholeType << " " << c.value;

    // A type without a picture leaves the one shown.
    AilmentIcon* icon = AilmentIcon::create();
    // The entry is accepted and the icon starts, but with no picture to load the texture from
    // creation stays.
    icon->addViewData(11, 1);
    icon->startShow();
    EXPECT_TRUE(shows(icon, AilmentIcon::kFirstImage));
}

TEST_F(HudNodeTest, TheHpGaugeFillsFromTheLeftBesideItsElement) {
    HpGauge* gauge = HpGauge::create();
    ASSERT_NE(gauge, nullptr);
    engine::ProgressBar* bar = gauge->getBar();
    EXPECT_EQ(bar->percentage(), 100.0f);
    EXPECT_EQ(bar->kind(), engine::ProgressBar::Kind::Bar);
    // The midpoint on the left edge fixes that side, and the change rate of (1, 0) lets only the
    // width follow the percentage.
    EXPECT_EQ(bar->midpoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(bar->barChangeRate(), engine::Vec2(1, 0));
    EXPECT_EQ(bar->position(), engine::Vec2(gauge->contentSize().width / 2, gauge->contentSize().height / 2));
    gauge->setPercentage(40);
    EXPECT_EQ(bar->percentage(), 40.0f);
    engine::Sprite* icon = gauge->getElementIcon();
    EXPECT_TRUE(shows(icon, "image/UI/icon/07_chara/chara_other09.png")) << "fire at first";
    // The icon sits half its own width to the left of the gauge's edge, level with the gauge's
    // middle.
    EXPECT_EQ(icon->position(), engine::Vec2(-0.5f * icon->contentSize().width, 0.5f * gauge->contentSize().height));
    gauge->setElement(6);
    EXPECT_TRUE(shows(icon, "image/UI/icon/07_chara/chara_other04.png"));
    // Element 0 is not an error: the call is ignored and the picture set for element 6 remains.
    gauge->setElement(0);
    EXPECT_TRUE(shows(icon, "image/UI/icon/07_chara/chara_other04.png")) << "no element keeps the icon";
}

TEST_F(HudNodeTest, LabelsAndCountersReadAsThePlayerSeesThem) {
    HpLabel* hp = HpLabel::create(12345);
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(hp->text(), "12,345");
    EXPECT_EQ(hp->scaleX(), 0.6f);
    EXPECT_EQ(hp->scaleY(), 0.8f);
    hp->setHp(7);
    EXPECT_EQ(hp->text(), "7");

    // The argument is the total, and the count starts at 1. setNum changes only the current wave,
    // while setString replaces both numbers.
    BattleCount* waves = BattleCount::create(3);
    ASSERT_NE(waves, nullptr);
    EXPECT_EQ(waves->getLabel()->text(), "1/3");
    waves->setNum(2);
    EXPECT_EQ(waves->getLabel()->text(), "2/3");
    waves->setString(4, 5);
    EXPECT_EQ(waves->getLabel()->text(), "4/5");
    EXPECT_EQ(waves->getLabel()->anchor(), engine::Vec2(0, 0.5f));
    // The label starts 6 points past the right edge; anchored at its left middle, it grows away
    // from the picture as the text gets longer.
    EXPECT_EQ(waves->getLabel()->position(),
              engine::Vec2(waves->contentSize().width + 6, waves->contentSize().height / 2));

    DropCount* drops = DropCount::create();
    ASSERT_NE(drops, nullptr);
    EXPECT_EQ(drops->getLabel()->text(), "×0");
    drops->setNum(3);
    EXPECT_EQ(drops->getLabel()->text(), "×3");
}

TEST_F(HudNodeTest, TheTurnLimitIsRedForItsLastTwoTurns) {
    LimitLabel* limit = LimitLabel::create();
    ASSERT_NE(limit, nullptr);
    // Labels are made on the first setValue for a type, so before that the getter returns null.
    EXPECT_EQ(limit->getCaptionLabel(1), nullptr);
    struct Case {
        int value;
        const char* text;
        engine::Color3 colour;
    };
    const engine::Color3 red(255, 0, 0);
    // Values up to 2 are red. The row for 3 comes right after a red one, so it also shows that the
    // colour is set back to white and not merely left alone.
    const Case cases[] = {{2, "2", red}, {3, "3", engine::Color3::white()}, {1234, "1,234", engine::Color3::white()},
                          {0, "0", red}};
    for (const Case& c : cases) {
        limit->setValue(LimitLabel::kLimitTurn, c.value);
        EXPECT_EQ(limit->getCaptionLabel(1)->text(), "残りターン");
        EXPECT_EQ(limit->getNumberLabel(1)->text(), c.text);
        EXPECT_EQ(limit->getNumberLabel(1)->color(), c.colour) << c.value;
    }
    // Four calls for one type still leave two children, so later calls reuse the pair instead of
    // adding labels.
    EXPECT_EQ(limit->children().size(), 2u) << "one pair of labels a type";
    // The pair meets at the middle of the caption and the number together.
    LabelEx* caption = limit->getCaptionLabel(1);
    LabelEx* number = limit->getNumberLabel(1);
    EXPECT_EQ(caption->anchor(), engine::Vec2(1, 0.5f));
    EXPECT_EQ(number->anchor(), engine::Vec2(0, 0.5f));
    // The caption ends and the number begins at this x, which centres the two as one block. With
    // widths 100 and 20 it is 40, and the block runs from -60 to 60.
    EXPECT_FLOAT_EQ(caption->positionX(), (caption->contentSize().width - number->contentSize().width) / 2);
    EXPECT_EQ(caption->position(), number->position());
    // A type without a caption has empty labels, stacked under the turn limit.
    limit->setValue(2, 5);
    EXPECT_EQ(limit->getCaptionLabel(2)->text(), "");
    EXPECT_EQ(limit->getNumberLabel(2)->text(), "");
    EXPECT_FLOAT_EQ(limit->getCaptionLabel(2)->positionY(), -caption->contentSize().height);
}

TEST_F(HudNodeTest, TheQuestLimitDigits) {
    LimitTurnNumber* turn = LimitTurnNumber::create();
    ASSERT_NE(turn, nullptr);
    EXPECT_FLOAT_EQ(turn->scale(), 0.5f);
    // Digits are stored ones first, and there are just two: 7 is padded to 07, and 123 loses its
    // hundreds to read 23.
    turn->setNumber(7);
    EXPECT_EQ(digitsShown(turn), (std::vector<int>{7, 0})) << "07";
    turn->setNumber(123);
    EXPECT_EQ(digitsShown(turn), (std::vector<int>{3, 2})) << "23";
    const engine::Sprite* ones = turn->getDigitSprites()[0];
    const engine::Sprite* tens = turn->getDigitSprites()[1];
    // Each digit is shifted by half its own width, so the two meet at x = 0 whatever their widths
    // are.
    EXPECT_EQ(ones->positionX(), 0.5f * ones->contentSize().width);
    EXPECT_EQ(tens->positionX(), -0.5f * tens->contentSize().width);

    LimitNumber* limit = LimitNumber::create();
    ASSERT_NE(limit, nullptr);
    // Neither number shows until a view call picks one; each call shows its own and hides the
    // other.
    EXPECT_FALSE(limit->getTurnNumber()->isVisible());
    EXPECT_FALSE(limit->getTimeNumber()->isVisible());
    // 3725 s is 62 minutes and 5 seconds. The minutes wrap at 60, so the hour is dropped and 2
    // minutes remain.
    limit->viewTimeNum(3725);
    EXPECT_FALSE(limit->getTurnNumber()->isVisible());
    EXPECT_TRUE(limit->getTimeNumber()->isVisible());
    const LimitTimeNumber* clock = limit->getTimeNumber();
    // Seconds' tens and units, minutes' units and tens: 02:05.
    EXPECT_EQ(digitsShown(clock), (std::vector<int>{0, 5, 2, 0}));
    const auto& s = clock->getDigitSprites();
    // From left to right the sprites are 3, 2, colon, 0, 1, so index order must not be taken for
    // screen order.
    EXPECT_LT(s[3]->positionX(), s[2]->positionX());
    EXPECT_LT(s[2]->positionX(), clock->getColon()->positionX());
    EXPECT_LT(clock->getColon()->positionX(), s[0]->positionX());
    EXPECT_LT(s[0]->positionX(), s[1]->positionX());
    EXPECT_FLOAT_EQ(s[0]->positionX(), clock->getColon()->contentSize().width / 2 + s[0]->contentSize().width / 2);
    limit->viewTurnNum(9);
    EXPECT_TRUE(limit->getTurnNumber()->isVisible());
    EXPECT_FALSE(limit->getTimeNumber()->isVisible());
    EXPECT_EQ(digitsShown(limit->getTurnNumber()), (std::vector<int>{9, 0}));
}

TEST_F(HudNodeTest, TheDigitSheetIsCutAtWholePoints) {
    // Left edges are listed for each digit because the widths differ. A change to the digit sheet
    // has to be made both here and in kDigitWidths, whose entries are halved for the rectangle.
    const float xs[10] = {0, 13, 25, 37, 50, 66, 78, 92, 106, 120};
    for (int d = 0; d < 10; ++d) {
        const engine::Rect rect = LimitNumberBase::getTextureRect(d);
        EXPECT_EQ(rect.origin.x, xs[d]) << d;
        EXPECT_EQ(rect.size.width, LimitNumberBase::kDigitWidths[d] / 2.0f);
        EXPECT_EQ(rect.size.height, 26.5f);
    }
}

TEST_F(HudNodeTest, TheRevivalCountdownSwitchesBetweenTheNumberAndTheWord) {
    RevivalNode* revival = RevivalNode::create();
    ASSERT_NE(revival, nullptr);
    RevivalFont* font = revival->getFont();
    RevivalNumber* number = revival->getNumber();
    EXPECT_FALSE(font->isVisible());
    EXPECT_FALSE(number->isVisible());
    EXPECT_EQ(revival->getType(), RevivalNode::kTypeNone);

    // The second argument is for the word and the third for the number; the one that does not
    // belong to the chosen type has no visible effect.
    revival->setView(RevivalNode::kTypeNumber, 0, 3);
    EXPECT_TRUE(number->isVisible());
    EXPECT_FALSE(font->isVisible());
    EXPECT_EQ(number->getLabel()->text(), "3");
    // Values outside the range are ignored and not clamped: 100 and -1 both leave the 3, while 99
    // is still accepted.
    for (int kept : {100, -1}) {
        number->setView(kept);
        EXPECT_EQ(number->getLabel()->text(), "3") << kept;
    }
    number->setView(99);
    EXPECT_EQ(number->getLabel()->text(), "99");

    revival->setView(RevivalNode::kTypeFont, RevivalFont::kViewDue, 0);
    EXPECT_TRUE(font->isVisible());
    EXPECT_FALSE(number->isVisible());
    EXPECT_TRUE(shows(font, RevivalFont::kDueImage));
    EXPECT_FALSE(font->getOverlay()->isVisible());
    font->setView(RevivalFont::kViewDueLit);
    EXPECT_TRUE(shows(font, RevivalFont::kDueLitImage));
    EXPECT_TRUE(font->getOverlay()->isVisible()) << "only the lit word has the overlay";
    font->setView(RevivalFont::kViewWaiting);
    EXPECT_TRUE(shows(font, RevivalFont::kWaitingImage));
    EXPECT_FALSE(font->getOverlay()->isVisible());
    font->setView(7);
    EXPECT_TRUE(shows(font, RevivalFont::kWaitingImage)) << "an unknown view changes nothing";
    // Hiding the word directly does not go through the node, so the node's type and what is on
    // screen can differ.
    font->setView(RevivalFont::kViewHidden);
    EXPECT_FALSE(font->isVisible());
    EXPECT_EQ(revival->getType(), RevivalNode::kTypeFont) << "the node keeps its type";

    revival->setView(RevivalNode::kTypeNumber, 0, 2);
    EXPECT_FALSE(font->isVisible());
    // An unknown type is remembered without touching either child, so the number from the previous
    // call stays visible.
    revival->setView(5, 0, 0);
    EXPECT_EQ(revival->getType(), 5);
    EXPECT_TRUE(number->isVisible()) << "another type is only stored";
    revival->setView(RevivalNode::kTypeNone, 0, 0);
    EXPECT_FALSE(number->isVisible());

    // The first argument flips the number's picture and the second becomes its x position. The
    // label is still at half the width and 65 % of the height.
    revival->setDirection(true, -12);
    EXPECT_TRUE(number->isFlippedX());
    EXPECT_EQ(number->positionX(), -12);
    EXPECT_EQ(number->getLabel()->position(),
              engine::Vec2(number->contentSize().width * 0.5f, number->contentSize().height * 0.65f));
}

}  // namespace
