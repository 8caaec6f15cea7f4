/*
 * Checks the friend table and the two indexes it derives from its rows, one of friends and one of
 * pending applications. Both are keyed by the friend's own id, and accept_flg decides which index
 * a row belongs to, if either. The table tests fill rows directly or hand a reply to the quest
 * entry's callback. The request tests send to the local server, step until the client is idle and
 * then compare both indexes with the rows the reply should have left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/user/UserFriend.h"
#include "data/user/UserQuestEntry.h"
#include "ui/RegistManager.h"

namespace {

using datatest::fill;
using datatest::json;

// Rows of every relation state: 2001 a friend, 2002 a favourite (3), 2003 neither (2), 2004 and
// 2005 applications of kinds 1 and 0, 2006 an application of a kind no counter takes.
constexpr const char* kRelations = R"({"update_time": 1,
    "1": {"friend_own_id": 2001, "accept_flg": 1},
    "2": {"friend_own_id": 2002, "accept_flg": 3},
    "3": {"friend_own_id": 2003, "accept_flg": 2},
    "4": {"friend_own_id": 2004, "accept_flg": 0, "apply_kind": 1},
    "5": {"friend_own_id": 2005, "accept_flg": 0, "apply_kind": 0},
    "6": {"friend_own_id": 2006, "accept_flg": 0, "apply_kind": 2}})";

// Returns the friend ids in the index's own order, which the expectations take to be ascending.
std::vector<int> keys(const UserFriend::Index& index) {
    std::vector<int> out;
    for (const auto& [id, row] : index) out.push_back(id);
    return out;
}

using FriendTableTest = datatest::TableTest;

// An accept_flg of 1 or 3 makes a friend, 0 a pending application, and 2 puts the row in neither
// index. Id 2009 has no row at all and reads as no friend.
TEST_F(FriendTableTest, RelationStates) {
    UserFriend* friends = fill<UserFriend>(kRelations);
    struct Case {
        int id;
        bool isFriend;
    };
    const Case cases[] = {{2001, true}, {2002, true}, {2003, false}, {2004, false}, {2009, false}};
    for (const Case& c : cases) EXPECT_EQ(friends->isFriend(c.id), c.isFriend) << c.id;
    EXPECT_EQ(keys(friends->getFriendIndex()), (std::vector<int>{2001, 2002}));
    // A flag of 0 is enough to be pending, whatever the apply_kind. Row 2006 is therefore listed
    // here though neither counter below includes it.
    EXPECT_EQ(keys(friends->getPendingIndex()), (std::vector<int>{2004, 2005, 2006}));

    // Starting at 5 tells adding from overwriting: one row of each kind takes both counters to 6,
    // where a reset would give 1.
    int kindZero = 5;
    int kindOne = 5;
    friends->countApplyNumber(&kindZero, &kindOne);
    EXPECT_EQ(kindZero, 6) << "added to, not reset";
    EXPECT_EQ(kindOne, 6);
    // A null pointer skips that counter alone; the other still goes from 6 to 7.
    friends->countApplyNumber(nullptr, &kindOne);
    EXPECT_EQ(kindOne, 7);
    friends->countApplyNumber(nullptr, nullptr);
}

TEST_F(FriendTableTest, TheIndexesFollowEveryChangeOfRows) {
    UserFriend* friends = fill<UserFriend>(kRelations);
    // The result reply's "friend" refreshes the table row by row.
    engine::ValueMap result = json(R"({"friend": {
        "1": {"friend_own_id": 2004, "accept_flg": 1},
        "2": {"friend_own_id": 2007, "accept_flg": 0, "apply_kind": 1}}})");
    // The callback is called directly, so no server is needed. The reply's rows replace the old
    // ones, and 2004 turns from an applicant into a friend.
    UserQuestEntry::getOrCreate()->callbackBattleResultRequest(result, nullptr);
    int kindZero = 0;
    int kindOne = 0;
    friends->countApplyNumber(&kindZero, &kindOne);
    EXPECT_EQ(kindZero, 0);
    EXPECT_EQ(kindOne, 1);
    EXPECT_EQ(keys(friends->getPendingIndex()), (std::vector<int>{2007}));
    EXPECT_EQ(keys(friends->getFriendIndex()), (std::vector<int>{2004}));
    // The index points at the table's own row object, so it has to be brought up to date whenever
    // rows are replaced or removed. The lookup also shows that rows are keyed by friend id, not by
    // the "2" the reply used.
    EXPECT_EQ(friends->getPendingIndex().at(2007), friends->getValueFromPrimaryKey(2007));

    // One row replaced, then removed.
    friends->setValue(2007, json(R"({"friend_own_id": 2007, "accept_flg": 3})"));
    // The new accept_flg of 3 moves 2007 out of the pending index and into the friend index.
    EXPECT_TRUE(keys(friends->getPendingIndex()).empty());
    EXPECT_EQ(keys(friends->getFriendIndex()), (std::vector<int>{2004, 2007}));
    friends->delValue(2004);
    EXPECT_EQ(keys(friends->getFriendIndex()), (std::vector<int>{2007}));
    // A reply whose "friend" is not a table empties it.
    engine::ValueMap empty = json(R"({"friend": 0})");
    UserQuestEntry::_instance->callbackBattleResultRequest(empty, nullptr);
    EXPECT_TRUE(friends->getFriendIndex().empty());
    EXPECT_EQ(friends->getValueMax(), 0);
}

// The five requests against the local server, each reloading the table from its reply.
class FriendRequestTest : public datatest::ServerTest {
protected:
    // The rows are filled after the reset and without a request. The first test replaces them with
    // the account's own rows, the second keeps them.
    void SetUp() override {
        ServerTest::SetUp();
        ASSERT_TRUE(server->reset());
        friends = fill<UserFriend>(kRelations);
    }
    UserFriend* friends = nullptr;
};

TEST_F(FriendRequestTest, EachRequestReloadsTheTableAsTheServerNowHoldsIt) {
    // The account "friends": friends 2001 to 2004, offers from 2005 to 2007, requests to 2008, 2009.
    RegistManager::getOrCreate()->useAccountInMemory("fixture-friends");
    ASSERT_TRUE(loadUserTable(friends));
    struct Case {
        const char* path;
        // A plain function pointer, so the lambdas below capture nothing and get the table as an
        // argument.
        bool (*request)(UserFriend*, int);
        int id;
        std::vector<int> friendIds;
        std::vector<int> pendingIds;
    };
    // The order matters, as the server keeps the account's state between passes. Applying adds
    // 2010 to the pending ids, accepting moves 2005 to the friends and cancelling drops 2006.
    // Making 2001 a favourite and undoing it leaves both lists as they were, since favourites
    // count as friends.
    const Case cases[] = {
        {UserFriend::kApplyConfPath, [](UserFriend* f, int id) { return f->applyRequest(id); }, 2010,
         {2001, 2002, 2003, 2004}, {2005, 2006, 2007, 2008, 2009, 2010}},
        {UserFriend::kAcceptConfPath, [](UserFriend* f, int id) { return f->acceptRequest(id); }, 2005,
         {2001, 2002, 2003, 2004, 2005}, {2006, 2007, 2008, 2009, 2010}},
        {UserFriend::kCancelConfPath, [](UserFriend* f, int id) { return f->cancelRequest(id); }, 2006,
         {2001, 2002, 2003, 2004, 2005}, {2007, 2008, 2009, 2010}},
        {UserFriend::kFavoriteConfPath, [](UserFriend* f, int id) { return f->favoriteRequest(id); }, 2001,
         {2001, 2002, 2003, 2004, 2005}, {2007, 2008, 2009, 2010}},
        {UserFriend::kFavoriteCancelConfPath, [](UserFriend* f, int id) { return f->favoriteCancelRequest(id); }, 2001,
         {2001, 2002, 2003, 2004, 2005}, {2007, 2008, 2009, 2010}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.request(friends, c.id)) << c.path;
        // These requests take no completion function, so the client becoming idle is the sign that
        // the reply has been handled.
        ASSERT_TRUE(stepUntilIdle()) << c.path;
        EXPECT_EQ(sent(c.path).at("friend_own_id").asInt(), c.id) << c.path;
        EXPECT_EQ(keys(friends->getFriendIndex()), c.friendIds) << c.path;
        EXPECT_EQ(keys(friends->getPendingIndex()), c.pendingIds) << c.path;
    }
    EXPECT_TRUE(friends->isFriend(2005));
}

TEST_F(FriendRequestTest, AReplyWithoutTheTableOrAFailureChangesNothing) {
    // The replies are used up in order: the first request gets a result without "friend", the
    // second an error code.
    ASSERT_TRUE(server->script(UserFriend::kApplyConfPath, R"([{"result": {}}, {"code": 3}])"));
    ASSERT_TRUE(friends->applyRequest(2010));
    // A missing "friend" entry is no failure here: the client simply goes idle and the rows stay.
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(friends->getValueMax(), 6);
    ASSERT_TRUE(friends->applyRequest(2010));
    ASSERT_TRUE(stepUntilFailed());
    ASSERT_TRUE(answerStartOverPopup("UnexpectedErrorPopup"));
    // Still the six rows of kRelations, and 2010 was not added by either attempt.
    EXPECT_EQ(friends->getValueMax(), 6);
    EXPECT_EQ(keys(friends->getPendingIndex()), (std::vector<int>{2004, 2005, 2006}));
}

}  // namespace
