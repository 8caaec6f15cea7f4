#include <filesystem>

#include "../core/GameBinaryFixture.h"

#ifdef MIVY_GAME_BINARY

namespace {

// The equipment and card screens opened by the game binary for the account "equipment"; the last
// frame of each goes to <screenshots>/equipment/binary-<name>.png.
TEST_F(GameBinaryTest, TheEquipmentScreensOpenThroughTheScreenOption) {
    const struct {
        const char* name;
        const char* screen;
        const char* screenClass;
        std::vector<std::string> shows;
    } cases[] = {
        {"box", "equip-list", "EquipListScene", {"EquipList", "EquipIcon"}},
        {"picker", "equip-list:3:2", "EquipListScene", {"EquipList", "はずす"}},
        {"refining", "equip-list:4", "EquipListScene", {"EquipList"}},
        {"detail", "equip-detail:5", "EquipDetailScene", {"大地の戦槌", "攻撃力　+105"}},
        {"detail-result", "equip-detail-result:3", "EquipDetailScene", {"鋼の剣"}},
        {"cards", "card-list", "CardListScene", {"CardList", "炎のカード", "1,209"}},
        {"card-picker", "card-list:1", "CardListScene", {"CardList"}},
        {"card-sell", "card-list:2", "CardListScene", {"CardList"}},
        {"card-detail", "card-detail:5854", "CardDetailScene", {"万能のカード"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        ASSERT_TRUE(server.reset());
        const std::string shot = std::string(MIVY_SCREENSHOT_DIR) + "/equipment/binary-" + c.name + ".png";
        std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
        const std::string tree =
            run(std::string("--account equipment --screen ") + c.screen + " --frames 120 --tree --screenshot " + shot);
        EXPECT_EQ(exitCode, 0) << errors;
        EXPECT_NE(tree.find(c.screenClass), std::string::npos) << tree.substr(0, 2000);
        for (const std::string& text : c.shows) EXPECT_NE(tree.find(text), std::string::npos) << text;
        EXPECT_TRUE(std::filesystem::exists(shot));
        EXPECT_EQ(errors.find("[warning] http:"), std::string::npos) << errors;
    }
    // A piece or card the player or the tables do not have, and modes the screens do not have.
    for (const char* screen : {"equip-detail:99", "equip-detail-result:9999", "card-detail:77", "equip-list:6",
                               "card-list:3"}) {
        run(std::string("--account equipment --screen ") + screen + " --frames 150");
        EXPECT_EQ(exitCode, 2) << screen;
    }
}

}  // namespace

#endif
