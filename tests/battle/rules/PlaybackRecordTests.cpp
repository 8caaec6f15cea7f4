/*
 * Checks the records that a battle turn leaves for playback: hit results, the action order, status
 * snapshots and the order record that holds such parts together. The common demand is that a
 * record keeps its own state, so tests change or delete the source after the record is made and
 * then read the record again. Snapshots add one rule: when one is taken against an earlier
 * snapshot, a combatant whose status is equal is shared and a changed one is copied. OrderDataTest
 * builds one filled record and uses the same check for it and for its copies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "battle/rules/ActionData.h"
#include "battle/rules/ActionOrder.h"
#include "battle/rules/ActionResultData.h"
#include "battle/rules/OrderData.h"
#include "battle/rules/StatusSnapshot.h"
#include "battle/rules/TurnStartData.h"

namespace {

// Only the id, side and HP vary. The unique id is 1 for all of them, even where a test files one
// under key 2 or 3, so the lookups in these tests go by the key it was stored under.
CharacterStatus fighter(unsigned characterId, BattleBase::CharaType charaType, int hp) {
    return CharacterStatus(characterId, "fighter", charaType, 0,
                           PHPDefine::kEquipmentKindContentLongSword, hp, 50, 30, 5, 20, 1, nullptr,
                           PHPDefine::kCharacterElementFire, 1, {}, 0, PHPDefine::kCharacterKindHuman, 0, 1, nullptr);
}

TEST(ActionResultDataTest, MergedHitsAddUpAndKeepTheLowerHp) {
    ActionResultData result;
    // Merging adds the numbers: damage 100 + 50 = 150, total 100 + 150 = 250, gauge 2.5 + 1.0 =
    // 3.5. The critical flag and the combo type end up as those of the second hit.
    result.mergeHitData(HitData(100, 100, true, BattleBase::kComboTypeFreeze, 2.5f, {500, 400}));
    result.mergeHitData(HitData(50, 150, false, BattleBase::kComboTypeNone, 1.0f, {500, 350}));
    ASSERT_EQ(result.getHitData().size(), 1u);
    const HitData* hit = result.getHitData()[0];
    EXPECT_EQ(hit->getDamage(), 150);
    EXPECT_EQ(hit->getTotalDamage(), 250);
    EXPECT_FALSE(hit->getIsCritical());
    EXPECT_EQ(hit->getComboType(), BattleBase::kComboTypeNone);
    EXPECT_FLOAT_EQ(hit->getAddSkillGauge(), 3.5f);
    EXPECT_EQ(hit->getTargetHp(), BattleValue<int>(500, 350));
    EXPECT_TRUE(result.isDamage());

    result.addHitData(HitData(1, 1, false, BattleBase::kComboTypeNone, 0, {1, 1}));
    EXPECT_EQ(result.getHitData().size(), 2u) << "adding keeps hits apart";
    result.deleteHitData();
    // A result counts as damage through the hits it holds, so it stops being one when they are
    // deleted.
    EXPECT_FALSE(result.isDamage());
}

TEST(ActionResultDataTest, KeepsTheSmallerSubEffect) {
    ActionResultData result;
    result.setSubEffect(PHPDefine::kSubEffectTypeParalysis);
    // Freeze ranks below paralysis and replaces it; skill seal ranks above freeze and is ignored
    // when it comes later.
    result.setSubEffect(PHPDefine::kSubEffectTypeFreeze);
    EXPECT_EQ(result.getSubEffect(), PHPDefine::kSubEffectTypeFreeze);
    // None is not the smallest effect here but the absence of one, so setting it must not wipe the
    // freeze.
    result.setSubEffect(PHPDefine::kSubEffectTypeNone);
    EXPECT_EQ(result.getSubEffect(), PHPDefine::kSubEffectTypeFreeze);
    result.setSubEffect(PHPDefine::kSubEffectTypeSkillSeal);
    EXPECT_EQ(result.getSubEffect(), PHPDefine::kSubEffectTypeFreeze);

    // A new record has to accept the first real effect; its empty starting state must not win the
    // comparison.
    ActionResultData fresh;
    fresh.setSubEffect(PHPDefine::kSubEffectTypeBind);
    EXPECT_EQ(fresh.getSubEffect(), PHPDefine::kSubEffectTypeBind);
}

TEST(ActionResultDataTest, SupportAndAilments) {
    ActionResultData result;
    EXPECT_TRUE(result.getIsExist());
    EXPECT_FALSE(result.isSupport());
    result.setHealData(0, {100, 100}, true);
    EXPECT_TRUE(result.isSupport()) << "a revival is support even without a heal";
    result.setHealData(30, {100, 80}, false);
    EXPECT_TRUE(result.isSupport());

    result.setElementAilmentData(nullptr);
    EXPECT_EQ(result.getElementAilment().getType(), 0);
    const ElementAilment burn(2, 10, 1);
    result.setElementAilmentData(&burn);
    OthersAilment seal(2, 0, BattleBase::kOthersAilmentTypeSkillSeal);
    result.setOthersAilmentData({{BattleBase::kOthersAilmentTypeSkillSeal, &seal}});
    result.setOthersAilmentData({});
    EXPECT_EQ(result.getOthersAilment().size(), 1u) << "an empty set leaves the ailments as they are";
    StatusAilment up(2, 10, BattleBase::kStatusAilmentTypeAttack);
    // Status ailments are a list, so the same ailment given twice counts twice, whereas the others
    // above are keyed by type.
    result.setStatusAilmentData({&up, &up});
    EXPECT_EQ(result.getStatusAilment().size(), 2u);
    EXPECT_EQ(result.getElementAilment().getType(), 1);
    result.deleteData();
    EXPECT_TRUE(result.getOthersAilment().empty());
    EXPECT_EQ(result.getElementAilment().getType(), 0);
}

TEST(ActionOrderTest, FastestFirstThenIdThenGroup) {
    const ActionOrder second(2, BattleBase::kCharaTypeParty, 120, true);
    const ActionOrder first(1, BattleBase::kCharaTypeParty, 120, true);
    const ActionOrder enemy(1, BattleBase::kCharaTypeEnemy, 120, false);
    const ActionOrder fast(5, BattleBase::kCharaTypeEnemy, 300, false);
    // Speed 300 leads. The other three tie at 120, so the id decides, 1 before 2, and between the
    // two with id 1 the party comes before the enemy. sortSpeedAsc therefore means fastest first.
    std::vector<const ActionOrder*> order = {&enemy, &second, &first, &fast};
    std::sort(order.begin(), order.end(), ActionOrder::sortSpeedAsc);
    EXPECT_EQ(order, (std::vector<const ActionOrder*>{&fast, &first, &enemy, &second}));

    EXPECT_EQ(ActionOrder::convertToActionOrderCharaType(BattleBase::kCharaTypeOwnCommander, true), 1);
    EXPECT_EQ(ActionOrder::convertToActionOrderCharaType(BattleBase::kCharaTypeOpposingCommander, false), 2);
    EXPECT_EQ(ActionOrder::convertToActionOrderCharaType(BattleBase::kCharaTypeFriend, true), 0);

    ActionOrder clamped(1, BattleBase::kCharaTypeParty, 6000, true);
    EXPECT_FLOAT_EQ(clamped.getSpeed(), 6000) << "construction keeps the speed";
    // The limits 0 and 5000 apply when speed is added: 6000 + 1 comes down to 5000, and 5000 -
    // 9000 stops at 0.
    clamped.addSpeed(1);
    EXPECT_FLOAT_EQ(clamped.getSpeed(), 5000);
    clamped.addSpeed(-9000);
    EXPECT_FLOAT_EQ(clamped.getSpeed(), 0);
}

TEST(StatusSnapshotTest, SharesOnlyWhatStayedTheSame) {
    CombatantRecords<CharacterStatus> live;
    live.set(BattleBase::kCharaTypeParty, 1, fighter(11, BattleBase::kCharaTypeParty, 500));
    live.set(BattleBase::kCharaTypeParty, 2, fighter(12, BattleBase::kCharaTypeParty, 500));
    live.set(BattleBase::kCharaTypeEnemy, 1, fighter(21, BattleBase::kCharaTypeEnemy, 300));
    live.assign(BattleBase::kCharaTypeOwnCommander, {});
    // With no earlier snapshot to compare against, there is nothing to share and the records are
    // all copied.
    const StatusSnapshot first = StatusSnapshot::taken(live, nullptr);
    EXPECT_EQ(first.view().count(BattleBase::kCharaTypeOwnCommander), 1u) << "a type without records is still named";
    EXPECT_EQ(first.find(BattleBase::kCharaTypeOwnCommander, 0), nullptr);

    // One change of each kind a turn makes: HP, an ailment, a skill state; enemy 1 stays as it was.
    live.find(BattleBase::kCharaTypeParty, 1)->subHp(100);
    live.find(BattleBase::kCharaTypeParty, 2)->setOthersAilment(
        OthersAilment(3, 50, BattleBase::kOthersAilmentTypePoison));
    // The earlier snapshot is passed in, so a record is compared with its counterpart there. Enemy
    // 1 did not change and is shared; both party members changed, one in HP and one only in its
    // ailments.
    const StatusSnapshot second = StatusSnapshot::taken(live, &first);
    EXPECT_TRUE(second.shares(first, BattleBase::kCharaTypeEnemy, 1));
    EXPECT_FALSE(second.shares(first, BattleBase::kCharaTypeParty, 1));
    EXPECT_FALSE(second.shares(first, BattleBase::kCharaTypeParty, 2));
    EXPECT_EQ(first.find(BattleBase::kCharaTypeParty, 1)->getHp(), 500) << "the earlier record keeps its own state";
    EXPECT_EQ(second.find(BattleBase::kCharaTypeParty, 1)->getHp(), 400);
    EXPECT_FALSE(first.find(BattleBase::kCharaTypeParty, 2)->getAilmentManager()->hasOthers(
        BattleBase::kOthersAilmentTypePoison));

    // A snapshot never follows the live table, and a copy of it shares nothing.
    live.find(BattleBase::kCharaTypeEnemy, 1)->subHp(300);
    // The live enemy is now at 0 HP. Its record is shared by both snapshots at this point, so a
    // leak from the live table would show as 0 instead of 300.
    EXPECT_EQ(second.find(BattleBase::kCharaTypeEnemy, 1)->getHp(), 300);
    // Copying a snapshot copies the records too, unlike taking a new one from an unchanged table.
    const StatusSnapshot copy(second);
    EXPECT_FALSE(copy.shares(second, BattleBase::kCharaTypeEnemy, 1));
    EXPECT_EQ(copy.find(BattleBase::kCharaTypeEnemy, 1)->getHp(), 300);

    // A combatant that left or came in between is copied afresh.
    live.erase(BattleBase::kCharaTypeParty, 2);
    live.set(BattleBase::kCharaTypeParty, 3, fighter(13, BattleBase::kCharaTypeParty, 200));
    // Party 1 has not changed since the second snapshot, so its 400 HP record is shared again. Key
    // 2 is gone from the table and so from the snapshot, and key 3 has no counterpart to share.
    const StatusSnapshot third = StatusSnapshot::taken(live, &second);
    EXPECT_EQ(third.find(BattleBase::kCharaTypeParty, 2), nullptr);
    ASSERT_NE(third.find(BattleBase::kCharaTypeParty, 3), nullptr);
    EXPECT_EQ(third.find(BattleBase::kCharaTypeParty, 3)->getHp(), 200);
    EXPECT_TRUE(third.shares(second, BattleBase::kCharaTypeParty, 1));
}

// A snapshot tells an unchanged combatant by its change stamp: every way the battle changes a
// status must show in the next snapshot, or the playback would show the combatant as it was.
TEST(StatusSnapshotTest, EveryChangeIsCopied) {
    struct Change {
        const char* name;
        std::function<void(CharacterStatus&)> apply;
    };
    // A new method that changes CharacterStatus needs an entry here, or nothing in this test shows
    // that its effect reaches the next snapshot. The cases that go through a pointer are the
    // easiest to miss: they change the ailment or the skill itself, without calling a setter of
    // the status.
    const std::vector<Change> changes = {
        {"setHp", [](CharacterStatus& s) { s.setHp(1); }},
        {"setHpMax", [](CharacterStatus& s) { s.setHpMax(9999); }},
        {"subHp", [](CharacterStatus& s) { s.subHp(1); }},
        {"addHp", [](CharacterStatus& s) { s.addHp(1); }},
        {"addAttackValue", [](CharacterStatus& s) { s.addAttackValue(1); }},
        {"addDefenseValue", [](CharacterStatus& s) { s.addDefenseValue(1); }},
        {"changeSpeedValue", [](CharacterStatus& s) { s.changeSpeedValue(1); }},
        {"addCriticalValue", [](CharacterStatus& s) { s.addCriticalValue(1); }},
        {"setAttackValueDefault", [](CharacterStatus& s) { s.setAttackValueDefault(); }},
        {"setDefenseValueDefault", [](CharacterStatus& s) { s.setDefenseValueDefault(); }},
        {"setSpeedValueDefault", [](CharacterStatus& s) { s.setSpeedValueDefault(); }},
        {"setCriticalValueDefault", [](CharacterStatus& s) { s.setCriticalValueDefault(); }},
        {"resetStatusValue", [](CharacterStatus& s) { s.resetStatusValue(); }},
        {"setElementAilment", [](CharacterStatus& s) { s.setElementAilment(ElementAilment(2, 10, 3)); }},
        {"resetElementAilment", [](CharacterStatus& s) { s.resetElementAilment(); }},
        {"the element ailment through its pointer", [](CharacterStatus& s) { s.getAilmentManager()->getElement()->setTurn(5); }},
        {"setStatusAilment", [](CharacterStatus& s) {
             s.setStatusAilment(StatusAilment(2, 10, BattleBase::kStatusAilmentTypeAttack));
         }},
        {"deleteAilmentData", [](CharacterStatus& s) { s.deleteAilmentData(); }},
        {"setDie", [](CharacterStatus& s) { s.setDie(2); }},
        {"revival", [](CharacterStatus& s) { s.revival(100); }},
        {"resetSkillValueWithStatus", [](CharacterStatus& s) { s.resetSkillValueWithStatus(); }},
        {"setRevivalTurn", [](CharacterStatus& s) { s.setRevivalTurn(3); }},
        {"setSkillState", [](CharacterStatus& s) { s.setSkillState(CharacterStatus::kSkillStateCharging); }},
        {"setThemaStatus", [](CharacterStatus& s) { s.setThemaStatus(ThemaSkillEffectStatus(10, 0, 0, 0, 0, 1, 0)); }},
        {"setSkillEndDown", [](CharacterStatus& s) { s.setSkillEndDown(true); }},
        {"setDownTriggerAllDown", [](CharacterStatus& s) { s.setDownTriggerAllDown(true); }},
        {"setOrderSpeed", [](CharacterStatus& s) { s.setOrderSpeed(1.5f); }},
        {"addOrderSpeed", [](CharacterStatus& s) { s.addOrderSpeed(1.0f); }},
        {"setUnderWaterAttack", [](CharacterStatus& s) { s.setUnderWaterAttack(true); }},
        {"setBaseAttack", [](CharacterStatus& s) { s.setBaseAttack(999); }},
        {"scaleBaseStat", [](CharacterStatus& s) { s.scaleBaseStat(BattleBase::kStageEffectAttack, 50); }},
        {"setBaseStatsFromCopies", [](CharacterStatus& s) { s.setBaseStatsFromCopies(50); }},
        {"a whole other status", [](CharacterStatus& s) { s = fighter(99, BattleBase::kCharaTypeParty, 700); }},
        {"the skill's charge through its pointer", [](CharacterStatus& s) { s.getSkill()->setChargeCounter(3); }},
        {"the skill's cool time through its pointer", [](CharacterStatus& s) { s.getSkill()->setCoolTimeLeft(2); }},
        {"the skill dropped", [](CharacterStatus& s) { s.setSkillData(nullptr); }},
    };
    const SkillData skill;
    for (const Change& change : changes) {
        CombatantRecords<CharacterStatus> live;
        // set() returns the stored record, so the changes below go to the live table and not to a
        // temporary.
        CharacterStatus* status = live.set(BattleBase::kCharaTypeParty, 1, fighter(11, BattleBase::kCharaTypeParty, 500));
        // Away from every default, so that each change changes something.
        status->subHp(100);
        // The steps of 7 give the Default setters and resetStatusValue() something to undo.
        status->addAttackValue(7);
        status->addDefenseValue(7);
        status->changeSpeedValue(7);
        status->addCriticalValue(7);
        // resetElementAilment() and deleteAilmentData() need an ailment to remove. It differs from
        // the one that setElementAilment() puts in its place only in the type, 1 against 3.
        status->setElementAilment(ElementAilment(2, 10, 1));
        // The cases that go through getSkill() use the pointer at once, and the drop case needs a
        // skill to lose.
        status->setSkillData(&skill);
        // A copy by value, taken before the change, to compare both the live status and the first
        // snapshot against.
        const CharacterStatus before = *status;
        const StatusSnapshot first = StatusSnapshot::taken(live, nullptr);
        change.apply(*status);
        // Guards the test itself: a change without effect would rightly be shared, and the check
        // below would then blame the snapshot.
        ASSERT_FALSE(*status == before) << change.name << " changes nothing";
        const StatusSnapshot second = StatusSnapshot::taken(live, &first);
        // Three separate demands: the record is a new one, it equals the live status, and the old
        // snapshot still equals the state before the change.
        EXPECT_FALSE(second.shares(first, BattleBase::kCharaTypeParty, 1)) << change.name;
        EXPECT_TRUE(*second.find(BattleBase::kCharaTypeParty, 1) == *status) << change.name;
        EXPECT_TRUE(*first.find(BattleBase::kCharaTypeParty, 1) == before) << change.name;
    }

    // Changed and changed back is the same value: shared, as an unchanged one.
    CombatantRecords<CharacterStatus> live;
    CharacterStatus* status = live.set(BattleBase::kCharaTypeParty, 1, fighter(11, BattleBase::kCharaTypeParty, 500));
    const StatusSnapshot first = StatusSnapshot::taken(live, nullptr);
    // Two changing calls that end at the starting value. Sharing depends on where the value ends,
    // and not on how often it was touched.
    status->setSkillEndDown(true);
    status->setSkillEndDown(false);
    EXPECT_TRUE(StatusSnapshot::taken(live, &first).shares(first, BattleBase::kCharaTypeParty, 1));
}

class OrderDataTest : public ::testing::Test {
protected:
    std::unique_ptr<OrderData> makeRecord() {
        // The statuses, results, turns and friend action are locals that end with this method. The
        // record can be read afterwards only because it holds copies of them.
        CharacterStatus hero = fighter(11, BattleBase::kCharaTypeParty, 500);
        CharacterStatus goblin = fighter(21, BattleBase::kCharaTypeEnemy, 300);
        // Leaves the goblin no longer existing, which later shows as getIsExist() false and a
        // disabled icon.
        goblin.setDie(0);
        ActionResultData hit;
        hit.addHitData(HitData(300, 300, false, BattleBase::kComboTypeNone, 1, {300, 0}));
        hit.setExistData(false, 0);
        ActionResultData self;
        self.setHealData(20, {500, 500}, false);
        ActionOrder heroTurn(1, BattleBase::kCharaTypeParty, 20, true);
        ActionOrder goblinTurn(1, BattleBase::kCharaTypeEnemy, 20, false);
        FriendActionData defence(FriendActionData::kFriendActionTypeDefense, FriendActionData::kPositionTypeBeside1, 1,
                                 static_cast<FriendActionData::AttackPattern>(0), {}, {}, 1, BattleBase::kAttackType1,
                                 BattleBase::kActionTypeAttack, 0);
        // The enemy result under id 2 is null, so the record has to drop it instead of storing or
        // copying it.
        return std::make_unique<OrderData>(
            OrderData::StatusMap{{BattleBase::kCharaTypeParty, {{1, &hero}}}, {BattleBase::kCharaTypeEnemy, {{1, &goblin}}}},
            std::vector<ActionOrder*>{&heroTurn, &goblinTurn}, PHPDefine::kBattleGimmickTypeFriend2,
            OrderData::GimmickTypes{PHPDefine::kBattleGimmickTypeFriend1},
            OrderData::ResultMap{{BattleBase::kCharaTypeEnemy, {{1, &hit}, {2, nullptr}}}}, 1, BattleBase::kAttackType2,
            BattleBase::kCharaTypeEnemy, BattleBase::kCharaTypeParty, 1, BattleBase::kActionTypeAttack, &self, 12.5f,
            &defence, BattleBase::kResultTypeWin, 3, 40);
    }

    // An ASSERT in this helper leaves only the helper, so a caller goes on with its next line even
    // after a failure here.
    static void expectIntact(const OrderData& record) {
        ASSERT_NE(record.getCharacterStatus(BattleBase::kCharaTypeParty, 1), nullptr);
        EXPECT_EQ(record.getCharacterStatus(BattleBase::kCharaTypeParty, 1)->getHp(), 500);
        EXPECT_FALSE(record.getCharacterStatus(BattleBase::kCharaTypeEnemy, 1)->getIsExist());
        ASSERT_NE(record.getActionResultData(BattleBase::kCharaTypeEnemy, 1), nullptr);
        EXPECT_EQ(record.getActionResultData(BattleBase::kCharaTypeEnemy, 1)->getHitData()[0]->getDamage(), 300);
        EXPECT_EQ(record.getActionResultData(BattleBase::kCharaTypeEnemy, 2), nullptr) << "null results are not kept";
        EXPECT_EQ(record.getActionResultDataActionChara()->getHealValue(), 20);
        ASSERT_EQ(record.getActionOrder().size(), 2u);
        EXPECT_EQ(record.getActionOrder()[1]->getCharaType(), BattleBase::kCharaTypeEnemy);
        EXPECT_TRUE(record.isFriendDefense());
        EXPECT_EQ(record.getFriendAction().getActionCharaType(), BattleBase::kCharaTypeFriend);
        EXPECT_EQ(record.getFriendAction().getActionUniqueId(), 0);
        EXPECT_EQ(record.getFriendAction().getActionResultDataActionChara(), nullptr);
        EXPECT_TRUE(record.isGimmickFriend());
        EXPECT_EQ(record.getLeftGimmickTypes().size(), 1u);
        EXPECT_FLOAT_EQ(record.getUseSkillGauge(), 12.5f);
        EXPECT_EQ(record.getResultType(), BattleBase::kResultTypeWin);
        EXPECT_EQ(record.getActionParam(), 3);
        EXPECT_EQ(record.getEsotericGauge(), 40);
    }
};

TEST_F(OrderDataTest, HoldsCopiesOfWhatItIsGiven) {
    std::unique_ptr<OrderData> record = makeRecord();
    expectIntact(*record);
    // The icons follow the action order. An entry is matched by type and id to its status, which
    // supplies the character id and whether the icon is enabled: hero 11 is, the dead goblin 21 is
    // not.
    const std::vector<ActionOrderSpriteData> sprites = record->getActionOrderSpriteData();
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].getCharacterId(), 11);
    EXPECT_EQ(sprites[0].getSideType(), BattleBase::kSideTypePlayer);
    EXPECT_TRUE(sprites[0].getEnabled());
    EXPECT_EQ(sprites[1].getCharacterId(), 21);
    EXPECT_EQ(sprites[1].getSideType(), BattleBase::kSideTypeEnemy);
    EXPECT_FALSE(sprites[1].getEnabled());
}

TEST_F(OrderDataTest, CopiesSurviveTheirSource) {
    std::unique_ptr<OrderData> source = makeRecord();
    const OrderData copy(*source);
    // Made empty first and then assigned, so that this goes through operator= and the copy above
    // through the constructor.
    OrderData assigned;
    assigned = *source;
    // Changing and then deleting the source touches neither copy.
    source->getCharacterStatus(BattleBase::kCharaTypeParty, 1)->subHp(400);
    source->getActionResultData(BattleBase::kCharaTypeEnemy, 1)->deleteHitData();
    source->setFriendAction(nullptr);
    // After this, a copy that only pointed into the source would read freed memory, so the checks
    // below cover ownership as well as values.
    source.reset();
    expectIntact(copy);
    expectIntact(assigned);
}

TEST_F(OrderDataTest, ReplacingHeldRecords) {
    std::unique_ptr<OrderData> record = makeRecord();
    EXPECT_FALSE(record->isGimmickFriend() && record->getFriendAction().getFriendActionType() == 0);
    // Null does not leave the record without a friend action: getFriendAction() still has an
    // object to answer with, and its type is None.
    record->setFriendAction(nullptr);
    EXPECT_EQ(record->getFriendAction().getFriendActionType(), FriendActionData::kFriendActionTypeNone);
    EXPECT_FALSE(record->isFriendDefense());
    // Here null is kept as null, unlike the friend action, so readers of this result have to check
    // the pointer.
    record->setActionResultDataActionChara(nullptr);
    EXPECT_EQ(record->getActionResultDataActionChara(), nullptr);
    record->deleteActionResultData();
    EXPECT_TRUE(record->getActionResultData().empty());
    // Removes the snapshots but not the order entries, which are held apart from them.
    record->setCharacterStatus({});
    EXPECT_TRUE(record->getCharacterStatus().empty());
    const std::vector<ActionOrderSpriteData> sprites = record->getActionOrderSpriteData();
    ASSERT_EQ(sprites.size(), 2u) << "an entry without a snapshot still has its icon";
    EXPECT_EQ(sprites[0].getCharacterId(), 0);
    EXPECT_FALSE(sprites[0].getEnabled());
    ActionOrder extra(3, BattleBase::kCharaTypeFriend, 10, true);
    record->setActionOrder({&extra});
    EXPECT_EQ(record->getActionOrder().size(), 3u) << "setting the order appends";
}

TEST(TurnStartDataTest, AddsUpHpChanges) {
    TurnStartData start;
    EXPECT_EQ(start.getHpValue(), 0);
    EXPECT_FALSE(start.getIsDeath());
    start.addHpValue(-30);
    // Changes are signed and summed: -30 and -12 give -42.
    start.addHpValue(-12);
    EXPECT_EQ(start.getHpValue(), -42);
    const ActionData chosen(BattleBase::kActionTypeSkill, 2);
    EXPECT_EQ(chosen.getActionType(), BattleBase::kActionTypeSkill);
    EXPECT_EQ(ActionData().getTargetUniqueId(), 0);
}

}  // namespace
