/*
 * Checks the weather laid over the battle field, first as single objects and then as drawn
 * pictures. One test makes a view for each element directly; the next goes through
 * Field::StageEffect, whose strips hold such views only after StageEffectView::install() has run.
 * That registration is static state shared by the tests of the process, so the fixture undoes it
 * at teardown. The last two tests stack whole scenes with bosses, step the frames, take a
 * screenshot and read pixels back.
 */
#include <gtest/gtest.h>

#include <string>

#include "BattleViewFixture.h"
#include "battle/view/BossCharaView.h"
#include "battle/view/StageEffectView.h"
#include "core/BishamonVfxEx.h"
#include "engine/FileSystem.h"
#include "ui/CharaView.h"
#include "ui/FieldBackground.h"
#include "ui/FieldDefaultBackground.h"
#include "ui/FieldScaffold.h"
#include "ui/FieldSituation.h"
#include "ui/FieldStageEffect.h"

namespace {

class StageEffectViewTest : public battleviewtest::BattleViewFixture {
protected:
    // An empty maker takes the place of the installed one before the base fixture goes down.
    // Without this, the check for no views before install would depend on which test ran earlier
    // in the process.
    void TearDown() override {
        Field::StageEffect::setViewMaker({});
        BattleViewFixture::TearDown();
    }
};

TEST_F(StageEffectViewTest, EachElementShowsItsWeatherAndTheOthersSparks) {
    struct Case {
        int element;
        int kind;
        const char* effect;
    };
    const Case cases[] = {{1, StageEffectView::kKindSparks, "sparks"}, {2, StageEffectView::kKindRain, "rain"},
                          {3, StageEffectView::kKindRain, "rain"},     {4, StageEffectView::kKindSnow, "snow2"},
                          {5, StageEffectView::kKindSparks, "sparks"}, {6, StageEffectView::kKindSparks, "sparks"}};
    for (const Case& c : cases) {
        StageEffectView* view = StageEffectView::create(c.element);
        ASSERT_NE(view, nullptr) << c.element;
        EXPECT_EQ(view->getKind(), c.kind) << c.element;
        // The expected name is wrapped in std::string so that the texts are compared, never two
        // pointers.
        EXPECT_EQ(StageEffectView::effectName(view->getKind()), std::string(c.effect));
        ASSERT_NE(view->getEffect(), nullptr);
        EXPECT_EQ(view->getEffect()->parent(), view);
        EXPECT_EQ(view->getEffect()->state(), BishamonVfx::kStatePlaying);
        EXPECT_EQ(view->getEffect()->repeatCount(), 0) << "played once";
        EXPECT_EQ(view->getEffect()->position(), engine::Vec2(284, 160));
        EXPECT_TRUE(engine::FileSystem::shared().fileExists(std::string("vfx/bmsln/") + c.effect + ".bmb"));
    }
}

TEST_F(StageEffectViewTest, TheFieldsWeatherStripHoldsTheElementsViews) {
    // Has to come before install(). It uses the same element 3 as the strip below, so the
    // installed maker is the one difference between the two halves of the test.
    EXPECT_EQ(Field::StageEffect::create(3)->getSprites()[0]->children().size(), 0u) << "no views before install";
    StageEffectView::install();
    Field::StageEffect* weather = Field::StageEffect::create(3);
    ASSERT_NE(weather, nullptr);
    for (engine::Sprite* copy : weather->getSprites()) {
        ASSERT_EQ(copy->children().size(), 1u);
        auto* view = dynamic_cast<StageEffectView*>(copy->children()[0]);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getKind(), StageEffectView::kKindRain) << "thunder rains like water";
    }
    // Element 0 has no weather: the caller gets null rather than an empty strip and must check for
    // it.
    EXPECT_EQ(Field::StageEffect::create(0), nullptr);
}

// The whole field as a battle stacks it, with the weather, a ship, the party and a boss.
TEST_F(StageEffectViewTest, TheBattleFieldWithItsStripsAndCombatants) {
    StageEffectView::install();
    scene->addChild(Field::DefaultBackground::create({0, 0}, 1, 0));
    scene->addChild(Field::Background::create({0, 0}, 1, 0.5f));
    scene->addChild(Field::Scaffold::create({0, 0}, 1, 1.0f));
    scene->addChild(Field::Situation::create(Field::Situation::kTypeTsunami));
    BossCharaView* golem = BossCharaView::create(1, 901);
    ASSERT_NE(golem, nullptr);
    golem->setPosition(130, 110);
    golem->playWait();
    scene->addChild(golem);
    float x = 380;
    for (int id : {1, 2, 3}) {
        CharaView* member = CharaView::create(id, id, false);
        ASSERT_NE(member, nullptr);
        // Staggers the party: ids 1 and 3 stand at y 94, id 2 at y 70, while x runs 380, 440, 500.
        member->setPosition(x, 70 + (id % 2) * 24);
        member->setDirection(CharaUtil::kDirectionRight);
        member->gotoAndPlayMovieAttackWait(id + 1);
        scene->addChild(member);
        x += 60;
    }
    Field::StageEffect* rain = Field::StageEffect::create(2);
    ASSERT_NE(rain, nullptr);
    scene->addChild(rain);
    frames.stepSeconds(1.0f);
    const std::string path = shoot("field", "battle_field_rain");
    // The sky at the top, the ship's swell over the ground at the bottom.
    const engine::Color4 sky = pixelAt({20, 300});
    // The sky is checked by comparing two channels, which leaves its exact shade free; the swell
    // below must match to the value.
    EXPECT_GT(sky.b, sky.r) << "sky";
    EXPECT_EQ(pixelAt({20, 20}), engine::Color4(40, 90, 170, 255)) << "the swell";
}

TEST_F(StageEffectViewTest, TheThreeBosses) {
    scene->addChild(Field::Background::create({0, 0}, 1, 0));
    scene->addChild(Field::Scaffold::create({0, 0}, 1, 0));
    float x = 100;
    for (int type : {1, 2, 3}) {
        BossCharaView* boss = BossCharaView::create(type, 900 + type);
        ASSERT_NE(boss, nullptr);
        boss->setPosition(x, 150);
        boss->playWait();
        scene->addChild(boss);
        x += 185;
    }
    frames.step(10);
    shoot("boss_views", "golem_robot_dragon");
    // Both probes lie in the first boss's column, x 100: one at its own position, the other 150
    // units higher.
    EXPECT_NE(pixelAt({100, 150}), pixelAt({100, 300})) << "the golem stands on the field";
}

}  // namespace
