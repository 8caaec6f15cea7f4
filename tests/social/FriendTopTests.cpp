/*
 * Opens the friend top screen against a chosen friend table and checks its pending button, then
 * walks from it to the list, the search and home. The screen takes its state from the UserFriend
 * singleton, so a test changes what is shown by replacing that table before the screen opens or is
 * returned to.
 */
#include "FriendScreenTestSupport.h"
#include "social/FriendFindScene.h"
#include "social/FriendListScene.h"
#include "social/FriendScene.h"

namespace {

using socialtest::FriendScreenTest;

class FriendTopTest : public FriendScreenTest {};

// Rows with accept flag 0 are pending, and either kind enables the button, but only those with
// apply_kind 1 count for the badge: the last case has five pending rows and shows 3.
TEST_F(FriendTopTest, ThePendingButtonAndItsBadgeFollowTheKindsOfPendingRows) {
    const struct {
        const char* rows;
        bool enabled;
        const char* badge;  // null: hidden
    } cases[] = {
        {R"({"1": {"friend_own_id": 2001, "accept_flg": 1}})", false, nullptr},
        {R"({"1": {"friend_own_id": 2008, "accept_flg": 0, "apply_kind": 0},
             "2": {"friend_own_id": 2009, "accept_flg": 0, "apply_kind": 0}})", true, nullptr},
        {R"({"1": {"friend_own_id": 2005, "accept_flg": 0, "apply_kind": 1},
             "2": {"friend_own_id": 2006, "accept_flg": 0, "apply_kind": 1},
             "3": {"friend_own_id": 2007, "accept_flg": 0, "apply_kind": 1},
             "4": {"friend_own_id": 2008, "accept_flg": 0, "apply_kind": 0},
             "5": {"friend_own_id": 2009, "accept_flg": 0, "apply_kind": 0}})", true, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        // Must come before open, so that the new screen is drawn from this case's rows.
        loadJson<UserFriend>(c.rows);
        FriendScene* top = open<FriendScene>("friend");
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(enabled(top->layout(), "PendingBtn"), c.enabled);
        EXPECT_EQ(shown(top->layout(), "PendingBtn.Badge"), c.badge != nullptr);
        EXPECT_EQ(shown(top->layout(), "PendingBtn.Num"), c.badge != nullptr);
        // A null badge means there is no number to compare, and a null pointer must not be
        // compared with a string.
        if (c.badge) {
            EXPECT_EQ(number(top->layout(), "PendingBtn.Num"), c.badge);
        }
    }
}

TEST_F(FriendTopTest, TheButtonsLeadToTheListAndTheSearchAndBackHome) {
    FriendScene* top = open<FriendScene>("friend");
    ASSERT_NE(top, nullptr);
    shoot("top");
    EXPECT_EQ(number(top->layout(), "PendingBtn.Num"), "3") << "the fixture's three offers";

    tap(top->layout(), "ListBtn");
    ASSERT_TRUE(stepUntil([] { return running<FriendListScene>() && running<FriendListScene>()->layout(); }));
    settle();
    touches.back();
    // Compares with the first pointer: going back must resume the same scene object, not build a
    // new one, which is why top stays usable below.
    ASSERT_TRUE(stepUntil([top] { return running<FriendScene>() == top; }));
    settle();

    tap(top->layout(), "FindBtn");
    ASSERT_TRUE(stepUntil([] { return running<FriendFindScene>() && running<FriendFindScene>()->layout(); }));
    settle();
    // Meanwhile the offers went; coming back redraws the button from the table as it now stands.
    loadJson<UserFriend>(R"({"1": {"friend_own_id": 2001, "accept_flg": 1}})");
    tap(running<FriendFindScene>()->layout(), "ReturnBtn");
    ASSERT_TRUE(stepUntil([top] { return running<FriendScene>() == top; }));
    settle();
    EXPECT_FALSE(enabled(top->layout(), "PendingBtn"));
    EXPECT_FALSE(shown(top->layout(), "PendingBtn.Badge"));

    tap(top->layout(), "ReturnBtn");
    settle();
    // Asserted, not just expected, because the next line indexes the first recorded call.
    ASSERT_EQ(makers.count("home"), 1);
    EXPECT_EQ(makers.calls[0].args.at("view").asInt(), FriendScene::kHomeViewMain);
}

}  // namespace
