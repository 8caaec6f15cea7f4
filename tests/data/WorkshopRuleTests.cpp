/*
 * Checks the rule tables behind the workshop: ticket ids, refining and enchanting costs, campaigns
 * and the materials of element synthesis. One test loads them all from the server through the
 * manager; the others build a single table from JSON text with rule() and ask it directly.
 * Campaigns also depend on the time, which the tests fix, and the synthesis lookup joins its table
 * with the player's characters and the character master. What a table answers for a missing key is
 * checked throughout.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataTestSupport.h"
#include "data/ini/DataIniFileManager.h"
#include "data/ini/ElementSynthesisMaterialDataIni.h"
#include "data/ini/EquipmentCampainIni.h"
#include "data/ini/RefiningUseMoneyIni.h"
#include "data/ini/SlotEnchantUseMoneyIni.h"
#include "data/ini/TicketItemIdIni.h"
#include "data/master/CharacterMaster.h"
#include "data/master/GameUtils.h"
#include "data/user/UserCharacter.h"

namespace {

using datatest::at;
using datatest::fill;
using datatest::json;

// Loads a rule table from a table object.
template <class T>
T* rule(const std::string& text) {
    // Starts from a new instance so that nothing of an earlier load is left. Pointers taken before
    // this call are no longer valid; use the one returned, which lasts until the next rule() of
    // the same type.
    T::destroyInstance();
    T::createInstance();
    engine::ValueMap table = json(text);
    T::_instance->initResponse(table);
    return T::_instance;
}

class WorkshopRuleTest : public datatest::ServerTest {
protected:
    void loadRules() {
        DataIniFileManager::createInstance();
        // Only starts the loading. The tables can be read once initIsEnd() gives 1, which takes
        // some frames.
        ASSERT_EQ(DataIniFileManager::_instance->allInitRequest(), 1);
        ASSERT_TRUE(stepUntil([&] { return DataIniFileManager::_instance->initIsEnd() == 1; }));
    }
    void TearDown() override {
        // The fixed time is shared by all tests. TearDown also runs after a failed assertion, so
        // the next test does not inherit a time set here.
        GameUtils::setFixedNow(0);
        ServerTest::TearDown();
    }
};

TEST_F(WorkshopRuleTest, TheWorkshopTablesLoadFromTheServer) {
    loadRules();
    const TicketItemIdIni* tickets = TicketItemIdIni::_instance;
    EXPECT_EQ(tickets->getBribe(), -1) << "the fixture carries no bribe ticket";
    EXPECT_EQ(tickets->getEquipmentRefiningId(), 4);
    EXPECT_EQ(tickets->getEquipmentEnchantId(), 6);
    EXPECT_EQ(tickets->getActptHealHalf(), 15);
    // Rarity first, then the level refined to.
    EXPECT_EQ(RefiningUseMoneyIni::_instance->getUseMoney(2, 3), 600);
    EXPECT_EQ(SlotEnchantUseMoneyIni::_instance->getUseMoney(3), 8000);
    const EquipmentCampainIni* campains = EquipmentCampainIni::_instance;
    EXPECT_TRUE(campains->isRefiningBoost());
    EXPECT_FALSE(campains->isRefiningSale());
    EXPECT_FALSE(campains->isCreateSale());
    EXPECT_EQ(campains->getRefiningBoost().rate, 50);
    EXPECT_EQ(campains->getRefiningBoost().text, "精錬成功率アップ");
    const auto& materials = ElementSynthesisMaterialDataIni::_instance->getMaterials();
    // Element first, then element level.
    EXPECT_EQ(materials.at(6).at(2).material_num, 4);
    EXPECT_EQ(materials.at(1).at(1).material_id, 15);
}

// Two answers mean "no ticket": 0 while no table has been loaded, and -1 once a table is there but
// lacks the key. Code that tests for only one of them misses the other.
TEST_F(WorkshopRuleTest, TicketIdsAre0BeforeTheLoadAndMinus1ForAKeyTheTableLacks) {
    TicketItemIdIni* tickets = TicketItemIdIni::getOrCreate();
    EXPECT_EQ(tickets->getBribe(), 0);
    EXPECT_EQ(tickets->getSewingId(), 0);
    rule<TicketItemIdIni>(R"({"update_time": 1, "sewing_id": 8, "continue_id": 14})");
    // Fetched again because rule() has destroyed the instance the pointer referred to.
    tickets = TicketItemIdIni::_instance;
    EXPECT_EQ(tickets->getSewingId(), 8);
    EXPECT_EQ(tickets->getContinue(), 14);
    EXPECT_EQ(tickets->getBribe(), -1);
    EXPECT_EQ(tickets->getGachaStone2(), -1);
}

// The lookup goes from u_id to the player's character and its element level, then through the
// character master to the element. For u_id 1 that is character 7, level 2, element 3, which leads
// to "2.material_id" under "3": material 501, four of them. A gap at any step gives an entry of
// zeros.
TEST_F(WorkshopRuleTest, TheElementMaterialOfACharacterFollowsItsElementAndElementLevel) {
    fill<CharacterMaster>(R"({"update_time": 1, "7": {"character_id": 7, "element": 3},
                                                "8": {"character_id": 8, "element": 5}})");
    fill<UserCharacter>(R"({"update_time": 1, "a": {"u_id": 1, "character_id": 7, "element_lv": 2},
                                              "b": {"u_id": 2, "character_id": 7, "element_lv": 3},
                                              "c": {"u_id": 3, "character_id": 8, "element_lv": 2}})");
    // A key has to read level, dot, field. "2.other" names no known field, "nodot" has no level
    // and "x" is not a number. "5x" must not pass for 5 either, or u_id 3, of element 5 and level
    // 2, would get material 7.
    const ElementSynthesisMaterialDataIni* table = rule<ElementSynthesisMaterialDataIni>(R"({"update_time": 1,
        "3": {"2.material_id": 501, "2.material_num": 4, "2.other": 9, "nodot": 5, "x.material_id": 6},
        "5x": {"2.material_id": 7}})");
    struct Case {
        int uId, characterId, materialId, materialNum;
    };
    const Case cases[] = {
        {1, 0, 501, 4},  // no "2.character_id": 0
        {2, 0, 0, 0},    // no level 3 under element 3
        {3, 0, 0, 0},    // no entry for element 5
        {404, 0, 0, 0},  // not the player's
    };
    for (const Case& c : cases) {
        const ElementSynthesisMaterialDataIni::MaterialData entry = table->getMateiralData(c.uId);
        EXPECT_EQ(entry.character_id, c.characterId) << c.uId;
        EXPECT_EQ(entry.material_id, c.materialId) << c.uId;
        EXPECT_EQ(entry.material_num, c.materialNum) << c.uId;
    }
    EXPECT_EQ(table->getMaterials().size(), 1u) << "keys that are not a level and a field are skipped";
    // Under element 3 only level 2 is filed; the skipped keys leave no empty level behind.
    EXPECT_EQ(table->getMaterials().at(3).size(), 1u);
}

// A campaign runs from its start up to, but not including, its end. Empty dates set no limit, and
// a section missing from the table is off.
TEST_F(WorkshopRuleTest, EachCampaignRunsInItsOwnWindow) {
    EquipmentCampainIni* campains = EquipmentCampainIni::getOrCreate();
    EXPECT_FALSE(campains->isCreateSale()) << "nothing runs before the table loads";
    campains = rule<EquipmentCampainIni>(R"({"update_time": 1,
        "create_sale": {"start_date": "2024-05-01 00:00:00", "end_date": "2024-05-08 00:00:00", "text": "半額"},
        "create_short": {"start_date": "", "end_date": "", "text": "短縮", "rate": 20},
        "refining_sale": {"start_date": "2024-04-01 00:00:00", "end_date": "2024-05-01 00:00:00", "text": "a"},
        "refining_boost": {"start_date": "2024-04-20 00:00:00", "end_date": "2024-06-01 00:00:00", "text": "b",
                           "rate": 50},
        "enchant_boost": {"start_date": "2024-06-01 00:00:00", "end_date": "2024-07-01 00:00:00", "text": "c"}})");
    // This second is both the start of "create_sale" and the end of "refining_sale", so one time
    // checks both edges.
    GameUtils::setFixedNow(at("2024-05-01 00:00:00"));
    EXPECT_TRUE(campains->isCreateSale()) << "the start counts";
    EXPECT_TRUE(campains->isCreateShort()) << "no dates: always";
    EXPECT_EQ(campains->getCreateShort().rate, 20);
    EXPECT_FALSE(campains->isRefiningSale()) << "the end does not";
    EXPECT_TRUE(campains->isRefiningBoost());
    EXPECT_FALSE(campains->isEnchantSale()) << "a section the table lacks never runs";
    EXPECT_FALSE(campains->isEnchantBoost());
    // The table is not loaded again: moving the time is enough, as the window is compared on each
    // call. By now the enchant boost has begun and the refining boost ended on June 1.
    GameUtils::setFixedNow(at("2024-06-15 00:00:00"));
    EXPECT_TRUE(campains->isEnchantBoost());
    EXPECT_FALSE(campains->isRefiningBoost());
}

TEST_F(WorkshopRuleTest, RefiningAndEnchantingCostsByRarity) {
    const RefiningUseMoneyIni* refining = rule<RefiningUseMoneyIni>(R"({"update_time": 1,
        "1": {"2": 100, "3": 150}, "2": {"2": 200, "3": 300}, "3": {"2": 500}, "4": {"2": 9}})");
    EXPECT_EQ(refining->getUseMoney(2, 2 + 1), 300) << "rarity 2 at level 2 refines to level 3";
    // Rarity 3 has a cost for level 2 only, so a missing level gives 0 just as a missing rarity
    // does.
    EXPECT_EQ(refining->getUseMoney(3, 3), 0);
    // The table does list 9 for rarity 4, yet the answer is 0, so the limit lies in the code and
    // not in the data.
    EXPECT_EQ(refining->getUseMoney(4, 2), 0) << "rarities 1 to 3 only";
    const SlotEnchantUseMoneyIni* enchanting =
        rule<SlotEnchantUseMoneyIni>(R"({"update_time": 1, "base_use_money": {"1": 1000, "3": 8000}})");
    // Enchanting costs depend on the rarity alone and are read from the "base_use_money" section.
    EXPECT_EQ(enchanting->getUseMoney(1), 1000);
    EXPECT_EQ(enchanting->getUseMoney(2), 0) << "a rarity the table lacks costs 0";
}

}  // namespace
