/*
 * Sends the expedition table's start, end and cancel requests to a local test server and checks
 * which rows each reply leaves. A test queues replies per path, sends a request, steps until a
 * callback, a popup or a row count shows the outcome, and only then reads the table. SetUp loads
 * the table's rows and then resets the server, so each test starts from rows 1 and 2. The
 * parameterised suite covers replies that fail or lack the table, and the last test covers a reply
 * whose table is an empty list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "core/HttpClientEx.h"
#include "data/user/UserExpedition.h"

namespace {

using datatest::json;

class UserExpeditionTest : public datatest::ServerTest {
protected:
    // A fatal failure here keeps the test body from running, so the tests may rely on a loaded
    // table and a reset server.
    void SetUp() override {
        ServerTest::SetUp();
        expeditions = UserExpedition::getOrCreate();
        ASSERT_TRUE(loadUserTable(expeditions));
        ASSERT_TRUE(server->reset());
    }
    // Keys come out in the order the table iterates them, and the expectations below take that
    // order to be ascending.
    std::vector<int> keys() const {
        std::vector<int> out;
        for (const auto& [key, row] : expeditions->getValue()) out.push_back(key);
        return out;
    }
    // True in every state but busy, so a request that ended in failure counts as idle here as
    // well.
    bool idle() const { return HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateBusy; }
    // No screen sends the expedition requests and the server decides none: these tests of the
    // table give each request of a path the committed reply of that path.
    void answerFromFixtures(int times) {
        // The asserts only leave this helper, not the test that calls it. A test must queue at
        // least as many replies as it sends requests on one path: three for the test with three
        // starts.
        for (const char* path : {UserExpedition::kStartConfPath, UserExpedition::kEndConfPath, UserExpedition::kCancelConfPath}) {
            ASSERT_TRUE(datatest::answerFromFixture(*server, path, times)) << path;
        }
    }
    bool failed() const { return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateFailed; }

    UserExpedition* expeditions = nullptr;
};

TEST_F(UserExpeditionTest, RowsReadEveryColumn) {
    ASSERT_EQ(keys(), (std::vector<int>{1, 2}));
    const UserExpeditionValue* row = expeditions->getValueFromPrimaryKey(2);
    EXPECT_EQ(row->getOwnId(), 1001);
    EXPECT_EQ(row->getUId(), 2);
    EXPECT_EQ(row->getExpeditionId(), 2);
    EXPECT_EQ(row->getPartyId(), 3);
    EXPECT_EQ(row->getGetFlg(), 0);
    EXPECT_EQ(row->getStartTime(), 1711933200);
    EXPECT_EQ(row->getEndTime(), 1711954800);
    EXPECT_EQ(expeditions->getValueFromPrimaryKey(9)->getUId(), 0) << "the default row";
}

// The rows come from the committed replies, not from the arguments: starting adds row 3, ending
// keeps both rows, cancelling leaves row 1 alone.
TEST_F(UserExpeditionTest, EachRequestPostsToItsOwnPathAndHandsOnTheReplyOnceTheTableHoldsIt) {
    answerFromFixtures(2);
    struct Case {
        const char* path;
        std::function<bool(UserExpedition::Completion)> send;
        // Parameters the request body must carry. Only those listed are compared, so a request may
        // send others too.
        engine::ValueMap params;
        std::vector<int> keys;
    };
    const std::vector<Case> cases{
        {UserExpedition::kStartConfPath,
         [&](UserExpedition::Completion f) { return expeditions->confStartRequest(4, 0, 2, std::move(f)); },
         {{"id", engine::Value(4)}, {"u_id", engine::Value(0)}, {"pt_id", engine::Value(2)}},
         {1, 2, 3}},
        {UserExpedition::kEndConfPath,
         [&](UserExpedition::Completion f) { return expeditions->confEndRequest(1, std::move(f)); },
         {{"u_id", engine::Value(1)}},
         {1, 2}},
        {UserExpedition::kCancelConfPath,
         [&](UserExpedition::Completion f) { return expeditions->confCancelRequest(2, std::move(f)); },
         {{"u_id", engine::Value(2)}},
         {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The reply of the previous pass has replaced the rows. Without this load the end case
        // would begin with rows 1 to 3 and fail the check made before its reply.
        ASSERT_TRUE(loadUserTable(expeditions));
        std::vector<int> seen;
        bool replyHadTable = false;
        // The keys are read inside the callback, so seen shows the table at the moment of the
        // call. It matches the new rows only if the table was refreshed first.
        ASSERT_TRUE(c.send([&](engine::ValueMap& reply) {
            seen = keys();
            // The function gets the reply with its "expedition" entry still in it, even though the
            // table has already read it.
            replyHadTable = reply.count("expedition") == 1;
        }));
        EXPECT_EQ(keys(), (std::vector<int>{1, 2})) << "nothing changes before the reply";
        ASSERT_TRUE(stepUntil([&] { return replyHadTable; }));
        EXPECT_EQ(seen, c.keys);
        engine::ValueMap sent = json(server->received(c.path).at(0).data);
        for (const auto& [key, value] : c.params) EXPECT_EQ(sent[key].asInt(), value.asInt()) << key;
    }
    // What each reply says of its rows.
    ASSERT_TRUE(loadUserTable(expeditions));
    bool done = false;
    ASSERT_TRUE(expeditions->confEndRequest(1, [&](engine::ValueMap&) { done = true; }));
    ASSERT_TRUE(stepUntil([&] { return done; }));
    EXPECT_EQ(expeditions->getValueFromPrimaryKey(1)->getGetFlg(), 1);
    // Cleared again, or the next wait would end at once on the flag left by the end request.
    done = false;
    ASSERT_TRUE(expeditions->confStartRequest(5, 0, 4, [&](engine::ValueMap&) { done = true; }));
    ASSERT_TRUE(stepUntil([&] { return done; }));
    // The start of 4 with party 2 in the loop got this same committed reply, so 5 and 4 here are
    // the reply's values.
    EXPECT_EQ(expeditions->getValueFromPrimaryKey(3)->getExpeditionId(), 5);
    EXPECT_EQ(expeditions->getValueFromPrimaryKey(3)->getPartyId(), 4);
}

TEST_F(UserExpeditionTest, AnEmptyFunctionStillRefreshesTheTable) {
    answerFromFixtures(1);
    ASSERT_TRUE(expeditions->confCancelRequest(2, nullptr));
    // With no function to signal the reply, the wait watches the row count instead, which falls
    // from two to one.
    ASSERT_TRUE(stepUntil([&] { return expeditions->getValueMax() == 1; }));
    EXPECT_TRUE(idle());
}

// The completion function is held in one slot per kind of request, not per request. The second
// start overwrites the first one's function before a reply is handled, so both replies call the
// second.
TEST_F(UserExpeditionTest, TwoStartsInARowBothCallTheSecondFunction) {
    answerFromFixtures(3);
    int first = 0;
    int second = 0;
    ASSERT_TRUE(expeditions->confStartRequest(1, 0, 1, [&](engine::ValueMap&) { ++first; }));
    ASSERT_TRUE(expeditions->confStartRequest(2, 0, 2, [&](engine::ValueMap&) { ++second; }));
    ASSERT_TRUE(stepUntil([&] { return second == 2; }));
    EXPECT_EQ(first, 0);
    // The other kinds keep their own slots.
    int ended = 0;
    ASSERT_TRUE(expeditions->confEndRequest(1, [&](engine::ValueMap&) { ++ended; }));
    // An empty function clears the start slot, so second stays at 2, while the end request sent
    // just before still reaches its own function.
    ASSERT_TRUE(expeditions->confStartRequest(3, 0, 3, nullptr));
    // Waiting for idle as well makes sure the start reply has been handled before second is read.
    ASSERT_TRUE(stepUntil([&] { return ended == 1 && idle(); }));
    EXPECT_EQ(second, 2);
}

// A failure, and how the player gives it up (answering goes back to the start).
struct FailedEnd {
    const char* script;
    const char* popup;
};

// Adds a FailedEnd parameter to the fixture, so the loaded table and the reset server are there
// for each reply in the list.
class UserExpeditionFailureTest : public UserExpeditionTest, public ::testing::WithParamInterface<FailedEnd> {};

TEST_P(UserExpeditionFailureTest, AFailedOrMalformedReplyLeavesTheTableAndCallsNothing) {
    ASSERT_TRUE(server->script(UserExpedition::kEndConfPath, GetParam().script));
    // Kept to compare addresses later: equal keys alone would not show that the rows were left
    // alone rather than rebuilt.
    const UserExpeditionValue* before = expeditions->getValueFromPrimaryKey(1);
    bool called = false;
    ASSERT_TRUE(expeditions->confEndRequest(1, [&](engine::ValueMap&) { called = true; }));
    // The function is not called on failure, so the popup is the only sign to wait for.
    ASSERT_TRUE(stepUntil([&] { return popup(GetParam().popup) != nullptr; }));
    ASSERT_TRUE(answerPopup(GetParam().popup, "button_title"));
    EXPECT_FALSE(called);
    EXPECT_EQ(keys(), (std::vector<int>{1, 2}));
    EXPECT_EQ(expeditions->getValueFromPrimaryKey(1), before) << "the same row object";
    // The committed reply to an end request sets this flag to 1, so 0 shows that nothing was
    // applied.
    EXPECT_EQ(before->getGetFlg(), 0);
}

// An error code and a result without "expedition" open the same popup; an HTTP error status opens
// the connection one.
INSTANTIATE_TEST_SUITE_P(Replies, UserExpeditionFailureTest,
                         ::testing::Values(FailedEnd{R"([{"code": 3}])", "UnexpectedErrorPopup"},
                                           FailedEnd{R"([{"http": 500}])", "HttpConnectErrorPopUp"},
                                           FailedEnd{R"([{"result": {"note": "no table"}}])", "UnexpectedErrorPopup"}));

// An empty list still counts as the table being present. The function is called and the rows go,
// unlike a result with no "expedition" entry, which is treated as an error.
TEST_F(UserExpeditionTest, AListInPlaceOfTheRowsIsTheServersEmptyTable) {
    ASSERT_TRUE(server->script(UserExpedition::kEndConfPath, R"([{"result": {"expedition": []}}])"));
    bool called = false;
    ASSERT_TRUE(expeditions->confEndRequest(1, [&](engine::ValueMap&) { called = true; }));
    ASSERT_TRUE(stepUntil([&] { return called; }));
    EXPECT_EQ(expeditions->getValueMax(), 0);
}

}  // namespace
