/*
 * Starts the built game with a screen option for a fixture account and checks that the named
 * screen opens, or that a malformed option is refused. The tests exist just when MIVY_GAME_BINARY
 * is defined; without it this source adds none. Each test covers one account with a table of
 * screens that must open and a list of options that must not.
 */
#include "../core/GameBinaryFixture.h"

#ifdef MIVY_GAME_BINARY

namespace {

// The warehouse's screens opened by the game binary for the account "warehouse"; the last frame
// of each goes to <screenshots>/room/binary-<name>.png.
TEST_F(GameBinaryTest, TheWarehouseScreensOpenThroughTheScreenOption) {
    // A row gives the picture's name, the option, the scene class expected and what must be found
    // on that screen, such as a table's class or a shown text. The figures belong to the account:
    // 6,735 is the same total the material list test reads.
    expectScreensOpen("warehouse", std::string(MIVY_SCREENSHOT_DIR) + "/room",
                      {
                          {"warehouse", "warehouse", "WarehouseScene", {"WarehouseSceneTable", "498", "重要アイテム"}},
                          {"materials", "material-list", "MaterialListScene", {"MaterialList", "6,735", "素材数"}},
                          {"picker", "material-picker:5902,5909,5999", "MaterialListScene", {"MaterialList"}},
                          {"picker-one", "material-picker:5902", "MaterialListScene", {"MaterialList"}},
                          {"sell", "material-sell", "MaterialSellListScene", {"MaterialList"}},
                          {"items", "item-list", "UseItemListScene", {"UseItemList", "4,499", "アイテム数"}},
                          {"item-detail", "item-detail:5901", "ItemDetailScene", {"スタミナドリンク"}},
                          {"material-detail", "material-detail:5904", "MaterialDetailScene", {"古代の歯車"}},
                      });
    // A picker needs a list of numeric ids and a detail needs one id, so both a missing argument
    // and one with letters in it are refused.
    expectScreensRefused("warehouse", {"material-picker:59x", "material-picker", "item-detail:x", "material-detail"});
}

// The avatar screens for the account "avatars": the box, a sewn hat's detail, a master avatar's
// detail, the hat slot's wear picker, the sale and the sewing picker.
TEST_F(GameBinaryTest, TheAvatarScreensOpenThroughTheScreenOption) {
    // avatar-detail takes two forms: `:11` names an avatar of the box, while `::6307` leaves that
    // field empty and names a master avatar in the next one.
    expectScreensOpen("avatars", std::string(MIVY_SCREENSHOT_DIR) + "/room",
                      {
                          {"avatar-list", "avatar-list", "AvatarListScene", {"AvatarList", "18", "500"}},
                          {"avatar-detail", "avatar-detail:11", "AvatarDetailScene", {"紅の帽子", "20"}},
                          {"avatar-master", "avatar-detail::6307", "AvatarDetailScene", {"賢者の帽子", "30"}},
                          {"avatar-wear", "avatar-wear:1", "AvatarListEquipmentScene", {"AvatarList", "5"}},
                          {"avatar-sell", "avatar-sell", "AvatarSellScene", {"AvatarList", "18"}},
                          {"sewing", "sewing", "SewingAvatarListScene", {"AvatarList"}},
                      });
    // Slot 1 opens the wear picker but 4 is refused, and the list, which opens without an
    // argument, refuses one it cannot use.
    expectScreensRefused("avatars", {"avatar-detail:999", "avatar-detail", "avatar-wear:4", "avatar-wear", "avatar-list:x"});
}

// The main character's screens for the account "main-character".
TEST_F(GameBinaryTest, TheMainCharacterScreensOpenThroughTheScreenOption) {
    expectScreensOpen("main-character", std::string(MIVY_SCREENSHOT_DIR) + "/room",
                      {
                          {"main-status", "main-status", "MainCharacterStatusScene", {"ステータスポイント", "14"}},
                          {"main-equipment", "main-equipment", "MainCharacterEquipmentScene", {"羽根の帽子"}},
                          {"esoteric", "esoteric", "EsotericScene", {"蒼き雷"}},
                          {"esoteric-list", "esoteric-list", "EsotericListScene", {"EsotericList", "癒しの風"}},
                          {"esoteric-detail", "esoteric-detail:6404", "EsotericDetailScene", {"影縫い", "縫"}},
                          {"chaos-words", "chaos-words", "ChaosWordListScene", {"ChaosWordList", "蒼"}},
                      });
    // Of these screens just the esoteric detail is opened with an argument, so it is the one tried
    // without an id and with a text that is no number.
    expectScreensRefused("main-character", {"esoteric-detail", "esoteric-detail:x"});
}

}  // namespace

#endif
