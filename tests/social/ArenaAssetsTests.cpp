#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "social/ArenaEntranceSceneLayer.h"
#include "social/ArenaRankingSceneLayer.h"
#include "social/ClassIcon.h"
#include "social/TableArenaRanking.h"
#include "ui/CSLoaderEx.h"
#include "ui/UiFixture.h"

namespace {

// Every layout the arena screens name carries the nodes they bind, of the kind they bind, and
// every class has its emblem's pictures.
class ArenaAssetsTest : public uitest::UiFixture {};

TEST_F(ArenaAssetsTest, EveryLayoutHasTheNodesTheScreensBind) {
    const struct {
        const char* file;
        std::vector<std::string> nodes;
        std::vector<std::string> buttons;
        std::vector<std::string> texts;
    } layouts[] = {
        {ArenaEntranceSceneLayer::kLayoutFile,
         {ArenaEntranceSceneLayer::kClassIconNode, ArenaEntranceSceneLayer::kCharacterNode,
          ArenaEntranceSceneLayer::kRankingMark, "left_frame.match_font03_2"},
         {"world_button", "friend_button", "ranking_button", "detail_button", "home_button", "right_button",
          "left_button"},
         {"left_frame.soul.num", "left_frame.ranking.num", "left_frame.ranking.unit", "left_frame.total_win.num",
          "left_frame.result.num"}},
        {ArenaRankingSceneLayer::kLayoutFile, {"table_bg"}, {"return_button", "add_button"},
         {"add_button.text", "background.header.title"}},
        {TableArenaRanking::kCellFile,
         {"background.rank_icon_node", "background.chara_icon_node", "background.line1", "background.line2",
          "background.line3", "background.line4"},
         {},
         {"background.rank", "background.name.text", "background.point.num"}},
        {"csb/arena/PopUpArenaPenalty.csb", {"background"}, {"result_button"}, {}},
        {"csb/arena/PopUpArenaPromotionBattleMatching.csb",
         {"background.icon1.win", "background.icon1.lose", "background.icon5.win", "background.icon5.lose"},
         {},
         {"background.message"}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.file);
        engine::Handle<CSLoaderEx> loaded(CSLoaderEx::createNode(layout.file));
        ASSERT_NE(loaded.get(), nullptr);
        for (const std::string& path : layout.nodes) EXPECT_NE(loaded->searchChild(path), nullptr) << path;
        for (const std::string& path : layout.buttons) {
            EXPECT_NE(loaded->searchChild<engine::ui::Button>(path), nullptr) << path;
        }
        for (const std::string& path : layout.texts) EXPECT_NE(loaded->searchChild<engine::ui::Text>(path), nullptr) << path;
    }
}

TEST_F(ArenaAssetsTest, EveryClassHasItsEmblemPictures) {
    const std::filesystem::path assets = std::filesystem::path(MIVY_SOURCE_DIR) / "assets";
    for (int c = ClassIcon::kClassMin; c <= ClassIcon::kClassMax; ++c) {
        SCOPED_TRACE(c);
        for (const std::string& image : {ClassIcon::frameImage(c), ClassIcon::gradeImage(c), ClassIcon::plateImage(c)}) {
            if (!image.empty()) EXPECT_TRUE(std::filesystem::exists(assets / image)) << image;
        }
    }
}

}  // namespace
