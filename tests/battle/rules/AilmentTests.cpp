/*
 * Checks how ailments are parsed, merged, named, held and copied. The give-data cases read texts
 * of the form type:rate:turn:value and merge further sources into them. The manager cases show
 * which families replace an entry and which stack, and that the manager keeps copies of its own.
 * Each case builds its own objects, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/rules/AilmentGiveData.h"
#include "battle/rules/AilmentManager.h"

namespace {

void expectGive(const AilmentGiveData& give, int rate, int turn, int value, int wholeType) {
    EXPECT_EQ(give.getRate(), rate);
    EXPECT_EQ(give.getTurn(), turn);
    EXPECT_EQ(give.getValue(), value);
    EXPECT_EQ(give.getWholeType(), wholeType);
}

TEST(AilmentGiveDataTest, MergesSourcesOfOneAilment) {
    AilmentGiveData poison("6:10:3:5");
    expectGive(poison, 10, 3, 5, 6);
    // Rates add up, 10 + 20 = 30, and the longer turn stays, 3 against 2.
    poison.set(20, 2, 8, PHPDefine::kAilmentWholeTypePoison);
    expectGive(poison, 30, 3, 8, 6);
    poison.set(1, 1, 4, PHPDefine::kAilmentWholeTypePoison);
    EXPECT_EQ(poison.getValue(), 8) << "poison keeps the stronger value";

    AilmentGiveData attack("7:10:2:5");
    // An attack change adds its values, 5 + 8 = 13, where poison picks the larger.
    attack.set(AilmentGiveData(5, 4, 8, PHPDefine::kAilmentWholeTypeAttack));
    expectGive(attack, 15, 4, 13, 7);

    AilmentGiveData burn("1:10:2:30");
    // Burn takes the later value, 20, although the held 30 is larger.
    burn.set(10, 1, 20, PHPDefine::kAilmentWholeTypeBurn);
    expectGive(burn, 20, 2, 20, 1);

    AilmentGiveData fresh;
    // An empty record takes over the type and all numbers of its first source.
    fresh.set(40, 3, 9, PHPDefine::kAilmentWholeTypeAilmentGuard);
    expectGive(fresh, 40, 3, 9, 11);
}

// Missing fields read as 0 and extra ones are dropped. A field that is not wholly an int in range
// (x, 1.5, 99999999999) counts as 0 without spoiling its neighbours.
TEST(AilmentGiveDataTest, ReadsItsTextLeniently) {
    struct Case {
        const char* text;
        int rate, turn, value, wholeType;
    };
    const Case cases[] = {
        {"", 0, 0, 0, 0},
        {"6:10", 10, 0, 0, 6},
        {"6:10:3:5:99:1", 10, 3, 5, 6},
        {"6:x:3:5", 0, 3, 5, 6},
        {"::::", 0, 0, 0, 0},
        {"6:1.5:3:99999999999", 0, 3, 0, 6},
    };
    for (const Case& c : cases) {
        // A failure is reported at the lines of expectGive(), so the trace has to name the text.
        SCOPED_TRACE(c.text);
        expectGive(AilmentGiveData(c.text), c.rate, c.turn, c.value, c.wholeType);
    }
}

TEST(AilmentNamesTest, NamesByFamily) {
    EXPECT_EQ(ElementAilment::getName(1), "燃焼");
    EXPECT_EQ(ElementAilment::getName(4), "拘束");
    // A number outside the family's table gives an empty name.
    EXPECT_EQ(ElementAilment::getName(5), "");
    EXPECT_EQ(OthersAilment::getName(1), "スキル封印");
    EXPECT_EQ(OthersAilment::getName(2), "毒");
    EXPECT_EQ(OthersAilment::getName(0), "");
    // The sign of the value picks the word: -5 gives the lowered form, while 0 counts as raised.
    EXPECT_EQ(StatusAilment::getName(2, -5), "防御力ダウン");
    EXPECT_EQ(StatusAilment::getName(2, 0), "防御力アップ");
    EXPECT_EQ(StatusAilment::getName(4, 3), "会心力アップ");
    EXPECT_EQ(StatusAilment::getName(5, 3), "");
}

TEST(AilmentManagerTest, OthersReplaceAndStatusStacks) {
    AilmentManager ailments;
    ailments.setOthersAilment(OthersAilment(3, 10, BattleBase::kOthersAilmentTypePoison));
    // The second poison replaces the first and is not added to it: turn 5 and not 8, value 20 and
    // not 30.
    ailments.setOthersAilment(OthersAilment(5, 20, BattleBase::kOthersAilmentTypePoison));
    ASSERT_EQ(ailments.getOthers().size(), 1u);
    const OthersAilment* poison = ailments.getOthers().at(BattleBase::kOthersAilmentTypePoison);
    EXPECT_EQ(poison->getTurn(), 5);
    EXPECT_EQ(poison->getValue(), 20);
    EXPECT_EQ(poison->getWholeType(), PHPDefine::kAilmentWholeTypePoison);

    ailments.setStatusAilment(StatusAilment(2, 10, BattleBase::kStatusAilmentTypeAttack));
    // Two equal status changes stay side by side, where the others and the specials hold one entry
    // per type.
    ailments.setStatusAilment(StatusAilment(2, 10, BattleBase::kStatusAilmentTypeAttack));
    EXPECT_EQ(ailments.getStatus().size(), 2u);

    ailments.setSpecialAilment(SpecialAilment(1, 0, BattleBase::kSpecialAilmentTypeAilmentGuard));
    ailments.setSpecialAilment(SpecialAilment(4, 0, BattleBase::kSpecialAilmentTypeAilmentGuard));
    ASSERT_EQ(ailments.getSpecial().size(), 1u);
    EXPECT_EQ(ailments.getSpecial().at(BattleBase::kSpecialAilmentTypeAilmentGuard)->getTurn(), 4);

    ailments.setElementAilment(ElementAilment(2, 30, 2));
    EXPECT_EQ(ailments.getElement()->getWholeType(), PHPDefine::kAilmentWholeTypeFreeze);

    ailments.deleteOthers(BattleBase::kOthersAilmentTypeSkillSeal);
    EXPECT_EQ(ailments.getOthers().size(), 1u) << "deleting a type not held changes nothing";
    // Clears the other three families as well. The element is reset to type 0 and not removed, so
    // getElement() can still be read.
    ailments.deleteAndInitElement();
    EXPECT_EQ(ailments.getElement()->getType(), 0);
    EXPECT_EQ(ailments.getElement()->getWholeType(), 0);
    EXPECT_TRUE(ailments.getOthers().empty());
    EXPECT_TRUE(ailments.getStatus().empty());
    EXPECT_TRUE(ailments.getSpecial().empty());
}

TEST(AilmentManagerTest, WholeSetsReplaceAndSkipNulls) {
    AilmentManager ailments;
    ailments.setStatusAilment(StatusAilment(1, 5, BattleBase::kStatusAilmentTypeSpeed));
    StatusAilment down(3, -5, BattleBase::kStatusAilmentTypeDefense);
    // The list replaces what was held, so the speed change goes, and of its two pointers the null
    // one is skipped.
    ailments.setStatusAilment(AilmentManager::StatusList{nullptr, &down});
    ASSERT_EQ(ailments.getStatus().size(), 1u);
    EXPECT_EQ(ailments.getStatus()[0]->getType(), BattleBase::kStatusAilmentTypeDefense);
    EXPECT_NE(ailments.getStatus()[0], &down) << "a copy is kept";
}

TEST(AilmentManagerTest, CopiesAreDeep) {
    auto source = std::make_unique<AilmentManager>();
    source->setElementAilment(ElementAilment(2, 10, 1));
    source->setOthersAilment(OthersAilment(2, 7, BattleBase::kOthersAilmentTypeSkillSeal));
    source->setStatusAilment(StatusAilment(2, 9, BattleBase::kStatusAilmentTypeCritical));
    source->setSpecialAilment(SpecialAilment(1, 0, BattleBase::kSpecialAilmentTypeDamageNullification));
    const AilmentManager copy(*source);
    AilmentManager assigned;
    // Filled beforehand to show that assignment drops the old entry; the size check below would
    // find 2 if it stayed.
    assigned.setStatusAilment(StatusAilment(9, 9, BattleBase::kStatusAilmentTypeAttack));
    assigned = *source;
    // Changing and then destroying the source would show through a shared pointer; both copies
    // must still read turn 2, not 99.
    source->getOthers().at(BattleBase::kOthersAilmentTypeSkillSeal)->setTurn(99);
    source.reset();

    for (const AilmentManager* held : std::vector<const AilmentManager*>{&copy, &assigned}) {
        EXPECT_EQ(held->getElement()->getType(), 1);
        EXPECT_EQ(held->getOthers().at(BattleBase::kOthersAilmentTypeSkillSeal)->getTurn(), 2);
        ASSERT_EQ(held->getStatus().size(), 1u);
        EXPECT_EQ(held->getStatus()[0]->getValue(), 9);
        EXPECT_EQ(held->getSpecial().size(), 1u);
    }
}

}  // namespace
