#include "../core/GameBinaryFixture.h"

#ifdef MIVY_GAME_BINARY

namespace {

// Equipping, the sale, refining and slot enchanting opened by the game binary for the account
// "workshop"; the last frame of each goes to <screenshots>/equipment/binary-<name>.png.
TEST_F(GameBinaryTest, TheWorkshopScreensOpenThroughTheScreenOption) {
    expectScreensOpen("workshop", std::string(MIVY_SCREENSHOT_DIR) + "/equipment",
                      {
                          {"change", "equip-change", "EquipChangeScene", {"CharaList"}},
                          {"sell", "equip-sell", "EquipSellListScene", {"EquipList", "売却する"}},
                          {"refining-empty", "refining", "RefiningScene", {"精錬する"}},
                          {"refining-piece", "refining:3", "RefiningScene", {"銀の小太刀", "1,000"}},
                          {"enchant-piece", "slot-enchant:3", "SlotEnchantScene", {"銀の小太刀", "6,000"}},
                      });
    // A piece at 10 cannot be refined, one without an enchant cannot be enchanted, one not owned
    // neither.
    expectScreensRefused("workshop", {"refining:10", "slot-enchant:1", "refining:99", "slot-enchant:99"});
}

}  // namespace

#endif
