/*
 * Builds one populated battle screen, lays banners, cut-ins and panels over it and saves a picture
 * of each state. Every test calls stage() first, which also sets strip and gauge, then adds its
 * overlay to the same layer, starts it, steps a fixed number of frames to a telling moment and
 * shoots. Drawing order is kept by z values: actors stay below 400, the HUD sits at 400 and the
 * overlays at 499 and 500. The few expectations guard against an empty picture; the rest is left
 * to the eye.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ActorFixture.h"
#include "battle/rules/OthersAilment.h"
#include "battle/rules/StatusAilment.h"
#include "battle/view/ActionOrderNode.h"
#include "battle/view/EntryLWF.h"
#include "battle/view/EsotericButton.h"
#include "battle/view/EsotericCutInBgLWF.h"
#include "battle/view/EsotericCutInLWF.h"
#include "battle/view/EsotericDetailNode.h"
#include "battle/view/SkillButton.h"
#include "battle/view/SkillDetailNode.h"
#include "battle/view/SkillGauge.h"
#include "battle/view/SkillInvokeLWF.h"
#include "battle/view/ThemaSkillLWF.h"
#include "data/master/AvatarMaster.h"
#include "data/master/ThemaSkillMaster.h"
#include "engine/NineSliceSprite.h"
#include "engine/Scene.h"
#include "ui/FieldBackground.h"
#include "ui/FieldScaffold.h"
#include "ui/LabelEx.h"

namespace {

// A test stage of the battle: party members, an enemy, a boss and the avatar commander with their
// overlays, the turn-order strip with gimmick icons, the skill gauge with reservations and the
// command buttons; then the entry banner, the cut-ins and the theme banner over it. Drawn for a
// person to look at under build/screenshots/battle_actors/.
class ActorHudRenderTest : public battleviewtest::ActorFixture {
protected:
    static constexpr const char* kFolder = "battle_actors";
    static constexpr int kScreenTag = 1;

    void SetUp() override {
        ActorFixture::SetUp();
        screen = engine::Layer::create();
        scene->addChild(screen, 0, kScreenTag);
        screen->addChild(Field::Background::create({0, 0}, 1, 0));
        screen->addChild(Field::Scaffold::create({0, 0}, 1, 0));
    }

    // Uses plain Character nodes, since the motions need no recording here. The element is 1 + id
    // % 6, which keeps any positive id within 1 to 6: id 3 gives 4 and id 901 gives 2.
    Character* actor(BattleBase::CharaType type, int viewType, int id, float x, float y, int hp, int hpMax) {
        Character* node = Character::create(type);
        EXPECT_NE(node, nullptr);
        CharacterStatus s = status(type, id, hpMax, 1 + id % 6);
        // The status is built with full hit points, so the loss is taken off before the node gets
        // it: 420 of 500 subtracts 80, and 0 of 450 subtracts everything.
        s.subHp(hpMax - hp);
        node->setCharacterStatus(s, viewType, 30, {0, 0, 0, 0});
        node->setPosition(x, y);
        // A smaller y stands nearer the viewer and gets a higher z: y 60 gives 260 and y 106 gives
        // 214, so the front actors overlap those behind.
        screen->addChild(node, static_cast<int>(320 - y));
        return node;
    }

    void stage() {
        // This is kept in the BattleManager singleton, which the fixture destroys in TearDown, so
        // it does not reach the next test.
        stageElement(1);
        Character* front = actor(BattleBase::kCharaTypeParty, 0, 1, 222, 86, 420, 500);
        front->spotlightShow();
        front->actionSpriteShow(BattleBase::kActionTypeSkill);
        front->setAilmentData({}, {StatusAilment(3, 20, BattleBase::kStatusAilmentTypeAttack)});
        Character* middle = actor(BattleBase::kCharaTypeParty, 0, 2, 156, 96, 150, 600);
        middle->actionSpriteShow(BattleBase::kActionTypeAttack);
        // The first argument is keyed by ailment type and the second is a plain list. Across the
        // actors they cover a gain, a loss, poison and a skill seal.
        middle->setAilmentData({{BattleBase::kOthersAilmentTypePoison, OthersAilment(2, 5, BattleBase::kOthersAilmentTypePoison)}},
                               {StatusAilment(2, -10, BattleBase::kStatusAilmentTypeDefense)});
        // With no hit points left, this member shows the revival count and the disabled action.
        Character* back = actor(BattleBase::kCharaTypeParty, 0, 3, 92, 106, 0, 450);
        back->setRevivalFontTurn(2, true, false);
        back->actionSpriteShow(BattleBase::kActionTypeDisabled);
        Character* commander = actor(BattleBase::kCharaTypeOwnCommander, Character::kViewTypeAvatar, 1, 40, 100, 1, 1);
        commander->viewQuestLimitNumber(7, BattleBase::kQuestLimitTypeTurn);

        Character* enemy = actor(BattleBase::kCharaTypeEnemy, 0, 2, 344, 86, 300, 400);
        enemy->targetShow(1);
        enemy->setAilmentData({{BattleBase::kOthersAilmentTypeSkillSeal, OthersAilment(2, 0, BattleBase::kOthersAilmentTypeSkillSeal)}}, {});
        actor(BattleBase::kCharaTypeEnemy, 0, 3, 410, 100, 50, 400)->targetShow(-1);
        actor(BattleBase::kCharaTypeEnemy, PHPDefine::kCharaViewTypeGolem, 901, 490, 60, 3000, 4000);

        strip = ActionOrderNode::create();
        strip->setPosition(126, 212);
        screen->addChild(strip, 400);
        // Ids are not unique in this list: id 1 stands for a player and an enemy, and both come
        // round again at the end. One entry has its last flag false, so that state is in the
        // picture too.
        std::vector<ActionOrderSpriteData> order = {{1, 1, BattleBase::kSideTypePlayer, true},
                                                    {1, 2, BattleBase::kSideTypeEnemy, true},
                                                    {2, 2, BattleBase::kSideTypePlayer, true},
                                                    {3, 901, BattleBase::kSideTypeEnemy, true},
                                                    {3, 3, BattleBase::kSideTypePlayer, false},
                                                    {2, 3, BattleBase::kSideTypeEnemy, true},
                                                    {1, 1, BattleBase::kSideTypePlayer, true},
                                                    {1, 2, BattleBase::kSideTypeEnemy, true}};
        // A duration of 0 puts the portraits in their slots without a slide that the pictures
        // could catch halfway.
        strip->redrawWithStart(0, order,
                               {{static_cast<PHPDefine::BattleGimmickType>(2), 3},
                                {PHPDefine::kBattleGimmickTypeNone, 3},
                                {PHPDefine::kBattleGimmickTypeFriend1, 3},
                                {static_cast<PHPDefine::BattleGimmickType>(4), 3}},
                               {});
        // Two standbys on the same slot show how they stack.
        strip->addStandbySprite(3, 1, 1);
        strip->addStandbySprite(3, 2, 2);
        strip->scaleEnlargeOfNumber(0, 0);

        gauge = SkillGauge::create(100);
        gauge->setPosition(250, 20);
        screen->addChild(gauge, 400);
        gauge->setGaugePercentage(80);
        gauge->setNum(35);
        gauge->addReserve(30);
        gauge->addReserve(15);

        EsotericButton* esoteric = EsotericButton::create();
        esoteric->setPosition(440, 34);
        esoteric->setScale(0.5f);
        screen->addChild(esoteric, 400);
        esoteric->setGaugePercentage(100);
        // The callbacks are empty because nothing in these tests taps the buttons.
        esoteric->activate([](engine::Node*) {});
        SkillButton* skill = SkillButton::create();
        skill->setPosition(510, 34);
        skill->setScale(0.5f);
        screen->addChild(skill, 400);
        skill->activate([](engine::Node*) {});
    }

    // All three are null until SetUp and stage() have filled them; the tree they are added to
    // holds the nodes.
    engine::Layer* screen = nullptr;
    ActionOrderNode* strip = nullptr;
    SkillGauge* gauge = nullptr;
};

TEST_F(ActorHudRenderTest, TheTestStageWithItsActorsStripAndGauge) {
    stage();
    // The reservations blink: this is the top of their second fade-in.
    frames.step(66);
    const std::string path = shoot(kFolder, "stage");
    EXPECT_TRUE(std::filesystem::exists(path));
    // The first reservation added, the one of 30.
    engine::NineSliceSprite* first = gauge->getReserves()[0].second;
    // The mark is nested inside the gauge, so its point is converted to world space before the
    // pixel is read. The spot lies 4 in from the right edge, at half height.
    const engine::Color4 mark =
        pixelAt(first->toWorldSpace({first->contentSize().width - 4, first->contentSize().height / 2}));
    // Comparing red with blue instead of testing an exact colour leaves room for the blink and for
    // what shines through.
    EXPECT_GT(mark.r, mark.b) << "a reservation mark stands orange at the fill's right end";
}

TEST_F(ActorHudRenderTest, TheEntryBannerOverTheStage) {
    stage();
    const StageEffectData fire(PHPDefine::kCharacterElementFire, BattleBase::kStageEffectAttack, BattleBase::kStageEffectAttack);
    EntryLWF* entry = EntryLWF::create("はじまりの森", "森の入口", 3, 2, fire);
    entry->setPosition(284, 160);
    screen->addChild(entry, 500);
    entry->start({});
    // One second in, the subtitle must already have come in; the check below fails if the picture
    // was taken too early.
    frames.step(30);
    shoot(kFolder, "entry_banner");
    EXPECT_TRUE(entry->getSubtitleLabel()->isVisible());
}

TEST_F(ActorHudRenderTest, TheCutInsAndTheThemeBanner) {
    stage();
    SkillInvokeLWF* skill = SkillInvokeLWF::create();
    skill->setPosition(284, 160);
    screen->addChild(skill, 500);
    // The "#n" in the description becomes a line break in the label.
    skill->start(0, 1, 1, "ブレイブスラッシュ", "敵単体に#n大ダメージを与える", BattleBase::kSideTypePlayer,
                 BattleBase::kAttackType3, {});
    frames.step(20);
    shoot(kFolder, "skill_cut_in");
    // Taken away before the next cut-in is added, so that the pictures do not show both.
    skill->removeFromParent();

    EsotericCutInBgLWF* background = EsotericCutInBgLWF::create();
    background->setPosition(284, 160);
    // One below the cut-in's 500, so it covers the stage and the HUD but stays behind the figure.
    screen->addChild(background, 499);
    EsotericCutInLWF* esoteric = EsotericCutInLWF::create();
    esoteric->setPosition(284, 160);
    screen->addChild(esoteric, 500);
    // The commander in the parts of avatar set 1.
    AvatarMaster::getOrCreate()->setValueData(engine::ValueMap{{"avatar_id", 21}, {"set_id", 1}});
    esoteric->start(0, BattleBase::kSideTypePlayer, background, "流星撃", "りゅうせいげき", 21, 21, 21, 21);
    frames.step(14);
    shoot(kFolder, "esoteric_cut_in");
    esoteric->removeFromParent();
    background->removeFromParent();

    // The names must be registered before create(), which builds the labels from them.
    ThemaSkillMaster::getOrCreate()->setValueData(engine::ValueMap{{"skill_id", 12}, {"name", "剣の誓い"}});
    ThemaSkillMaster::getOrCreate()->setValueData(engine::ValueMap{{"skill_id", 15}, {"name", "森の加護"}});
    // Id 0 is skipped, so the banner shows two names.
    ThemaSkillLWF* theme = ThemaSkillLWF::create({0, 12, 15}, {});
    theme->setPosition(284, 160);
    screen->addChild(theme, 500);
    theme->start({});
    frames.step(50);
    shoot(kFolder, "theme_skill");
}

TEST_F(ActorHudRenderTest, TheDetailPanels) {
    stage();
    // The panel takes its data straight from this row, so nothing has to be registered in a
    // master.
    EsotericMasterValueEx row{engine::ValueMap{{"esoteric_id", 1}, {"name", "流星撃"}, {"name_kana", "りゅうせいげき"},
                                               {"comment", "敵全体に#n光の大ダメージ"}, {"rank", 3}, {"kind", 1},
                                               {"target", 1}, {"chant", 1}}};
    EsotericDetailNode* esoteric = EsotericDetailNode::create(row, 5);
    esoteric->setPosition(20, 150);
    screen->addChild(esoteric, 500);
    esoteric->open();
    SkillDetailNode* skill = SkillDetailNode::create();
    skill->setPosition(290, 40);
    screen->addChild(skill, 500);
    skill->setViewData("ブレイブスラッシュ", "敵単体に#n大ダメージを与える", 3, 30);
    skill->open();
    // Both panels are opened before the frames run, so one picture shows them side by side. Ten
    // frames are 0.33 s, and full opacity below tells that the fade-in is over.
    frames.step(10);
    shoot(kFolder, "detail_panels");
    EXPECT_EQ(esoteric->opacity(), 255);
}

}  // namespace
