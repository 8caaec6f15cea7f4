/*
 * Compares the size stored in the row layouts with the constants the tables use to place them. A
 * layout edited without its constant, or the reverse, fails here without any screen being opened.
 */
#include <string>
#include <vector>

#include "RecordsTestSupport.h"
#include "document/AreaRecordScene.h"
#include "document/AreaRecordTable.h"
#include "document/DegreeConditionPopup.h"
#include "document/DegreeListScene.h"
#include "document/DegreeScene.h"
#include "document/DegreeSettingPopup.h"
#include "document/DegreeTable.h"
#include "document/RecordScene.h"
#include "document/RecordTable.h"
#include "document/ThemeSkillListScene.h"
#include "document/ThemeSkillTable.h"

namespace {

// Each row layout of the degree and record lists has the size its list lays it out at.
class RecordsLayoutTest : public uitest::UiFixture {};

TEST_F(RecordsLayoutTest, EachRowHasTheSizeItsListLaysItOutAt) {
    // The handle holds the node, which has no parent here, while its size is read.
    engine::Handle<CSLoaderEx> degreeRow(CSLoaderEx::createNode(DegreeTable::kCellFile));
    EXPECT_EQ(degreeRow->contentSize().width, DegreeTable::kCellSize.width);
    EXPECT_EQ(degreeRow->contentSize().height, DegreeTable::kCellSize.height);
    engine::Handle<CSLoaderEx> areaCell(CSLoaderEx::createNode(AreaRecordTable::kCellFile));
    EXPECT_EQ(areaCell->contentSize().width, AreaRecordTable::kCellSize.width);
    EXPECT_EQ(areaCell->contentSize().height, AreaRecordTable::kCellSize.height);
    // The record rows fit the list's width.
    for (const char* file : {RecordTable::kTitleFile, RecordTable::kItemFile}) {
        // Only the width is compared for these two files. The file name is added to the message
        // because both pass through the same check.
        engine::Handle<CSLoaderEx> row(CSLoaderEx::createNode(file));
        EXPECT_EQ(row->contentSize().width, RecordTable::kViewSize.width) << file;
    }
}

}  // namespace
