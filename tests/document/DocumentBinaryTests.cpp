#include "../core/GameBinaryFixture.h"

#ifdef MIVY_GAME_BINARY

namespace {

// The records facility's screens opened by the game binary for the account "documents"; the last
// frame of each goes to <screenshots>/document/binary-<name>.png.
TEST_F(GameBinaryTest, TheRecordsScreensOpenThroughTheScreenOption) {
    expectScreensOpen("documents", std::string(MIVY_SCREENSHOT_DIR) + "/document",
                      {
                          {"hub", "document", "DocumentScene", {"LandDocumentSceneLayer", "キャラクター図鑑"}},
                          {"chara-book", "document-list:5", "DocumentItemListScene", {"DocumentCharaList", "キャラクター数"}},
                          {"equipment-book", "document-list:6", "DocumentItemListScene", {"ItemList", "装備数"}},
                          {"item-book", "document-list:8", "DocumentItemListScene", {"ItemList", "アイテム数"}},
                          {"card-book", "document-card", "DocumentCardListScene", {"DocumentCardList", "力のカード", "攻撃系"}},
                      });
    expectScreensRefused("documents", {"document-list", "document-list:x"});
}

}  // namespace

#endif
