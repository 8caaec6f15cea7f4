#include "../core/GameBinaryFixture.h"

#ifdef MIVY_GAME_BINARY

namespace {

// The equipment and card screens opened by the game binary for the account "equipment"; the last
// frame of each goes to <screenshots>/equipment/binary-<name>.png.
TEST_F(GameBinaryTest, TheEquipmentScreensOpenThroughTheScreenOption) {
    expectScreensOpen("equipment", std::string(MIVY_SCREENSHOT_DIR) + "/equipment",
                      {
                          {"box", "equip-list", "EquipListScene", {"EquipList", "EquipIcon"}},
                          {"picker", "equip-list:3:2", "EquipListScene", {"EquipList", "はずす"}},
                          {"refining", "equip-list:4", "EquipListScene", {"EquipList"}},
                          {"detail", "equip-detail:5", "EquipDetailScene", {"大地の戦槌", "攻撃力　+105"}},
                          {"detail-result", "equip-detail-result:3", "EquipDetailScene", {"鋼の剣"}},
                          {"cards", "card-list", "CardListScene", {"CardList", "炎のカード", "1,209"}},
                          {"card-picker", "card-list:1", "CardListScene", {"CardList"}},
                          {"card-sell", "card-list:2", "CardListScene", {"CardList"}},
                          {"card-detail", "card-detail:5854", "CardDetailScene", {"万能のカード"}},
                      });
    // A piece or card the player or the tables do not have, and modes the screens do not have.
    expectScreensRefused("equipment",
                         {"equip-detail:99", "equip-detail-result:9999", "card-detail:77", "equip-list:6", "card-list:3"});
}

}  // namespace

#endif
