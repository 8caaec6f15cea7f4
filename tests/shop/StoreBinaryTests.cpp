#include <filesystem>

#include "../core/GameBinaryFixture.h"

#ifdef MIVY_GAME_BINARY

namespace {

// The stores opened by the game binary for the account "shops", as --screen opens them; the last
// frame of each goes to <screenshots>/shop/binary-<name>.png.
TEST_F(GameBinaryTest, TheStoresOpenThroughTheScreenOption) {
    const std::string shots = std::string(MIVY_SCREENSHOT_DIR) + "/shop";
    expectScreensOpen("shops", shots, {
        {"stone-shop", "stone-shop", "StonePurchaseScene", {"1,200", "はじめての方に"}},
        {"item-shop", "item-shop", "ProductsPurchaseScene", {"回復薬", "期間限定セール開催中！"}},
        {"ring-exchange", "ring-exchange", "RingExchangeScene", {"リング不足", "リング交換キャンペーン開催中"}},
    });
    EXPECT_EQ(server.received("/shop/ring/get_exchange_config.php").size(), 1u);
}

// The home's store view, and the expansion its button opens once the helper bonus is closed.
TEST_F(GameBinaryTest, TheBoxExpansionOpensFromTheStoreView) {
    ASSERT_TRUE(server.reset());
    const std::string shot = std::string(MIVY_SCREENSHOT_DIR) + "/shop/binary-expansion.png";
    std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
    const std::string tree = run("--account shops --screen home:4 --tap 284,56@150 --tap 486,144@190 --frames 260 --tree --screenshot " + shot);
    EXPECT_EQ(exitCode, 0) << errors;
    EXPECT_NE(tree.find("CharaLimitExpansionPopup"), std::string::npos) << tree.substr(0, 2000);
    EXPECT_NE(tree.find("195体"), std::string::npos);
    EXPECT_EQ(server.received("/ini/get_ini_data.php").size(), 1u);
}

}  // namespace

#endif
