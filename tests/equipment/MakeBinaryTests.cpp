#include "../core/GameBinaryFixture.h"

#ifdef MIVY_GAME_BINARY

namespace {

// The blacksmith opened by the game binary for the smith accounts; the last frame of each goes to
// <screenshots>/equipment/binary-<name>.png.
TEST_F(GameBinaryTest, TheBlacksmithOpensThroughTheScreenOption) {
    const std::string shots = std::string(MIVY_SCREENSHOT_DIR) + "/equipment";
    expectScreensOpen("smith", shots,
                      {
                          {"make", "make", "MakeScene", {"BlackSmithCharaView", "製作する装備を選んでください"}},
                          {"make-list", "make-list", "MakeListScene", {"MakeList", "鍛鉄の剣", "炎の魔剣"}},
                      });
    expectScreensOpen("craft-running", shots,
                      {{"make-running", "make", "MakeScene", {"BlackSmithCharaView", "鍛鉄の剣", "時間短縮", "1月1日 0：00"}}});
    expectScreensRefused("smith", {"make:1"});
}

}  // namespace

#endif
