/*
 * Opens the arena screen and reads its log table cell by cell, comparing dates, names, rankings,
 * emblems and faces with fixed sample values. The three rows differ only in their running number
 * among the values checked. The back key then has to lead to the map.
 */
#include <ctime>

#include "LandTestSupport.h"
#include "land/LandArenaLogTable.h"
#include "land/LandArenaScene.h"
#include "land/LandMainScene.h"
#include "lib/DateTime.h"
#include "social/ClassIcon.h"

namespace {

using landtest::LandScreenTest;

class LandArenaTest : public LandScreenTest {};

TEST_F(LandArenaTest, TheLogShowsItsThreeSampleRowsDatedToday) {
    LandArenaScene* screen = open<LandArenaScene>("land-arena");
    ASSERT_NE(screen, nullptr);
    shootLand("arena");
    LandArenaLogTable* table = screen->getTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->numberOfCellsInTableView(table), 3u);
    EXPECT_FALSE(visible(screen->getLayout(), "list_frame.node.no_data"));
    const std::string today = qfn::DateTime::format("Y年n月j日", std::time(nullptr));
    support::ScreenSteps steps(frames, touches);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CSLoaderEx* cell = steps.row(table, i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(text(cell, "frame.date"), today);
        // Rows count from 0 but their numbers from 1, so row 0 shows "1" and row 2 shows "3".
        EXPECT_EQ(text(cell, "frame.num"), std::to_string(i + 1));
        EXPECT_EQ(text(cell, "frame.name01.text"), "仮データなのです");
        EXPECT_EQ(text(cell, "frame.name02.text"), "中身ないです");
        EXPECT_EQ(text(cell, "frame.ranking01.num"), "1");
        EXPECT_EQ(text(cell, "frame.ranking02.num"), "2");
        // Gives 0 when the holder is missing, empty or holds something other than a ClassIcon, so
        // the expected ids 1 and 2 cannot match by accident.
        const auto emblem = [&](const char* path) {
            engine::Node* holder = cell->searchChild(path);
            auto* icon = holder && !holder->children().empty() ? dynamic_cast<ClassIcon*>(holder->children().front()) : nullptr;
            return icon ? icon->classId() : 0;
        };
        EXPECT_EQ(emblem("frame.rank_node01"), 1);
        EXPECT_EQ(emblem("frame.rank_node02"), 2);
        engine::Node* mirrored = cell->searchChild("frame.icon02");
        // Without this check, front() on an empty list would be undefined behaviour.
        ASSERT_FALSE(mirrored->children().empty());
        EXPECT_LT(mirrored->children().front()->scaleX(), 0) << "the second face looks the other way";
    }
    touches.back();
    EXPECT_NE(arrive<LandMainScene>(), nullptr);
}

}  // namespace
