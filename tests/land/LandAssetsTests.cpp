#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "land/CharacterRankingScene.h"
#include "land/InformationScene.h"
#include "land/LandArenaLogTable.h"
#include "land/LandArenaScene.h"
#include "land/LandCastleScene.h"
#include "land/LandLvupCheckPopup.h"
#include "land/LandLvupPopup.h"
#include "land/LandMainScene.h"
#include "land/LandMiniGameScene.h"
#include "land/LandOpenPopup.h"
#include "land/LandRefiningPopup.h"
#include "land/LandShorteningPopup.h"
#include "land/PartyTable.h"
#include "land/RankingTable.h"
#include "support/MovieAssets.h"
#include "ui/CSLoaderEx.h"
#include "ui/UiFixture.h"

namespace {

// Every layout and movie the land's screens name carries the nodes, frames and events they bind.
class LandAssetsTest : public uitest::UiFixture {};

const char* kFacilities[] = {"castle", "information", "document", "recollection", "warehouse",
                             "arena", "minigame", "refining", "shortening"};

TEST_F(LandAssetsTest, EveryLayoutHasTheNodesTheScreensBind) {
    std::vector<std::string> places;
    for (const char* name : kFacilities) places.push_back(std::string("scroll_view.map.node_") + name + ".touch_panel");
    const std::vector<std::string> levels = {".lv", ".lv_num", ".lv_max", ".lv_num_max"};
    std::vector<std::string> castle = {"npc_node"};
    for (const char* b : {"frame.castle_button", "frame.refining_button", "frame.shortening_button"}) {
        for (const std::string& child : levels) castle.push_back(b + child);
    }
    const struct {
        const char* file;
        std::vector<std::string> nodes;
        std::vector<std::string> buttons;
        std::vector<std::string> texts;
    } layouts[] = {
        {LandMainScene::kLayoutFile, places, {"return_button"}, {}},
        {LandRefiningPopup::kLayoutFile, {"popup_frame"}, {"close_button"}, {"popup_frame.effect.num"}},
        {LandShorteningPopup::kLayoutFile, {"popup_frame"}, {"close_button"}, {"popup_frame.effect.num"}},
        {LandCastleScene::kLayoutFile, castle,
         {"return_button", "frame.castle_button", "frame.refining_button", "frame.shortening_button"}, {}},
        {LandLvupCheckPopup::kLayoutFile, {"popup_frame"}, {"decision_button", "close_button"},
         {"popup_frame.name", "popup_frame.build_text", "popup_frame.money_shortage_text", "popup_frame.consum.num",
          "popup_frame.money.num"}},
        {LandLvupPopup::kLayoutFile, {"popup_frame"}, {"close_button"},
         {"popup_frame.name", "popup_frame.lv_num", "popup_frame.visual.comment", "popup_frame.effect.comment"}},
        {LandOpenPopup::kLayoutFile, {"popup_frame"}, {"close_button"}, {"popup_frame.name", "popup_frame.effect.comment"}},
        {LandArenaScene::kLayoutFile, {"list_frame.node"}, {"return_button"}, {"list_frame.node.no_data"}},
        {LandArenaLogTable::kCellFile, {"frame.icon01", "frame.icon02", "frame.rank_node01", "frame.rank_node02"}, {},
         {"frame.date", "frame.num", "frame.ranking01.num", "frame.ranking02.num", "frame.name01.text",
          "frame.name02.text"}},
        {InformationScene::kLayoutFile, {"npc_node"},
         {"return_button", "frame.chara_button", "frame.match_button", "frame.party_button"}, {}},
        {CharacterRankingScene::kLayoutFile, {"frame.node", "frame.none_node"}, {"return_button"}, {}},
        {RankingTable::kCharacterCellFile,
         {"frame.chara_icon", "frame.rank_icon1", "frame.rank_icon2", "frame.rank_icon3", "frame.rank_icon4"}, {},
         {"frame.rank_num", "frame.name.text", "frame.point.num"}},
        {RankingTable::kMatchCellFile,
         {"frame.chara_icon", "frame.rank_icon1", "frame.rank_icon2", "frame.rank_icon3", "frame.rank_icon4"}, {},
         {"frame.rank_num", "frame.name.text", "frame.point.num"}},
        {PartyTable::kCellFile,
         {"party.main_icon", "party.chara_icon01", "party.chara_icon02", "party.chara_icon03", "party.chara_icon04",
          "party.chara_icon05"},
         {},
         {"theme_skill01.name", "theme_skill01.comment", "theme_skill02.name", "theme_skill02.comment",
          "theme_skill03.name", "theme_skill03.comment"}},
        {LandMiniGameScene::kLayoutFile, {"mini_game01"}, {"return_button"}, {"mini_game01.hi_score.num"}},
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
    engine::Handle<CSLoaderEx> map(CSLoaderEx::createNode(LandMainScene::kLayoutFile));
    EXPECT_NE(map->searchChild<engine::ui::ScrollView>("scroll_view"), nullptr);
}

TEST_F(LandAssetsTest, TheMoviesRaiseTheEventsTheMapBinds) {
    for (const char* name : kFacilities) {
        SCOPED_TRACE(name);
        const std::string icon = std::string("icon_") + name;
        support::MovieAssets movie(std::string(LandMainScene::kIconFolder) + icon + "/" + icon + ".lwf");
        ASSERT_TRUE(movie.loaded()) << movie.error();
        EXPECT_GE(movie.root().frames, 6) << "a look for every icon frame of the level tables";
    }
    const struct {
        const char* file;
        std::set<std::string> events;
    } movies[] = {
        {LandMainScene::kOpenMovie, {"icon_show", "start_end"}},
        {LandMainScene::kConstructionMovie, {"icon_hide", "icon_show", "devil_in", "start_end"}},
        {LandMainScene::kDevilMovie, {}},
    };
    for (const auto& m : movies) {
        SCOPED_TRACE(m.file);
        support::MovieAssets movie(m.file);
        ASSERT_TRUE(movie.loaded()) << movie.error();
        EXPECT_EQ(support::MovieAssets::events(movie.root()), m.events);
    }
}

}  // namespace
