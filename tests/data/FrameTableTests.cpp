/*
 * Checks two small tables: the count of pending friend applications by kind, and the land level of
 * the lock settings. Both tests load a table from JSON and then watch what further calls add to or
 * leave in place.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/ini/LockSettingIni.h"
#include "data/user/UserFriend.h"

namespace {

using FrameTableTest = datatest::TableTest;

TEST_F(FrameTableTest, PendingApplicationsAreCountedByKindOntoTheCounters) {
    // Rows 1, 2, 3, 4 and 8 are pending. Of these 1, 2 and 8 are of kind 1, with the text "1" in
    // row 8 read as a number, and row 3 is of kind 0. Row 4, of kind 2, goes to neither counter.
    // Rows 5 to 7 have a non-zero flag and are left out.
    UserFriend* friends = datatest::fill<UserFriend>(R"({
        "1": {"friend_own_id": 1, "accept_flg": 0, "apply_kind": 1},
        "2": {"friend_own_id": 2, "accept_flg": 0, "apply_kind": 1},
        "3": {"friend_own_id": 3, "accept_flg": 0, "apply_kind": 0},
        "4": {"friend_own_id": 4, "accept_flg": 0, "apply_kind": 2},
        "5": {"friend_own_id": 5, "accept_flg": 1, "apply_kind": 1},
        "6": {"friend_own_id": 6, "accept_flg": 2, "apply_kind": 1},
        "7": {"friend_own_id": 7, "accept_flg": 3, "apply_kind": 0},
        "8": {"friend_own_id": 8, "apply_kind": "1"},
        "update_time": 100})");
    int kindZero = 0;
    int kindOne = 0;
    friends->countApplyNumber(&kindZero, &kindOne);
    EXPECT_EQ(kindZero, 1);
    EXPECT_EQ(kindOne, 3) << "a missing \"accept_flg\" reads 0, pending";
    // Added to, not reset; a null counter is skipped.
    kindOne = 5;
    friends->countApplyNumber(nullptr, &kindOne);
    EXPECT_EQ(kindOne, 8);
    // Nothing is compared here; the call only has to return with both counters absent.
    friends->countApplyNumber(nullptr, nullptr);
}

TEST_F(FrameTableTest, TheLandLevelIsKeptWhenTheTableIsEmptied) {
    LockSettingIni* locks = LockSettingIni::getOrCreate();
    // This needs an instance that has loaded nothing yet.
    EXPECT_EQ(locks->getLand(), 0) << "before the first load";
    engine::ValueMap table = datatest::json(R"({"land": 10, "refining": 12, "update_time": 100})");
    locks->initResponse(table);
    EXPECT_EQ(locks->getLand(), 10);
    locks->delValue();
    EXPECT_EQ(locks->getLand(), 10);
    // Emptying the table does not reset the level, so the instance is destroyed to keep the 10
    // from reaching a later test.
    LockSettingIni::destroyInstance();
}

}  // namespace
