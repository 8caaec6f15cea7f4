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

// Every layout the degree and record screens name exists and carries the nodes they bind, and
// each row layout has the size its list lays it out at.
class RecordsLayoutTest : public uitest::UiFixture {};

TEST_F(RecordsLayoutTest, EveryLayoutCarriesTheNodesItsScreenBinds) {
    std::vector<std::string> halves;
    for (const char* half : DegreeTable::kHalves) {
        for (const char* child : {"", ".name", ".not_open", ".frame1", ".frame2", ".frame3", ".selected"}) {
            halves.push_back(std::string(half) + child);
        }
    }
    std::vector<std::string> areaRow = {"frame.name", "frame.main_icon", "frame.level.num", "frame.date.date",
                                        "frame.date.time"};
    for (int i = 1; i <= 5; ++i) areaRow.push_back("frame.chara_icon0" + std::to_string(i));
    const struct {
        const char* file;
        std::vector<std::string> paths;
    } layouts[] = {
        {DegreeScene::kFile,
         {"return_button", "frame.chara_button.num", "frame.mission_button.num", "frame.event_button.num"}},
        {DegreeListScene::kFile, {"return_button", "frame.list_node"}},
        {DegreeTable::kCellFile, halves},
        {DegreeConditionPopup::kFile, {"popup_frame", "popup_frame.name", "popup_frame.condition", "close_button"}},
        {DegreeSettingPopup::kFile, {"popup_frame", "popup_frame.detail_text", "set_button", "close_button"}},
        {RecordScene::kFile, {"return_button", "frame.list_node"}},
        {RecordTable::kTitleFile, {"title"}},
        {RecordTable::kItemFile, {"frame.name", "frame.data"}},
        {AreaRecordScene::kFile, {"return_button", "frame.node"}},
        {AreaRecordTable::kCellFile, areaRow},
        {ThemeSkillListScene::kFile,
         {"return_button", "next_button", "back_button", "theme_list.list_node", "status.main_theme.text",
          "status.theme01.text", "status.theme02.text", "status.theme03.text", "status.theme04.text",
          "status.detail.text"}},
        {ThemeSkillTable::kCellFile, {"theme_name", "selected"}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.file);
        engine::Handle<CSLoaderEx> node(CSLoaderEx::createNode(layout.file));
        ASSERT_NE(node.get(), nullptr);
        for (const std::string& path : layout.paths) EXPECT_NE(node->searchChild(path), nullptr) << path;
    }
    engine::Handle<CSLoaderEx> degreeRow(CSLoaderEx::createNode(DegreeTable::kCellFile));
    EXPECT_EQ(degreeRow->contentSize().width, DegreeTable::kCellSize.width);
    EXPECT_EQ(degreeRow->contentSize().height, DegreeTable::kCellSize.height);
    engine::Handle<CSLoaderEx> areaCell(CSLoaderEx::createNode(AreaRecordTable::kCellFile));
    EXPECT_EQ(areaCell->contentSize().width, AreaRecordTable::kCellSize.width);
    EXPECT_EQ(areaCell->contentSize().height, AreaRecordTable::kCellSize.height);
    // The record rows fit the list's width.
    for (const char* file : {RecordTable::kTitleFile, RecordTable::kItemFile}) {
        engine::Handle<CSLoaderEx> row(CSLoaderEx::createNode(file));
        EXPECT_EQ(row->contentSize().width, RecordTable::kViewSize.width) << file;
    }
}

}  // namespace
