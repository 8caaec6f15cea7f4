/*
 * Draws the battle HUD, its counters and the one-shot animations into pictures, and backs them
 * with a few pixel checks. A test fills the screen layer through place, starts the effects, steps
 * to a frame where they are in mid play, takes the shot and samples single colours. Since the
 * pictures depend on the number of frames stepped, the order of starting, stepping and shooting
 * decides what they show. The detailed behaviour of the effects is not checked here, only that
 * they can be built and leave something on the screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "BattleViewFixture.h"
#include "battle/view/ActionButtonLWF.h"
#include "battle/view/AilmentIcon.h"
#include "battle/view/AttackButton.h"
#include "battle/view/AutoButton.h"
#include "battle/view/BaseLayerBottom.h"
#include "battle/view/BaseLayerTop.h"
#include "battle/view/BattleCount.h"
#include "battle/view/BattleCountLWF.h"
#include "battle/view/BigBossEncountLWF.h"
#include "battle/view/BossBattleLWF.h"
#include "battle/view/BossEncountLWF.h"
#include "battle/view/ChallengeFailedLWF.h"
#include "battle/view/ComboLWF.h"
#include "battle/view/DamageEffectNode.h"
#include "battle/view/DamageLetterLWF.h"
#include "battle/view/DamageNumberLWF.h"
#include "battle/view/DropCount.h"
#include "battle/view/EvilBattleStartLWF.h"
#include "battle/view/EvilEncountLWF.h"
#include "battle/view/GameOverLWF.h"
#include "battle/view/GimmickLWF.h"
#include "battle/view/HpGauge.h"
#include "battle/view/HpLabel.h"
#include "battle/view/IntrusionBattleStartLWF.h"
#include "battle/view/IntrusionEncountLWF.h"
#include "battle/view/ItemDropLWF.h"
#include "battle/view/LimitLabel.h"
#include "battle/view/LimitNumber.h"
#include "battle/view/MatchStartLWF.h"
#include "battle/view/MenuButton.h"
#include "battle/view/OverKillLWF.h"
#include "battle/view/ResurrectionLWF.h"
#include "battle/view/RevivalFont.h"
#include "battle/view/RevivalNode.h"
#include "battle/view/SituationEffectNode.h"
#include "battle/view/SituationFrontLWF.h"
#include "battle/view/StageClearLWF.h"
#include "battle/view/SubEffectNode.h"
#include "battle/view/TimeLimitLWF.h"
#include "battle/view/TurnCountLWF.h"
#include "battle/view/WinLWF.h"
#include "engine/Scene.h"
#include "ui/CharaView.h"
#include "ui/FieldBackground.h"
#include "ui/FieldScaffold.h"
#include "ui/FieldSituation.h"

namespace {

// The battle's HUD, its counters and a frame of each one-shot animation, drawn for a person to
// look at under build/screenshots/battle_view/.
class BattleHudRenderTest : public battleviewtest::BattleViewFixture {
protected:
    static constexpr const char* kFolder = "battle_view";
    // The screen's layer, as a scene holds it: particle effects find their place on it.
    static constexpr int kScreenTag = 1;

    // The base SetUp goes first, as it prepares the scene that the layer is added to.
    void SetUp() override {
        BattleViewFixture::SetUp();
        screen = engine::Layer::create();
        scene->addChild(screen, 0, kScreenTag);
    }
    void field() {
        screen->addChild(Field::Background::create({0, 0}, 1, 0));
        screen->addChild(Field::Scaffold::create({0, 0}, 1, 0));
    }
    // Without a parent the node goes to the screen layer. The scale is set only when it differs
    // from 1, so a scale the node gave itself survives. Only the node is checked and not its
    // movie, which lets TurnCountLWF pass before its first start.
    template <class T>
    T* place(T* node, float x, float y, engine::Node* parent = nullptr, float scale = 1.0f) {
        EXPECT_NE(node, nullptr);
        if (!node) return nullptr;
        node->setPosition(x, y);
        if (scale != 1.0f) node->setScale(scale);
        (parent ? parent : screen)->addChild(node);
        return node;
    }
    // A party member on the field with what stands under and over it.
    void combatant(int id, float x, float hp, int hpValue, int revivalTurns) {
        CharaView* member = place(CharaView::create(id, id, false), x, 86);
        member->setDirection(CharaUtil::kDirectionRight);
        member->gotoAndPlayMovieAttackWait(id + 1);
        HpGauge* gauge = place(HpGauge::create(), x + 6, 54);
        gauge->setPercentage(hp);
        gauge->setElement(id);
        place(HpLabel::create(hpValue), x + 8, 42);
        AilmentIcon* ailments = place(AilmentIcon::create(), x - 20, 140);
        // Member 1 gets a positive attack value and the others a negative one, so both signs
        // appear in the picture.
        ailments->addViewData(AilmentIcon::kWholeAttack, id == 1 ? 3 : -3);
        ailments->addViewData(AilmentIcon::kWholePoison, 1);
        ailments->startShow();
        if (revivalTurns >= 0) {
            RevivalNode* revival = place(RevivalNode::create(), x + 16, 150);
            if (revivalTurns > 0) {
                revival->setView(RevivalNode::kTypeNumber, 0, revivalTurns);
            } else {
                revival->setView(RevivalNode::kTypeFont, RevivalFont::kViewDueLit, 0);
            }
        }
    }

    engine::Layer* screen = nullptr;
};

TEST_F(BattleHudRenderTest, TheHudWithGaugesCountersButtonsAndHitsMidPlay) {
    field();
    // Both base layers sit at 0, 0, so the positions of the buttons and counters inside them are
    // screen positions as well. The pixel checks below rely on that.
    BaseLayerTop* top = place(BaseLayerTop::create(), 0, 0);
    BaseLayerBottom* bottom = place(BaseLayerBottom::create(), 0, 0);
    place(BattleCount::create(3), 24, 300, top)->setNum(2);
    place(DropCount::create(), 100, 300, top)->setNum(2);
    place(LimitLabel::create(), 240, 300, top)->setValue(LimitLabel::kLimitTurn, 2);
    place(AutoButton::create(), 440, 298, top)->setIsOn(true);
    place(MenuButton::create(), 510, 298, top);
    AttackButton* attack = place(AttackButton::create(), 520, 50, bottom);
    // The empty handler only brings the button into its active look, to be compared with the
    // inactive one beside it.
    attack->activate([](engine::Node*) {});
    place(AttackButton::create(), 455, 50, bottom)->inactivate();

    // The three members cover the revival cases: none for -1, a number for 3 and the lit font for
    // 0.
    combatant(1, 200, 80, 12345, -1);
    combatant(2, 290, 35, 820, 3);
    combatant(3, 380, 10, 0, 0);
    // The quest limit over the own commander: two digits and the clock.
    place(LimitNumber::create(), 60, 60)->viewTurnNum(7);
    place(LimitNumber::create(), 130, 60)->viewTimeNum(3725);
    // The ailment icons hold between their fades.
    frames.step(35);

    DamageNumberLWF* damage = place(DamageNumberLWF::create(), 200, 150);
    damage->startDamage(305, {});
    DamageNumberLWF* heal = place(DamageNumberLWF::create(), 290, 190);
    heal->startHeal(1250, {});
    place(DamageLetterLWF::create(), 180, 262)->startCritical();
    place(DamageEffectNode::create(), 200, 100)->setView(0, 1, 2, {}, 1.0f, false);
    place(SubEffectNode::create(), 290, 100)->setView(2, {}, 1.0f);

    ActionButtonLWF* prompt = place(ActionButtonLWF::create(), 100, 130);
    prompt->playStandard(3.0f, {});
    // The hits under way.
    frames.step(8);
    const std::string path = shoot(kFolder, "hud");
    EXPECT_TRUE(std::filesystem::exists(path));
    // The inactive attack button is tinted by the shared grey (102 of 255), the active one not.
    const engine::Color4 active = pixelAt({520, 64});
    const engine::Color4 grey = pixelAt({455, 64});
    EXPECT_GT(active.r, active.g + 60);
    EXPECT_NEAR(grey.r, active.r * 102 / 255, 3);
}

TEST_F(BattleHudRenderTest, AFrameOfEachBannerAndCounter) {
    // The check at the end compares against this same colour, so the two must be changed together.
    screen->addChild(engine::ColorLayer::create({32, 36, 52, 255}));
    // Four columns of five rows, each effect at 0.28 of its size.
    auto cell = [](int n) { return engine::Vec2(71.0f + 142.0f * (n % 4), 288.0f - 64.0f * (n / 4)); };
    int i = 0;
    // Cells are handed out in the order of the calls. Putting an effect in between shifts the
    // later ones, and with them the cell number used by the pixel check.
    auto inCell = [&](auto* effect) {
        const engine::Vec2 at = cell(i++);
        return place(effect, at.x, at.y, nullptr, 0.28f);
    };
    inCell(BossBattleLWF::create())->start({});
    inCell(IntrusionBattleStartLWF::create())->start({});
    inCell(EvilBattleStartLWF::create())->start({});
    inCell(ChallengeFailedLWF::create())->start({});
    inCell(TimeLimitLWF::create())->start({});
    inCell(WinLWF::create())->start({});
    // The encounter banners show different variants: seven turns, a boss thumbnail, twelve turns
    // and no digits at all.
    inCell(BossEncountLWF::create())->start({}, 7, 0);
    inCell(BigBossEncountLWF::create())->start({}, 0, 3);
    inCell(IntrusionEncountLWF::create())->start({}, 12, 0);
    inCell(EvilEncountLWF::create())->start({}, 0, 0);
    inCell(GameOverLWF::create())->start({});
    inCell(StageClearLWF::create())->startSpeedChallengeClear({});
    inCell(ResurrectionLWF::create())->startShop({});
    inCell(BattleCountLWF::create())->start(2, 3, {});
    inCell(TurnCountLWF::create())->start(12, {});
    inCell(OverKillLWF::create())->start(23);
    inCell(ComboLWF::create())->start(ComboLWF::kComboBurn);
    inCell(GimmickLWF::create())->start(2, {});
    inCell(ItemDropLWF::create())->startChest(3);
    // Guards the layout: 19 effects fill cells 0 to 18, and the grid has room for 20.
    ASSERT_EQ(i, 19);
    frames.step(20);
    shoot(kFolder, "banners");
    // The win effect is the sixth one placed, so it has cell 5: column 1 and row 1, at x = 71 +
    // 142 = 213 and y = 288 - 64 = 224.
    EXPECT_NE(pixelAt(cell(5)), engine::Color4(32, 36, 52, 255)) << "the win word stands in its cell";
}

TEST_F(BattleHudRenderTest, TheArenaOpeningAndTheTsunamiOverTheShip) {
    MatchStartLWF* match = place(MatchStartLWF::create({1, 2, 3}, "みぃ", {1, 2}, "ライバル"), 0, 0);
    match->start({});
    // One second into an opening that lasts three, so it is still on show for the picture.
    frames.step(30);
    shoot(kFolder, "match_start");
    // Taken off the screen before the second scene is built, so that the opening doesn't cover the
    // tsunami.
    match->removeFromParent();

    field();
    screen->addChild(Field::Situation::create(Field::Situation::kTypeTsunami));
    SituationFrontLWF* tsunami = place(SituationFrontLWF::create(SituationFrontLWF::kSituationShip), 284, 160);
    // Side 0 leaves the movie unmirrored. The colour check at x = 450 depends on that, as it looks
    // for blue over red on the right of the screen.
    tsunami->start(0, {});
    place(SituationEffectNode::create(), 284, 200)->setView(SituationEffectNode::kSituationTunnel, {}, 1.0f);
    frames.step(24);
    shoot(kFolder, "tsunami");
    EXPECT_GT(pixelAt({450, 160}).b, pixelAt({450, 160}).r) << "the wave rolls in from the right";
}

}  // namespace
