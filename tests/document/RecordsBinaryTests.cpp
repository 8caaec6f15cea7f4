#include "../core/GameBinaryFixture.h"

#ifdef MIVY_GAME_BINARY

namespace {

// The degree and record screens opened by the game binary for the account "records"; the last
// frame of each goes to <screenshots>/document/binary-<name>.png.
TEST_F(GameBinaryTest, TheDegreeAndRecordScreensOpenThroughTheScreenOption) {
    expectScreensOpen("records", std::string(MIVY_SCREENSHOT_DIR) + "/document",
                      {
                          {"degree", "degree", "DegreeScene", {"LandDegreeSceneLayer"}},
                          {"degree-list", "degree-list:1", "DegreeListScene", {"DegreeTable", "見習い冒険者", "? ? ?"}},
                          {"degree-list-event", "degree-list:3", "DegreeListScene", {"DegreeTable"}},
                          {"record", "record", "RecordScene", {"RecordTable", "1,234,567", "アルカ大陸達成率"}},
                          {"area-record", "area-record", "AreaRecordScene", {"AreaRecordTable", "9：05"}},
                          {"theme-skill", "theme-skill", "ThemeSkillListScene", {"ThemeSkillTable", "剣士の誓い"}},
                      });
    expectScreensRefused("records", {"degree-list", "degree-list:x", "degree-list:0", "degree-list:4"});
}

}  // namespace

#endif
