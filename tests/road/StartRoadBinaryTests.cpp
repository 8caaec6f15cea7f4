#include <filesystem>

#include "../core/GameBinaryFixture.h"

#ifdef MIVY_GAME_BINARY

namespace {

std::string shotPath(const std::string& name) {
    const std::string path = std::string(MIVY_SCREENSHOT_DIR) + "/startup/" + name + ".png";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    return path;
}

// --screen title opens the title itself, without the start road's registration before it: a new
// device sees the terms' game start and the takeover, and nothing is registered yet.
TEST_F(GameBinaryTest, TheScreenOptionOpensTheTitleForANewDevice) {
    const std::string tree = run("--account new --screen title --dt 0.0333333 --frames 90 --tree --screenshot " +
                                 shotPath("binary-title-new"));
    EXPECT_EQ(exitCode, 0) << errors;
    EXPECT_NE(tree.find("TitleScene"), std::string::npos) << tree.substr(0, 2000);
    EXPECT_NE(tree.find("FlashTitleMenu"), std::string::npos);
    EXPECT_NE(tree.find("Version "), std::string::npos);
    EXPECT_TRUE(server.received("/user/regist_conf.php").empty());
    EXPECT_FALSE(server.received("/mainte/get_mainte_last_date.php").empty());
}

// The seeded returning account walks from the title to the hub: the first touch ends the intro,
// the second starts the registration, the tables with the update check and the manifest.
TEST_F(GameBinaryTest, TheReturningAccountWalksFromTheTitleToTheHub) {
    const std::string tree = run("--screen title --dt 0.0333333 --tap 284,200@100 --tap 284,200@130 --frames 600 --tree "
                                 "--screenshot " + shotPath("binary-road-returning"));
    EXPECT_EQ(exitCode, 0) << errors;
    EXPECT_NE(tree.find("HomeScene"), std::string::npos) << tree.substr(0, 3000);
    const std::vector<std::string> order = apiOrder();
    auto at = [&order](const std::string& path) {
        for (size_t i = 0; i < order.size(); ++i) {
            if (order[i] == path) return static_cast<int>(i);
        }
        return -1;
    };
    ASSERT_GE(at("/user/regist_conf.php"), 0);
    EXPECT_GT(at("/user/update_check.php"), at("/ini/get_ini_data_v2.php"));
    EXPECT_LT(at("/user/update_check.php"), at("/user/get_user_data_v2.php"));
    EXPECT_GE(at("/resources/get_manifest.php"), 0);
}

}  // namespace

#endif
