/*
 * Checks the debug user data: its starting values, how setDropData takes a list in, and that the
 * battle result scene reads and stores its drops in the shared instance once installDebugScreens
 * has run. The last test changes state shared by the process and undoes it at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/scene/BattleResultScene.h"
#include "debug/DebugScreens.h"
#include "debug/TestSceneUserData.h"

namespace {

TEST(TestSceneUserData, StartsFromItsFixedValues) {
    TestSceneUserData data;
    EXPECT_EQ(data.getAp(), 1);
    EXPECT_EQ(data.getResurrectionItemNum(), 0);
    EXPECT_EQ(data.getActpt(), 10);
    EXPECT_EQ(data.getActptMax(), 20);
    EXPECT_EQ(data.getPartyNum(), 0);
    EXPECT_TRUE(data._dropData.empty());
}

TEST(TestSceneUserData, SettingTheDropsReplacesThemWithCopies) {
    TestSceneUserData data;
    std::vector<DropData> drops = {DropData(1, 1, 4, 1), DropData(3, 1, 6, 2)};
    data.setDropData(drops);
    // Overwriting the caller's element after the call tells a copy from a reference: the stored
    // item id stays 4, not 9.
    drops[0] = DropData(9, 9, 9, 9);
    ASSERT_EQ(data._dropData.size(), 2u);
    EXPECT_EQ(data._dropData[0]->getItemId(), 4) << "the caller keeps its own list";
    data.setDropData({DropData(2, 1, 5, 1)});
    ASSERT_EQ(data._dropData.size(), 1u) << "replaced, never appended";
    EXPECT_EQ(data._dropData[0]->getChestType(), 2);
    data.setDropData({});
    EXPECT_TRUE(data._dropData.empty());
}

TEST(TestSceneUserData, TheBattleResultReadsAndStoresItsDropsHere) {
    installDebugScreens();
    BattleResultScene::DropProvider* provider = BattleResultScene::getDropProvider();
    ASSERT_NE(provider, nullptr);
    provider->setDropData({DropData(1, 1, 2, 1)});
    ASSERT_EQ(TestSceneUserData::getOrCreate()->_dropData.size(), 1u);
    EXPECT_EQ(provider->getDropData()[0].getItemId(), 2);
    // The provider and the shared instance outlive the test, so both are dropped; otherwise the
    // drop stored above could show up in a later one.
    BattleResultScene::setDropProvider(nullptr);
    TestSceneUserData::destroyInstance();
}

}  // namespace
