/*
 * Drives battle character nodes through their public calls and checks what they show: overlays,
 * markers, icons, countdowns and motions. A test places a node with a chara type and a view type,
 * calls it, then reads its state or the log of motion labels started. Motions report through movie
 * events, so tests step frames up to a limit until a flag, counter or log changes. Where a motion
 * or delay is drawn at random, the test either scripts the shared random source just before the
 * call or accepts a label from the known set.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ActorFixture.h"
#include "battle/rules/ElementAilment.h"
#include "battle/rules/OthersAilment.h"
#include "battle/rules/StatusAilment.h"
#include "battle/view/AilmentIcon.h"
#include "battle/view/BossCharaView.h"
#include "battle/view/ElementAilmentSubEffectNode.h"
#include "battle/view/HpGauge.h"
#include "battle/view/LimitNumber.h"
#include "battle/view/RevivalNode.h"
#include "battle/view/SubEffectNode.h"
#include "engine/ProgressBar.h"
#include "engine/RandomSource.h"
#include "engine/Sprite.h"
#include "engine/TimedAction.h"

namespace {

using battleviewtest::MotionLog;

class CharacterTest : public battleviewtest::ActorFixture {};

// ---- the node and its overlays -------------------------------------------------------------------

TEST_F(CharacterTest, EachCharaTypeGetsTheOverlaysOfItsTable) {
    // The gauge flag stands for four overlays that come together: HP gauge, damage number, revival
    // node and damage effect node. Callers must expect null from those getters for commanders and
    // friends.
    struct Case {
        BattleBase::CharaType type;
        bool gauge, spotlight, mark;
    };
    const Case cases[] = {{BattleBase::kCharaTypeOwnCommander, false, false, false},
                          {BattleBase::kCharaTypeOpposingCommander, false, false, false},
                          {BattleBase::kCharaTypeParty, true, true, true},
                          {BattleBase::kCharaTypeEnemy, true, false, false},
                          {BattleBase::kCharaTypeFriend, false, false, false}};
    for (const Case& c : cases) {
        Character* node = Character::create(c.type);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getHpGauge() != nullptr, c.gauge) << c.type;
        EXPECT_EQ(node->getDamageNumber() != nullptr, c.gauge) << c.type;
        EXPECT_EQ(node->getRevivalNode() != nullptr, c.gauge) << c.type;
        EXPECT_EQ(node->getDamageEffectNode() != nullptr, c.gauge) << c.type;
        EXPECT_EQ(node->getSpotlightSprite() != nullptr, c.spotlight) << c.type;
        EXPECT_EQ(node->getActionSprite() != nullptr, c.mark) << c.type;
        // The five ailment icons, the sub effect node and the target sprite exist for each chara
        // type in the table, unlike the flagged overlays.
        EXPECT_EQ(node->getAilmentIcons().size(), 5u);
        EXPECT_NE(node->getSubEffectNode(), nullptr);
        ASSERT_NE(node->getTargetSprite(), nullptr);
        EXPECT_FALSE(node->getTargetSprite()->isVisible());
        // The placeholder view until the status comes.
        EXPECT_NE(node->getCharaView(), nullptr);
        EXPECT_EQ(node->getEffectPlaySpeed(), 1.0f);
        EXPECT_EQ(node->getPositionId(), 0);
        // Damage numbers are only for the combatants that have them.
        node->viewDamage(10, true, true, {});
    }
}

TEST_F(CharacterTest, AilmentIconsGroupOthersAtTheFrontAndSumStatChangesOfOneKind) {
    Character* node = place(BattleBase::kCharaTypeEnemy, 0);
    const auto& icons = node->getAilmentIcons();
    using Pairs = std::vector<std::pair<int, int>>;

    // Two changes of the same kind merge into one entry with their values added: 20 + (-10) = 10.
    // The turn counts 3 and 2 do not show up in the view data.
    node->setAilmentData({}, {StatusAilment(3, 20, BattleBase::kStatusAilmentTypeAttack),
                              StatusAilment(2, -10, BattleBase::kStatusAilmentTypeAttack)});
    EXPECT_EQ(icons[0]->getViewData(), (Pairs{{AilmentIcon::kWholeAttack, 10}}));
    EXPECT_TRUE(icons[0]->isVisible());
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(icons[i]->isVisible()) << i;

    // Skill seal and poison share one icon as a group of two, and the speed change takes the next
    // one. With no attack or defense change present, speed moves up to index 1 rather than keeping
    // a fixed place.
    node->setAilmentData({{BattleBase::kOthersAilmentTypeSkillSeal, OthersAilment(2, 0, BattleBase::kOthersAilmentTypeSkillSeal)},
                          {BattleBase::kOthersAilmentTypePoison, OthersAilment(2, 5, BattleBase::kOthersAilmentTypePoison)}},
                         {StatusAilment(2, 15, BattleBase::kStatusAilmentTypeSpeed)});
    EXPECT_EQ(icons[0]->getViewData(), (Pairs{{AilmentIcon::kWholeSkillSeal, 0}, {AilmentIcon::kWholePoison, 5}}));
    EXPECT_GT(icons[0]->runningActionCount(), 0u) << "two entries cycle";
    EXPECT_EQ(icons[1]->getViewData(), (Pairs{{AilmentIcon::kWholeSpeed, 15}})) << "absent groups leave no gap";
    for (int i = 2; i < 5; ++i) EXPECT_FALSE(icons[i]->isVisible()) << i;

    // A new call replaces the whole earlier state. Icon 1 held the speed entry a moment ago, so it
    // must now be both hidden and emptied, and the defense change moves to the front.
    node->setAilmentData({}, {StatusAilment(2, -30, BattleBase::kStatusAilmentTypeDefense)});
    EXPECT_EQ(icons[0]->getViewData(), (Pairs{{AilmentIcon::kWholeDefense, -30}}));
    EXPECT_TRUE(icons[0]->isVisible());
    for (int i = 1; i < 5; ++i) {
        EXPECT_FALSE(icons[i]->isVisible()) << i;
        EXPECT_TRUE(icons[i]->getViewData().empty()) << i;
    }
}

TEST_F(CharacterTest, SetCharacterStatusLaysTheOverlaysOutFromTheViewsSize) {
    // The last argument sets the HP maximum to 0, the case where a plain division for the gauge's
    // percentage would divide by zero.
    Character* node = place(BattleBase::kCharaTypeParty, 0, 2, 222, 100, 0);
    EXPECT_EQ(node->getCharacterId(), 2);
    EXPECT_EQ(node->getCharaType(), BattleBase::kCharaTypeParty);
    EXPECT_EQ(node->getPositionId(), 1);
    EXPECT_EQ(node->getDirection(), CharaUtil::kDirectionRight) << "side 1 faces the enemies";
    const engine::Size size = node->getContentSize();
    ASSERT_GT(size.height, 0);
    // Positions are measured from the middle of the bottom edge, so a view 120 high has its centre
    // at (0, 60).
    EXPECT_EQ(node->getPositionLWFNodeCenter(), engine::Vec2(0, 0.5f * size.height));
    EXPECT_FLOAT_EQ(node->getCharaView()->positionY(), 0.5f * size.height);
    EXPECT_EQ(node->getHpGauge()->getBar()->percentage(), 0.0f) << "HP maximum 0 is a 0 % gauge";
    const auto& icons = node->getAilmentIcons();
    const float w = icons[0]->contentSize().width;
    // The row is centred on the node: icon i stands at (i - 2) * (w + 2), a gap of 2 between
    // neighbours. With w = 20 the five lie at -44, -22, 0, 22 and 44.
    EXPECT_FLOAT_EQ(icons[0]->positionX(), -2 * (w + 2));
    EXPECT_FLOAT_EQ(icons[4]->positionX(), 2 * (w + 2));
    EXPECT_FLOAT_EQ(icons[2]->positionY(), size.height - 10);
    // The mark sits to the right of the centre and high up: a view of 80 by 120 puts it at (20,
    // 90).
    EXPECT_EQ(node->getActionSprite()->position(), engine::Vec2(0.25f * size.width, 0.75f * size.height));
    EXPECT_FLOAT_EQ(node->getTargetSprite()->positionY(), 0.5f * size.height);

    Character* enemy = place(BattleBase::kCharaTypeEnemy, 0, 3, 344, 100, 400);
    EXPECT_EQ(enemy->getDirection(), CharaUtil::kDirectionLeft);
    EXPECT_FLOAT_EQ(enemy->getHpGauge()->getBar()->percentage(), 100.0f);
    enemy->turnDirection();
    EXPECT_EQ(enemy->getDirection(), CharaUtil::kDirectionRight);
}

TEST_F(CharacterTest, MarkersPickTheirPictures) {
    Character* node = place(BattleBase::kCharaTypeParty, 0);
    // The sign of the affinity selects the frame: 0 the plain one, 1 and -1 the two variants. The
    // same sprite is reused, so each call must replace the picture left by the one before.
    for (auto [affinity, image] : {std::pair{0, "image/battle/battle_frame04.png"}, std::pair{1, "image/battle/battle_frame04_1.png"},
                                   std::pair{-1, "image/battle/battle_frame04_2.png"}}) {
        node->targetShow(affinity);
        EXPECT_EQ(node->getTargetImage(), image) << affinity;
        EXPECT_TRUE(node->getTargetSprite()->isVisible());
    }
    node->targetHide();
    EXPECT_FALSE(node->getTargetSprite()->isVisible());

    // The revival action has no picture of its own, so the image name becomes empty, yet the
    // sprite is still made visible.
    for (auto [type, image] : {std::pair{BattleBase::kActionTypeAttack, "image/battle/battle_frame21.png"},
                               std::pair{BattleBase::kActionTypeSkill, "image/battle/battle_frame21_1.png"},
                               std::pair{BattleBase::kActionTypeDisabled, "image/battle/battle_frame21_2.png"},
                               std::pair{BattleBase::kActionTypeRevival, ""}}) {
        node->actionSpriteShow(type);
        EXPECT_EQ(node->getActionImage(), image) << type;
        EXPECT_TRUE(node->getActionSprite()->isVisible());
    }
    node->spotlightShow();
    EXPECT_TRUE(node->getSpotlightSprite()->isVisible());
    node->spotlightHide();
    EXPECT_FALSE(node->getSpotlightSprite()->isVisible());
}

TEST_F(CharacterTest, RevivalCountdownShowsOnlyWhenAsked) {
    Character* node = place(BattleBase::kCharaTypeParty, 0);
    RevivalNode* revival = node->getRevivalNode();
    node->setRevivalFontTurn(3, false, false);
    EXPECT_EQ(revival->getType(), RevivalNode::kTypeNone) << "show false changes nothing";
    node->setRevivalFontTurn(3, true, false);
    EXPECT_EQ(revival->getType(), RevivalNode::kTypeNumber);
    // Zero turns with the last flag set gives the font form, where 3 turns with the flag off gave
    // the number form.
    node->setRevivalFontTurn(0, true, true);
    EXPECT_EQ(revival->getType(), RevivalNode::kTypeFont);
    node->hideRevivalFont();
    EXPECT_EQ(revival->getType(), RevivalNode::kTypeNone);
}

TEST_F(CharacterTest, PositionTypeReadsTheSlotFromTheX) {
    struct Case {
        BattleBase::CharaType type;
        float x;
        int slot;
    };
    // A slot matches within a small distance of its x: for the party 222.5 still reads as slot 1,
    // but 223 reads as 0, meaning no slot. The two sides have separate positions, so an enemy at
    // 222 also gets 0. The commander gets 4 at x 10, which is near none of the slots.
    const Case cases[] = {{BattleBase::kCharaTypeParty, 222.5f, 1}, {BattleBase::kCharaTypeParty, 223, 0},
                          {BattleBase::kCharaTypeParty, 156, 2},    {BattleBase::kCharaTypeParty, 92.9f, 3},
                          {BattleBase::kCharaTypeEnemy, 344, 1},    {BattleBase::kCharaTypeEnemy, 410.5f, 2},
                          {BattleBase::kCharaTypeEnemy, 474, 3},    {BattleBase::kCharaTypeEnemy, 222, 0},
                          {BattleBase::kCharaTypeOwnCommander, 10, 4}, {BattleBase::kCharaTypeFriend, 222, 0}};
    for (const Case& c : cases) {
        Character* node = place(c.type, 0, 1, c.x);
        EXPECT_EQ(node->getPositionType(), c.slot) << c.type << " at " << c.x;
    }
}

TEST_F(CharacterTest, SubEffectsOfTheElementAilmentsPlayNothingOnTheSubEffectNode) {
    Character* node = place(BattleBase::kCharaTypeEnemy, 0);
    // Types 1 to 4 belong to the element ailments, which have their own node, tested further down.
    // Here they must leave the sub effect node hidden and without children, while type 10 does
    // play on it.
    for (int type = 1; type <= 4; ++type) {
        node->setViewSubEffect(static_cast<PHPDefine::SubEffectType>(type), {});
        EXPECT_FALSE(node->getSubEffectNode()->isVisible()) << type;
        EXPECT_TRUE(node->getSubEffectNode()->children().empty()) << type;
    }
    node->setViewSubEffect(static_cast<PHPDefine::SubEffectType>(10), {});
    EXPECT_TRUE(node->getSubEffectNode()->isVisible()) << "the heal plays";

    ElementAilment burn(2, 0, ElementAilment::kTypeBurn);
    node->setElementAilmentData(&burn);
    EXPECT_TRUE(node->getElementAilmentNode()->isVisible());
    // A null pointer is the way to say that no element ailment is left; it hides the node.
    node->setElementAilmentData(nullptr);
    EXPECT_FALSE(node->getElementAilmentNode()->isVisible());
}

TEST_F(CharacterTest, AnAvatarCommanderCarriesTheLimitNumberUntilItsViewChanges) {
    Character* node = place(BattleBase::kCharaTypeOwnCommander, Character::kViewTypeAvatar);
    ASSERT_NE(node->getAvatarCharaView(), nullptr);
    // An avatar and an ordinary character view exclude each other. Code that handles both kinds
    // must check which getter returns a view.
    EXPECT_EQ(node->getCharaView(), nullptr);
    LimitNumber* limit = node->getLimitNumber();
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->parent(), node);
    EXPECT_FLOAT_EQ(limit->positionY(), 0.5f * node->getContentSize().height - 10);

    // The view type changes from avatar to character on the same node, and the limit number goes
    // with the old view. The pointer taken above is therefore not used past this call.
    node->setCharacterStatus(status(BattleBase::kCharaTypeOwnCommander, 1), Character::kViewTypeChara, 30, {});
    EXPECT_EQ(node->getLimitNumber(), nullptr);
    EXPECT_EQ(node->getAvatarCharaView(), nullptr);
    EXPECT_NE(node->getCharaView(), nullptr);

    // With no view made, the node falls back to an empty size and character id 0. The motion calls
    // at the end check that such a node can still be told to die or wait without a crash.
    node->setCharacterStatus(status(BattleBase::kCharaTypeEnemy, 1), 7, 30, {});
    EXPECT_EQ(node->getCharaView(), nullptr) << "a view type outside -1..3 leaves no view";
    EXPECT_EQ(node->getContentSize(), engine::Size());
    EXPECT_EQ(node->getCharacterId(), 0);
    node->playDeath({});
    node->playWait();
}

TEST_F(CharacterTest, TheCommandersPossessPoseAnnouncesTheTurnsLeft) {
    Character* node = place(BattleBase::kCharaTypeOwnCommander, Character::kViewTypeAvatar);
    LimitNumber* limit = node->getLimitNumber();
    // Hidden first, so that the number seen later can have come only from the possess motion.
    node->hideQuestLimitNumber();
    node->viewQuestLimitTurn(4);
    EXPECT_EQ(log, MotionLog{"possess"});
    EXPECT_FALSE(limit->isVisible());
    ASSERT_TRUE(frames.stepUntil([&] { return limit->isVisible(); }, 60)) << "at the movie's possess_number";
    // Any later motion closes the pose first, and the number goes with it.
    node->playDamage({});
    // The closing label is logged within the damage call itself, so the pose is closed before the
    // damage motion gets its turn.
    EXPECT_EQ(log.back(), "possess_close");
    EXPECT_FALSE(limit->isVisible());
}

// ---- motions -------------------------------------------------------------------------------------

// Makes the next shuffle of two labels on the view stream keep the first (down1) or swap (down2).
void scriptDown(int which) {
    // Shuffling two labels takes one draw from 0 to 1: 1 leaves the order alone, 0 swaps them. The
    // value goes to the character's own stream, so draws on other streams do not use it up.
    engine::RandomSource::shared().script({engine::RandomSource::outputFor(which == 1 ? 1 : 0, 0, 1)},
                                          Character::kRandomStream);
}

TEST_F(CharacterTest, DeathOfAStandingCharacterFallsThenDiesWithTheMatchingLabel) {
    for (int down : {1, 2}) {
        Character* node = place(BattleBase::kCharaTypeEnemy, 0);
        // Scripted after the node is placed and right before its death, so that the fall is what
        // takes the scripted draw.
        scriptDown(down);
        int done = 0;
        node->playDeath([&] { ++done; });
        EXPECT_FALSE(node->getHpGauge()->isVisible());
        const std::string downLabel = "down" + std::to_string(down);
        EXPECT_EQ(log, MotionLog{downLabel});
        ASSERT_TRUE(frames.stepUntil([&] { return done > 0; }, 300));
        // The fall and the death share their number, so down2 leads to death2. Done waits for the
        // second motion; at the end of the fall alone it has not been called.
        EXPECT_EQ(log, (MotionLog{downLabel, "death" + std::to_string(down)}));
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(node->isDeath());
        // The callback of a repeated death is dropped, not called at once. Whoever chains steps on
        // it has to check isDeath first.
        node->playDeath([&] { ++done; });
        frames.step(60);
        EXPECT_EQ(done, 1) << "a second death does nothing";
        EXPECT_EQ(log.size(), 2u);
        log.clear();
    }
}

TEST_F(CharacterTest, DownOnAFallenCombatantNeitherPlaysNorCallsDone) {
    Character* node = place(BattleBase::kCharaTypeParty, 0);
    bool fell = false;
    node->playDown1([&] { fell = true; });
    ASSERT_TRUE(stepUntilSet(fell));
    EXPECT_TRUE(node->isPlayingDown());
    bool again = false;
    // A character already down drops the new callback as well, so a sequence waiting on it would
    // not move on.
    node->playDown([&] { again = true; });
    frames.step(60);
    EXPECT_FALSE(again);
    EXPECT_EQ(log, MotionLog{"down1"});
}

TEST_F(CharacterTest, AnAvatarOnAWetStageWalksUnderItsUmbrellaAndClosesItToCharge) {
    for (int element : {2, 3, 4}) {
        // Standing dry first: on a wet stage the idle would already hold the umbrella.
        stageElement(1);
        Character* node = place(BattleBase::kCharaTypeOwnCommander, Character::kViewTypeAvatar);
        // The stage changes under a node that already stands there, so the need for an umbrella
        // follows the current stage and not the one at creation.
        stageElement(element);
        EXPECT_TRUE(node->isNeedUmbrella());
        node->playWalk();
        EXPECT_EQ(log, MotionLog{"umbrella1"});
        ASSERT_TRUE(frames.stepUntil([&] { return log.size() == 2; }, 120)) << element;
        EXPECT_EQ(log.back(), "umbrella3");
        EXPECT_TRUE(node->isPlayingUmbrella());
        bool charged = false;
        node->playCharge([&] { charged = true; });
        EXPECT_EQ(log.back(), "umbrella4") << "the umbrella closes first";
        // Four labels make up the full chain: umbrella1 opens, umbrella3 walks, umbrella4 closes
        // and charge1 follows. The charge is held back until the closing motion has ended.
        ASSERT_TRUE(frames.stepUntil([&] { return log.size() == 4; }, 120));
        EXPECT_EQ(log.back(), "charge1");
        // The node leaves the scene before charged, the local that its callback refers to, goes
        // out of scope.
        node->removeFromParent();
    }
    stageElement(1);
    Character* dry = place(BattleBase::kCharaTypeOwnCommander, Character::kViewTypeAvatar);
    EXPECT_FALSE(dry->isNeedUmbrella());
    dry->playWalk();
    EXPECT_EQ(log, MotionLog{"walk1"});
}

TEST_F(CharacterTest, AnAvatarHoldingItsPossessPoseClosesItBeforeTheUmbrellaIdle) {
    stageElement(2);
    Character* node = place(BattleBase::kCharaTypeOwnCommander, Character::kViewTypeAvatar);
    // The pose is started on the view itself, past the node's own methods. isPlayingPossess still
    // reports it, and the wait for possess_loop makes sure the opening part is over.
    node->getAvatarCharaView()->GotoAndPlayMovie("possess");
    ASSERT_TRUE(frames.stepUntil(
        [&] { return node->getAvatarCharaView()->getCurrentLabel(node->getAvatarCharaView()->getCurrentInstance()) == "possess_loop"; },
        120));
    EXPECT_TRUE(node->isPlayingPossess());
    log.clear();
    node->playWaitAvatarChara();
    ASSERT_TRUE(frames.stepUntil([&] { return log.size() == 3; }, 200));
    // The two props are handled in turn: the pose closes, the umbrella opens, and umbrella2 is the
    // standing idle, where walking used umbrella3.
    EXPECT_EQ(log, (MotionLog{"possess_close", "umbrella1", "umbrella2"}));
}

TEST_F(CharacterTest, TheIdleDelayLiesBetweenFiveAndTenSeconds) {
    Character* node = place(BattleBase::kCharaTypeOwnCommander, Character::kViewTypeAvatar);
    // The lowest and highest 32-bit draws test both ends of the range: 0 must give at least 5
    // seconds, and the largest value must still stay below 10.
    for (uint32_t draw : {0u, 0xFFFFFFFFu}) {
        engine::RandomSource::shared().script({draw});
        node->playWaitAvatarChara();
        // The pending idle is an action on the avatar view under a fixed tag, so its length can be
        // read without waiting it out.
        auto* idle = dynamic_cast<engine::TimedAction*>(node->getAvatarCharaView()->actionByTag(Character::kAvatarCharaTag));
        ASSERT_NE(idle, nullptr);
        EXPECT_GE(idle->duration(), 5.0f);
        EXPECT_LT(idle->duration(), 10.0f);
    }
    // At the delay's end one of the five idle motions plays, then the loop begins again.
    engine::RandomSource::shared().script({0});
    // A draw of 0 gives the shortest delay, 5 seconds, so 5.1 seconds runs just past it. The log
    // is cleared after this call to leave out labels logged by the wait itself.
    node->playWaitAvatarChara();
    log.clear();
    frames.stepSeconds(5.1f);
    ASSERT_EQ(log.size(), 1u);
    const std::set<std::string> idles(std::begin(Character::kIdleLabels), std::end(Character::kIdleLabels));
    EXPECT_TRUE(idles.count(log[0])) << log[0];
}

TEST_F(CharacterTest, SkillInvokeCallsDoneAtTheEffectEventOfItsAttackLabel) {
    EXPECT_EQ(Character::getFrameLabelByAttackType(BattleBase::kAttackType3), "attack7");
    // A value with no label gives an empty string, which a caller has to tell apart from a real
    // label.
    EXPECT_EQ(Character::getFrameLabelByAttackType(static_cast<BattleBase::AttackType>(6)), "");
    Character* node = place(BattleBase::kCharaTypeParty, 0);
    bool done = false;
    std::string shownAtDone;
    node->playSkillInvoke(BattleBase::kAttackType3, [&] {
        done = true;
        // The label is read inside the callback, since by the time the test goes on the motion may
        // have changed.
        shownAtDone = node->getCharaView()->getCurrentLabel(node->getCharaView()->getCurrentInstance());
    });
    EXPECT_EQ(log, MotionLog{"attack7"});
    EXPECT_FALSE(done);
    ASSERT_TRUE(stepUntilSet(done));
    EXPECT_EQ(shownAtDone, "attack7") << "done comes halfway, at attack7_effect_1";
}

TEST_F(CharacterTest, ABossGetsUpAtOnceAndReportsItsDeathWhenItsFallEnds) {
    Character* boss = place(BattleBase::kCharaTypeEnemy, PHPDefine::kCharaViewTypeGolem, 901, 410);
    ASSERT_NE(boss->getBossCharaView(), nullptr);
    EXPECT_EQ(boss->getDirection(), CharaUtil::kDirectionLeft);
    auto rootLabel = [&] { return boss->getBossCharaView()->getLWFNode()->getCurrentLabel(LWFNodeEx::kRoot); };
    bool up = false;
    boss->playRevival([&] {
        up = true;
        // Checked inside the callback to fix the order: the wait motion is already set when done
        // is called, and both happen before playRevival returns.
        EXPECT_EQ(rootLabel(), "wait");
    });
    EXPECT_TRUE(up) << "done right after the wait";

    int died = 0;
    boss->playDeath([&] { ++died; });
    EXPECT_EQ(rootLabel(), "down");
    // The boss counts as dead from the call on, while its fall is still playing. There is no
    // separate death label as for characters; the end of the fall is what reports it.
    EXPECT_TRUE(boss->isDeath());
    frames.step(90);
    EXPECT_EQ(died, 1) << "a felled boss is reported, once";
    boss->playDeath([&] { ++died; });
    frames.step(90);
    EXPECT_EQ(died, 1);
}

TEST_F(CharacterTest, AttackMotionsFollowTheView) {
    // An avatar plays attack3 through the rule and never calls the hit.
    Character* avatar = place(BattleBase::kCharaTypeOwnCommander, Character::kViewTypeAvatar);
    Character* enemy = place(BattleBase::kCharaTypeEnemy, 0, 1, 344);
    bool done = false;
    int hits = 0;
    avatar->playAttack(1, [&] { done = true; }, [&](int) { ++hits; }, enemy);
    EXPECT_EQ(log, MotionLog{"attack3"});
    ASSERT_TRUE(stepUntilSet(done));
    // Code that applies damage in the hit callback gets no call from an avatar; done is the one
    // signal it can rely on here.
    EXPECT_EQ(hits, 0);

    // A character steps up to its target, hits and ends.
    Character* party = place(BattleBase::kCharaTypeParty, 0, 1, 222);
    // The flag is shared with the avatar's attack and must be reset, or the wait would end at
    // once. The hit count can stay, as it was just shown to be 0.
    done = false;
    party->playAttack(1, [&] { done = true; }, [&](int) { ++hits; }, enemy);
    ASSERT_TRUE(stepUntilSet(done));
    EXPECT_GE(hits, 1);
    // Read after done, so the character is still away from its starting x when the attack reports
    // its end.
    EXPECT_GT(party->positionX(), 222.0f) << "it moved toward the enemy";

    // Win motions come from the seven labels.
    log.clear();
    party->playWin({});
    ASSERT_EQ(log.size(), 1u);
    const std::set<std::string> wins(std::begin(Character::kWinLabels), std::end(Character::kWinLabels));
    // The win label is drawn at random and not scripted here, so the check accepts any label of
    // the set.
    EXPECT_TRUE(wins.count(log[0]));
}

}  // namespace
