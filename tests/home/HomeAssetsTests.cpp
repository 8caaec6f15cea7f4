/*
 * Loads the layout files of the home hub and checks them against the node paths and tags listed in
 * one table. A second step looks up the floor node in the base layout and checks that two image
 * files exist. The fixture adds nothing to the UI one, and the nested traces name the file and the
 * path that failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FileSystem.h"
#include "home/HomeCampaignBalloon.h"
#include "home/HomeScene.h"
#include "home/HomeSceneCharacterView.h"
#include "home/HomeSceneEquipmentView.h"
#include "home/HomeSceneMainView.h"
#include "home/HomeSceneRoomView.h"
#include "home/HomeSceneStoreView.h"
#include "ui/CSLoaderEx.h"
#include "ui/UiFixture.h"

namespace {

class HomeAssetsTest : public uitest::UiFixture {};

// Every layout the hub loads, with the nodes its code binds and the tags its handlers route.
TEST_F(HomeAssetsTest, TheLayoutsCarryTheNodesAndTagsTheCodeBinds) {
    // The files come from the constants of the view classes, while the tags are literals, so a
    // renumbered button in a layout fails here. An empty node list only checks that the layout
    // loads.
    const struct {
        const char* file;
        std::vector<std::pair<std::string, int>> nodes;  // tag -1: any
    } layouts[] = {
        {HomeScene::kBaseLayoutFile, {}},
        {HomeSceneMainView::kLayoutFile,
         {{"btn_mission", 53}, {"btn_info", 54}, {"btn_present", 55}, {"btn_story", 52}, {"btn_event", 51},
          {"btn_info.count_frame.count", -1}, {"btn_present.count_frame.count", -1},
          {"node_banner.sprite_banner_frame", -1}}},
        {HomeSceneRoomView::kLayoutFile,
         {{"Button_1", 6}, {"Button_2", 48}, {"Button_3", 49}, {"Button_4", 46}, {"Button_5", 50}}},
        {HomeSceneCharacterView::kLayoutFile,
         {{"Button_1", 1384}, {"Button_3", 1386}, {"Button_9", 16012}, {"Button_9_0", 16013},
          {"Button_9_0_0", 16014}}},
        {HomeSceneEquipmentView::kLayoutFile,
         {{"Button_1", 1592}, {"Button_1_0", 1593}, {"Button_1_0_0", 1594}, {"Button_1_0_0_0", -1},
          {"Button_1_0_0_0_0", 1597}, {"Button_1_0_0_0_0_0", 1598}}},
        {HomeSceneStoreView::kLayoutFile,
         {{"purchase_stone_btn", 1371}, {"purchase_item_btn", 53}, {"recover_atcpt_btn", 52}, {"extension_btn", 55},
          {"exchange_ring_btn", 54}}},
        {HomeScene::kFriendBonusPopupFile,
         {{"Popup.Info.Num", -1}, {"Popup.Mon1.Text", -1}, {"Popup.Mon2.Text", -1}, {"Popup.Mon3.Text", -1},
          {"Popup.Reward.Text", -1}, {"CloseBtn", -1}}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.file);
        CSLoaderEx* loaded = CSLoaderEx::createNode(layout.file);
        ASSERT_NE(loaded, nullptr);
        for (const auto& [path, tag] : layout.nodes) {
            SCOPED_TRACE(path);
            engine::Node* node = loaded->searchChild(path);
            // A missing node ends the whole test, leaving later rows unchecked; a wrong tag is
            // recorded and the loop goes on.
            ASSERT_NE(node, nullptr);
            // For example, btn_mission must carry 53, while CloseBtn with -1 only has to exist.
            if (tag >= 0) EXPECT_EQ(node->tag(), tag);
        }
    }
    // The first table row has already asserted that this file loads.
    CSLoaderEx* base = CSLoaderEx::createNode(HomeScene::kBaseLayoutFile);
    ASSERT_NE(base->findChild(HomeScene::kFloorNodePath), nullptr);
    for (const char* image : {HomeCampaignBalloon::kImageFile, HomeSceneMainView::kMissionClearedIcon}) {
        EXPECT_TRUE(engine::FileSystem::shared().fileExists(image)) << image;
    }
}

}  // namespace
