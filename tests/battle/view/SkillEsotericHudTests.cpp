/*
 * Checks the skill and esoteric controls of the battle HUD: buttons, gauges and the panels that
 * describe a skill. Gauge percentages decide when glows and flashes appear, and the count of
 * running actions shows whether an animation was started, doubled or stopped. Panel contents are
 * read by searching for children by their path in the layout. Frames are stepped only where a fade
 * has to advance.
 */
#include <gtest/gtest.h>

#include <string>

#include "BattleViewFixture.h"
#include "battle/view/EsotericButton.h"
#include "battle/view/EsotericDetailNode.h"
#include "battle/view/SkillButton.h"
#include "battle/view/SkillDetailNode.h"
#include "battle/view/SkillGauge.h"
#include "battle/view/SkillGaugeMaxLWF.h"
#include "engine/NineSliceSprite.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/EngineUtils.h"
#include "ui/LabelEx.h"

namespace {

// Adds nothing to the shared fixture; TEST_F takes the suite name from the fixture class, so the
// type is what groups these tests.
class SkillEsotericHudTest : public battleviewtest::BattleViewFixture {};

TEST_F(SkillEsotericHudTest, TheEsotericGlowPulsesOnlyFromAFullGauge) {
    EsotericButton* button = EsotericButton::create();
    ASSERT_NE(button, nullptr);
    scene->addChild(button);
    engine::Sprite* glow = button->getGlow();
    EXPECT_FALSE(button->getEnabled());
    EXPECT_FALSE(button->getLabel()->isVisible());
    EXPECT_EQ(button->color(), EngineUtils::kGrayScale);

    // The glow needs a full gauge, and 99.9 is still too little. At 100 it becomes visible but
    // starts from opacity 0, so visibility alone does not mean it can be seen.
    button->setGaugePercentage(99.9f);
    EXPECT_FALSE(glow->isVisible());
    EXPECT_EQ(glow->runningActionCount(), 0u);
    button->setGaugePercentage(100);
    EXPECT_TRUE(glow->isVisible());
    EXPECT_EQ(glow->opacity(), 0);
    // Setting a full gauge again must not stack pulses, and 120 counts as full too.
    button->setGaugePercentage(100);
    button->setGaugePercentage(120);
    EXPECT_EQ(glow->runningActionCount(), 1u) << "one pulse however often it is set";
    frames.stepSeconds(0.6f);
    EXPECT_GT(glow->opacity(), 200) << "it fades in";
    button->setGaugePercentage(50);
    EXPECT_FALSE(glow->isVisible());
    EXPECT_EQ(glow->runningActionCount(), 0u);
    EXPECT_FLOAT_EQ(button->getGauge()->percentage(), 50);

    button->activate([](engine::Node*) {});
    EXPECT_TRUE(button->getLabel()->isVisible());
    EXPECT_EQ(button->color(), engine::Color3::white());
    button->inactivate();
    EXPECT_FALSE(button->getLabel()->isVisible());
}

TEST_F(SkillEsotericHudTest, LevelMarksFollowTheLevelsPattern) {
    // The #n in the comment is a line-break mark, which the panel turns into a real newline. Rank
    // 2 lights rank_icon2 and not rank_icon1.
    EsotericMasterValueEx row{engine::ValueMap{{"esoteric_id", 1}, {"name", "星の祈り"}, {"name_kana", "ほしのいのり"},
                                               {"comment", "味方全体の#n攻撃力を上げる"}, {"rank", 2}}};
    EsotericDetailNode* detail = EsotericDetailNode::create(row, 5);
    ASSERT_NE(detail, nullptr);
    scene->addChild(detail);
    EXPECT_FALSE(detail->isVisible());
    auto shown = [&](const char* mark) { return detail->searchChild(std::string("battle_frame03_1.") + mark)->isVisible(); };
    auto texture = [&](const char* mark) {
        return detail->searchChild<engine::Sprite>(std::string("battle_frame03_1.") + mark)->texture();
    };
    // Level 5 lights the last two marks, while level 3 lights the first three, so the marks are
    // not simply filled up to the level.
    const bool level5[] = {false, false, false, true, true};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(shown(EsotericDetailNode::kLevelMarks[i]), level5[i]) << i;
    // Taken while the panel is at level 5, as the reference for the later check that the lower
    // levels use a different texture.
    engine::Texture* own = texture("icon06_63_2");
    EXPECT_EQ(detail->searchChild<engine::ui::Text>("battle_frame03_1.text_0")->string(), "星の祈り");
    EXPECT_EQ(detail->searchChild<engine::ui::Text>("battle_frame03_1.text_5")->string(), "味方全体の\n攻撃力を上げる");
    EXPECT_TRUE(detail->searchChild("battle_frame03_1.rank_icon2")->isVisible());
    EXPECT_FALSE(detail->searchChild("battle_frame03_1.rank_icon1")->isVisible());

    detail->setLevelView(0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(shown(EsotericDetailNode::kLevelMarks[i]), level5[i]) << "level 0 changes nothing";
    detail->setLevelView(3);
    for (const char* mark : {"icon06_63", "icon06_63_0", "icon06_63_1"}) EXPECT_TRUE(shown(mark)) << mark;
    EXPECT_NE(texture("icon06_63"), own) << "levels 1 to 3 wear the low picture";

    // The panel has not been opened yet, so close must return without starting a fade.
    detail->close();
    EXPECT_EQ(detail->runningActionCount(), 0u) << "closing a hidden panel does nothing";
    // Opening shows the panel at once with opacity 0 and then fades it in; closing fades first and
    // hides the panel only when that is done.
    detail->open();
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(detail->opacity(), 0);
    frames.stepSeconds(0.3f);
    EXPECT_EQ(detail->opacity(), 255);
    detail->close();
    frames.stepSeconds(0.3f);
    EXPECT_FALSE(detail->isVisible());
}

TEST_F(SkillEsotericHudTest, TheSkillGaugeShowsTheFreeValueAndItsReservations) {
    SkillGauge* gauge = SkillGauge::create(100);
    ASSERT_NE(gauge, nullptr);
    scene->addChild(gauge);
    EXPECT_EQ(gauge->getLabel()->text(), "0.0");
    // 42.25 lies exactly between two one-decimal values, and the label shows the lower, even one,
    // 42.2.
    gauge->setNum(42.25f);
    EXPECT_EQ(gauge->getLabel()->text(), "42.2");

    SkillGaugeMaxLWF* flash = gauge->getMaxEffect();
    gauge->setGaugePercentage(99.9f);
    EXPECT_FALSE(flash->isVisible());
    gauge->setGaugePercentage(100);
    EXPECT_TRUE(flash->isVisible()) << "only exactly 100 % flashes";
    gauge->setGaugePercentage(100.1f);
    EXPECT_FALSE(flash->isVisible());

    gauge->setGaugePercentage(80);
    // A reservation of 0 adds no mark and does not start the blinking.
    gauge->addReserve(0);
    EXPECT_TRUE(gauge->getReserves().empty());
    EXPECT_EQ(gauge->getReserveLayer()->runningActionCount(), 0u);
    gauge->addReserve(30);
    gauge->addReserve(30);
    gauge->addReserve(10);
    // Held by reference, so the erasing and clearing below show up in it without another call.
    const auto& reserves = gauge->getReserves();
    ASSERT_EQ(reserves.size(), 3u);
    // A mark's width is its share of the maximum: 30 of 100 over 288 points is 86.4.
    EXPECT_FLOAT_EQ(reserves[0].second->contentSize().width, 0.3f * 288);
    // This is the right end of the fill at 80 %: the bar's left edge plus 0.8 of its width. The
    // first mark sits there and the next one 86.4 points further left, so reservations eat into
    // the filled part from its end.
    const float right = gauge->getBar()->positionX() - 0.5f * gauge->getBar()->contentSize().width +
                        0.8f * gauge->getBar()->contentSize().width;
    EXPECT_FLOAT_EQ(reserves[0].second->positionX(), right);
    EXPECT_FLOAT_EQ(reserves[1].second->positionX(), right - 0.3f * 288);
    EXPECT_EQ(gauge->getReserveLayer()->runningActionCount(), 1u);

    // Two entries have the same value 30, so only the sprite pointer can tell which of them was
    // removed. The survivor must then move up to the end of the fill.
    engine::NineSliceSprite* second = reserves[1].second;
    gauge->eraseReserve(30);
    ASSERT_EQ(reserves.size(), 2u);
    EXPECT_EQ(reserves[0].second, second) << "the first-added mark goes";
    EXPECT_FLOAT_EQ(second->positionX(), right);
    EXPECT_EQ(gauge->getReserveLayer()->runningActionCount(), 1u) << "the rest keeps blinking";
    // No entry has the value 25, so nothing is removed; erasing needs a matching value.
    gauge->eraseReserve(25);
    EXPECT_EQ(reserves.size(), 2u);
    // Clearing also empties the layer and stops its blinking, so the next reservation starts
    // afresh.
    gauge->clearReserve();
    EXPECT_TRUE(reserves.empty());
    EXPECT_TRUE(gauge->getReserveLayer()->children().empty());
    EXPECT_EQ(gauge->getReserveLayer()->runningActionCount(), 0u);
}

TEST_F(SkillEsotericHudTest, TheSkillPanelAndButtonShowTheChosenSkill) {
    SkillDetailNode* detail = SkillDetailNode::create();
    ASSERT_NE(detail, nullptr);
    scene->addChild(detail);
    EXPECT_FALSE(detail->isVisible());
    auto text = [&](const char* name) {
        return detail->searchChild<engine::ui::Text>(std::string("battle_frame22_1.") + name)->string();
    };
    // A third argument of 0 leaves text_5 empty instead of showing "+0", while 3 gives "+3". The
    // fourth is printed with one decimal, so 30 reads 30.0.
    detail->setViewData("炎の剣", "敵単体に#n大ダメージ", 0, 30);
    EXPECT_EQ(text("text_1"), "炎の剣");
    EXPECT_EQ(text("text_3"), "30.0");
    EXPECT_EQ(text("text_5"), "");
    detail->setViewData("炎の剣", "", 3, 12.5f);
    EXPECT_EQ(text("text_5"), "+3");
    EXPECT_EQ(text("text_3"), "12.5");

    SkillButton* button = SkillButton::create();
    ASSERT_NE(button, nullptr);
    button->inactivate();
    EXPECT_EQ(button->color(), EngineUtils::kGrayScale);
    button->activate([](engine::Node*) {});
    EXPECT_EQ(button->color(), engine::Color3::white());
}

}  // namespace
