/*
 * Opens the area record screen and checks which stage clears it lists and how a cell draws one:
 * name, level, date, time, party and main character. The table answers for both, with getRecords
 * giving the filtered records and steps.row the cell for an index. The date and time formats are
 * also checked directly through the table's static functions, without opening the screen.
 */
#include <string>
#include <vector>

#include "RecordsTestSupport.h"
#include "data/user/UserStage.h"
#include "document/AreaRecordScene.h"
#include "document/AreaRecordTable.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "lib/DateTime.h"
#include "ui/CharaIconSprite.h"

namespace {

using recordstest::RecordsScreenTest;

class AreaRecordTest : public RecordsScreenTest {
protected:
    // Keeps the order of the list, so one comparison checks both the filter and the sequence.
    static std::vector<int> stagesOf(AreaRecordTable* table) {
        std::vector<int> out;
        for (const UserStageValueEx& record : table->getRecords()) out.push_back(record.stage_id());
        return out;
    }
    // The texture a sprite of the cell draws, or "" when it shows the layout's own picture.
    static std::string pictureOf(CSLoaderEx* cell, const std::string& path) {
        // A missing cell or sprite gives "" as well, so callers make sure of the cell before they
        // compare pictures.
        auto* sprite = cell ? cell->searchChild<engine::Sprite>(path) : nullptr;
        return sprite && sprite->texture() ? sprite->texture()->path() : "";
    }
};

TEST_F(AreaRecordTest, OnlyTheFirstClearsOfStoryStagesAtDifficultyOneAreListed) {
    AreaRecordScene* screen = open<AreaRecordScene>("area-record");
    ASSERT_NE(screen, nullptr);
    AreaRecordTable* table = screen->getTable();
    // Stage 2 has only a difficulty-2 record; 7 is a character quest's stage and 8 an event's.
    EXPECT_EQ(stagesOf(table), (std::vector<int>{1, 3}));
    ASSERT_EQ(table->numberOfCellsInTableView(table), 2u);
    // Asked before steps.row scrolls anything, so it tells how the list stands on opening.
    EXPECT_NE(table->cellAtIndex(0), nullptr) << "the first record shows at the top as the screen opens";
    shoot("area_record");

    CSLoaderEx* first = steps.row(table, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text(first, "frame.name"), "草原の入口ステージクリア");
    EXPECT_EQ(text(first, "frame.level.num"), "12");
    EXPECT_EQ(text(first, "frame.date.date"), "2024/03/02");
    EXPECT_EQ(text(first, "frame.date.time"), "9：05") << "no leading zero, a full-width colon";
    // A party of three: three icons, the fourth and fifth places hidden.
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const std::string path = "frame.chara_icon0" + std::to_string(i);
        EXPECT_EQ(shown(first, path), i <= 3);
    }
    EXPECT_NE(pictureOf(first, "frame.chara_icon01"), pictureOf(first, "frame.chara_icon02"))
        << "each member's own picture";
    // The main character's face is composed for the cell, in place of the layout's empty slot.
    EXPECT_EQ(pictureOf(first, "frame.main_icon").find("icon_slot"), std::string::npos);

    CSLoaderEx* second = steps.row(table, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(text(second, "frame.name"), "森の小道ステージクリア");
    // A level of four digits takes a comma, where the 12 of the first row has none.
    EXPECT_EQ(text(second, "frame.level.num"), "1,234");
    EXPECT_EQ(text(second, "frame.date.time"), "21：40");
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(shown(second, "frame.chara_icon0" + std::to_string(i))) << i;
    expectReturnsToDocument<AreaRecordScene>("area-record");
}

TEST_F(AreaRecordTest, TheClearTimeTakesTheHourWithoutALeadingZero) {
    const time_t nineOhFive = qfn::DateTime::toUnixTime("2024-03-02 09:05:00");
    // The edges of the format: midnight reads "0：00", so only the hour drops its leading zero, and
    // its 59 seconds are cut off, not rounded up to a minute. The date keeps its zeros, as in
    // 2025/01/09.
    const struct {
        time_t at;
        const char* date;
        const char* time;
    } cases[] = {{nineOhFive, "2024/03/02", "9：05"},
                 {qfn::DateTime::toUnixTime("2024-12-31 00:00:59"), "2024/12/31", "0：00"},
                 {qfn::DateTime::toUnixTime("2025-01-09 23:59:00"), "2025/01/09", "23：59"}};
    for (const auto& c : cases) {
        EXPECT_EQ(AreaRecordTable::dateText(c.at), c.date);
        EXPECT_EQ(AreaRecordTable::timeText(c.at), c.time);
    }
}

TEST_F(AreaRecordTest, APlayerWhoClearedNoStoryStageSeesAnEmptyList) {
    // The record is replaced before the screen opens, so the table is filled from the new, empty
    // one.
    UserStage::destroyInstance();
    UserStage::createInstance();
    // A response with an update time and no stage rows: the record counts as answered but holds
    // nothing.
    engine::ValueMap none{{"update_time", engine::Value(1)}};
    UserStage::_instance->initResponse(none);
    AreaRecordScene* screen = open<AreaRecordScene>("area-record");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->getTable()->getRecords().empty());
    EXPECT_EQ(screen->getTable()->numberOfCellsInTableView(screen->getTable()), 0u);
}

}  // namespace
