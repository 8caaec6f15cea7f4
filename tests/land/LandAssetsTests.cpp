/*
 * Loads the map's movies straight from their files, with no screen opened, and checks what the map
 * depends on: enough frames in the facility icons and the right events in the animations. A movie
 * changed without its code, or the reverse, shows up here first as a named file.
 */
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

TEST_F(LandAssetsTest, TheMoviesRaiseTheEventsTheMapBinds) {
    for (const char* name : kFacilities) {
        SCOPED_TRACE(name);
        const std::string icon = std::string("icon_") + name;
        // The name is used for both folder and file: "castle" gives kIconFolder followed by
        // "icon_castle/icon_castle.lwf".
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
        // The sets must be equal, so an extra event fails just as a lost one does. The devil movie
        // has to raise none, which its empty set states.
        EXPECT_EQ(support::MovieAssets::events(movie.root()), m.events);
    }
}

}  // namespace
