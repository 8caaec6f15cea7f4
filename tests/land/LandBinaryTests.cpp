/*
 * Runs the built game with a screen option per case and checks which scene opens and which names
 * or texts it holds. It compiles to nothing unless MIVY_GAME_BINARY is defined.
 */
#include "../core/GameBinaryFixture.h"

#ifdef MIVY_GAME_BINARY

namespace {

// The land's screens opened by the game binary for the town's accounts; the last frame of each
// goes to <screenshots>/land/binary-<name>.png.
TEST_F(GameBinaryTest, TheLandScreensOpenThroughTheScreenOption) {
    const std::string shots = std::string(MIVY_SCREENSHOT_DIR) + "/land";
    expectScreensOpen("land", shots,
                      {
                          {"map", "land", "LandMainScene", {"icon_castle", "icon_refining"}},
                          {"castle", "land-castle", "LandCastleScene", {"LandLevelNumber"}},
                          {"arena", "land-arena", "LandArenaScene", {"仮データなのです", "中身ないです"}},
                          {"info", "land-info", "InformationScene", {"LandInformationSceneLayer"}},
                          {"ranking", "land-ranking:0", "CharacterRankingScene", {"RankingTable", "1,200"}},
                          {"parties", "land-party", "DailyPartyScene", {"PartyTable"}},
                          {"minigame", "land-minigame", "LandMiniGameScene", {"ミヴィバード"}},
                          {"construction", "land:1", "LandMainScene", {"icon_castle"}},
                      });
    // The castle is opened again on another account because this one has a facility at its last
    // level, which brings up "MAX".
    expectScreensOpen("land-even", shots, {{"castle-levels", "land-castle", "LandCastleScene", {"MAX"}}});
    // Arguments outside the accepted ones must be turned down: facility 10, a facility that is no
    // number, and ranking type 2.
    expectScreensRefused("land", {"land:10", "land:x", "land-ranking:2"});
}

}  // namespace

#endif
