/*
 * Drives the screen of pending requests, which keeps two lists, offers received and requests sent,
 * and shows one of them at a time in a single table. The change button switches between them, and
 * touching a cell opens the popup that belongs to the list shown: the offer popup to approve or
 * reject, the scout popup to withdraw. The tests follow each action from the tap through the
 * request to the lists, the cell count and the stored friend table, including a full friend list
 * and a refused approval.
 */
#include "FriendScreenTestSupport.h"
#include "engine/ui/TableCell.h"
#include "social/FriendPendingScene.h"

namespace {

using socialtest::FriendScreenTest;

class FriendPendingTest : public FriendScreenTest {
protected:
    FriendPendingScene* openPending() {
        FriendPendingScene* pending = open<FriendPendingScene>("friend-pending");
        EXPECT_NE(pending, nullptr);
        return pending;
    }
    // Takes the list as an argument because the screen holds two; the order is kept, so
    // comparisons check it too.
    static std::vector<uint32_t> owners(const std::vector<FriendSceneData>& list) {
        std::vector<uint32_t> ids;
        for (const FriendSceneData& record : list) ids.push_back(record.getOwnerId());
        return ids;
    }
    // Touches cell i of the list on screen; the profile popup that opens.
    CSPopup* touchEntry(FriendPendingScene* pending, size_t index, const char* file) {
        // The index counts within the list now shown, and `file` must be the popup of that list. A
        // wrong pairing gives null and a recorded failure.
        tapCell(pending->tableView(), index);
        settle();
        CSPopup* popup = popupOf(pending, file);
        EXPECT_NE(popup, nullptr) << file;
        return popup;
    }
    void change(FriendPendingScene* pending) {
        tap(pending->layout(), "Buttons.Change");
        // The buttons move during the change, so the wait is given its own length, to have them
        // back in place before a test reads positions or taps again.
        settle(1.4f);
    }
    // Asks the screen for its count as the table would, so cells scrolled out of view are
    // included.
    size_t cells(FriendPendingScene* pending) { return pending->numberOfCellsInTableView(pending->tableView()); }
};

TEST_F(FriendPendingTest, TheOffersShowFirstAndTheChangeButtonShowsTheSentRequests) {
    FriendPendingScene* pending = openPending();
    ASSERT_NE(pending, nullptr);
    EXPECT_TRUE(pending->showsReceived());
    EXPECT_EQ(owners(pending->receivedList()), (std::vector<uint32_t>{2005, 2006, 2007}));
    EXPECT_EQ(owners(pending->sentList()), (std::vector<uint32_t>{2008, 2009}));
    EXPECT_EQ(cells(pending), 3u);
    EXPECT_FALSE(shown(pending->layout(), "Frame.Text"));
    // The number counts friends, not pending entries: 4 of 30, although three offers and two
    // requests are listed.
    EXPECT_EQ(text(pending->layout(), "BG.Info.Num"), "  4/ 30");
    shoot("pending");

    CSPopup* offer = touchEntry(pending, 0, FriendPendingScene::kOfferPopupFile);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(text(offer, "Frame.Name.Text"), "エマ");
    EXPECT_TRUE(enabled(offer, "ApproveBtn"));
    shoot("offer-popup");
    tap(offer, "CloseBtn");
    settle();
    EXPECT_EQ(popupOf(pending, FriendPendingScene::kOfferPopupFile), nullptr);

    // Taken before the change, to show that the moving buttons end where they began.
    const float buttonsX = pending->layout()->searchChild("Buttons")->position().x;
    change(pending);
    EXPECT_FALSE(pending->showsReceived());
    EXPECT_EQ(cells(pending), 2u);
    // The label names the list the button leads to, not the one on screen.
    EXPECT_EQ(text(pending->layout(), "Buttons.Change.Text"), FriendPendingScene::kToOffersText);
    // Rejecting all applies to offers only, so the button is hidden while the sent requests show.
    EXPECT_FALSE(shown(pending->layout(), "Buttons.RejectAll"));
    EXPECT_NEAR(pending->layout()->searchChild("Buttons")->position().x, buttonsX, 0.01) << "back in place";
    change(pending);
    EXPECT_TRUE(pending->showsReceived());
    EXPECT_EQ(text(pending->layout(), "Buttons.Change.Text"), FriendPendingScene::kToSentText);
    EXPECT_TRUE(shown(pending->layout(), "Buttons.RejectAll"));
}

TEST_F(FriendPendingTest, OnlySentRequestsOpenOnAnEmptyOfferListAndOtherKindsAreDropped) {
    auto entry = [&](int id, int kind) {
        engine::ValueMap map = storedPlayer(id);
        // The owner id is a number here, while the entries of the friend list tests carry it as
        // text; the screens read both.
        map["owner_id"] = engine::Value(id);
        map["friend_lv"] = engine::Value(1);
        map["is_lock"] = engine::Value(0);
        map["apply_kind"] = engine::Value(kind);
        return engine::Value(map);
    };
    // Kind 0 marks a sent request. The entry of kind 2 stands between two of them, which shows
    // that dropping it does not end the reading of the rest.
    engine::ValueMap reply{{"friends", engine::Value(engine::ValueVector{entry(2008, 0), entry(2010, 2), entry(2009, 0)})}};
    ASSERT_TRUE(server->script(FriendPendingScene::kPendingPath,
                               "[{\"result\": " + qfn::JSON::encode(reply) + "}]"));
    FriendPendingScene* pending = openPending();
    ASSERT_NE(pending, nullptr);
    // The screen opens on the offers even when there are none, and does not switch to the sent
    // requests by itself.
    EXPECT_TRUE(pending->showsReceived());
    EXPECT_EQ(cells(pending), 0u);
    EXPECT_FALSE(shown(pending->layout(), "Frame.Text")) << "an empty table, no text";
    EXPECT_EQ(owners(pending->sentList()), (std::vector<uint32_t>{2008, 2009})) << "kind 2 is in neither list";
    change(pending);
    EXPECT_EQ(cells(pending), 2u);
}

TEST_F(FriendPendingTest, ApprovingMakesAFriendAndWithdrawingTakesTheRequestBack) {
    FriendPendingScene* pending = openPending();
    ASSERT_NE(pending, nullptr);
    CSPopup* offer = touchEntry(pending, 0, FriendPendingScene::kOfferPopupFile);
    ASSERT_NE(offer, nullptr);
    tap(offer, "ApproveBtn");
    // The approved offer leaves the list when the reply is applied, taking it from 3 entries to 2.
    ASSERT_TRUE(stepUntil([&] { return pending->receivedList().size() == 2; }));
    settle();
    EXPECT_EQ(sent(UserFriend::kAcceptConfPath).at("friend_own_id").asString(), "2005");
    EXPECT_EQ(popupOf(pending, FriendPendingScene::kOfferPopupFile), nullptr);
    EXPECT_EQ(friendIds(), (std::vector<int>{2001, 2002, 2003, 2004, 2005}));
    // The new friend raises the count from 4 to 5 without the screen being opened again.
    EXPECT_EQ(text(pending->layout(), "BG.Info.Num"), "  5/ 30");
    EXPECT_EQ(cells(pending), 2u);

    change(pending);
    // After the change, index 1 is in the sent list: 2009, behind 2008.
    CSPopup* scout = touchEntry(pending, 1, FriendPendingScene::kScoutPopupFile);
    ASSERT_NE(scout, nullptr);
    EXPECT_EQ(text(scout, "Frame.Name.Text"), "ユキ");
    tap(scout, "CancelBtn");
    ASSERT_TRUE(stepUntil([&] { return pending->sentList().size() == 1; }));
    settle();
    // Withdrawing a request, rejecting an offer and deleting a friend all use this path; the owner
    // id tells which entry is meant.
    EXPECT_EQ(sent(UserFriend::kCancelConfPath).at("friend_own_id").asString(), "2009");
    EXPECT_EQ(popupOf(pending, FriendPendingScene::kScoutPopupFile), nullptr);
    EXPECT_EQ(cells(pending), 1u);
    EXPECT_EQ(UserFriend::getOrCreate()->getPendingIndex().count(2009), 0u);
}

TEST_F(FriendPendingTest, AtTheFriendMaximumApprovingIsDisabledAndRejectingStillWorks) {
    // Four friends and a maximum of 4 leave no room for another.
    loadJson<UserStatus>(R"({"1": {"own_id": 1000, "friend_max": 4}})");
    FriendPendingScene* pending = openPending();
    ASSERT_NE(pending, nullptr);
    for (size_t i = 0; i < 3; ++i) {
        CSPopup* offer = touchEntry(pending, i, FriendPendingScene::kOfferPopupFile);
        ASSERT_NE(offer, nullptr);
        EXPECT_FALSE(enabled(offer, "ApproveBtn")) << i;
        tap(offer, "CloseBtn");
        settle();
    }
    CSPopup* offer = touchEntry(pending, 1, FriendPendingScene::kOfferPopupFile);
    ASSERT_NE(offer, nullptr);
    // A tap on the disabled button sends nothing and leaves the popup open, so the same popup can
    // take the reject tap below.
    tap(offer, "ApproveBtn");
    settle();
    EXPECT_TRUE(server->received(UserFriend::kAcceptConfPath).empty());
    tap(offer, "RejectBtn");
    ASSERT_TRUE(stepUntil([&] { return pending->receivedList().size() == 2; }));
    settle();
    // Index 1 was 2006; the entries on either side of it keep their order.
    EXPECT_EQ(owners(pending->receivedList()), (std::vector<uint32_t>{2005, 2007}));
    EXPECT_EQ(sent(UserFriend::kCancelConfPath).at("friend_own_id").asString(), "2006");
}

TEST_F(FriendPendingTest, ARefusedApprovalOpensTheFailurePopupAndKeepsTheEntry) {
    // A refusal that still carries a friend table: 2001 is accepted, and 2005 remains an offer
    // with accept_flg 0.
    ASSERT_TRUE(server->script(UserFriend::kAcceptConfPath,
                               R"([{"result": {"apply_flg": false, "user_friend": {"1": {"friend_own_id": 2001,
                                   "accept_flg": 1}, "2": {"friend_own_id": 2005, "accept_flg": 0, "apply_kind": 1}}}}])"));
    FriendPendingScene* pending = openPending();
    ASSERT_NE(pending, nullptr);
    CSPopup* offer = touchEntry(pending, 0, FriendPendingScene::kOfferPopupFile);
    ASSERT_NE(offer, nullptr);
    tap(offer, "ApproveBtn");
    ASSERT_TRUE(stepUntil([&] { return popupOf(pending, FriendPendingScene::kFailurePopupFile) != nullptr; }));
    settle();
    EXPECT_EQ(popupOf(pending, FriendPendingScene::kOfferPopupFile), nullptr) << "the offer popup closed";
    EXPECT_EQ(owners(pending->receivedList()), (std::vector<uint32_t>{2005, 2006, 2007}));
    // The table is applied even though the approval was refused. Only the row with accept_flg 1
    // counts as a friend, so 2005 is not among them.
    EXPECT_EQ(friendIds(), (std::vector<int>{2001})) << "the reply's table, applied";
    tap(popupOf(pending, FriendPendingScene::kFailurePopupFile), "CloseBtn");
    settle();
    EXPECT_EQ(popupOf(pending, FriendPendingScene::kFailurePopupFile), nullptr);
}

TEST_F(FriendPendingTest, RejectingAllEmptiesTheOffersAndLeavesTheSentRequests) {
    FriendPendingScene* pending = openPending();
    ASSERT_NE(pending, nullptr);
    // The button only opens a confirmation; the request goes out from the popup's own button.
    tap(pending->layout(), "Buttons.RejectAll");
    settle();
    CSPopup* confirm = popupOf(pending, FriendPendingScene::kRejectAllPopupFile);
    ASSERT_NE(confirm, nullptr);
    tap(confirm, "RejectBtn");
    ASSERT_TRUE(stepUntil([&] { return pending->receivedList().empty(); }));
    settle();
    // One request clears all three offers, not one request for each.
    EXPECT_EQ(server->received(FriendPendingScene::kRejectAllPath).size(), 1u);
    EXPECT_EQ(popupOf(pending, FriendPendingScene::kRejectAllPopupFile), nullptr);
    EXPECT_EQ(cells(pending), 0u);
    EXPECT_EQ(owners(pending->sentList()), (std::vector<uint32_t>{2008, 2009}));
    int sentRows = 0;
    int receivedRows = 0;
    // Fills in the sent count first and the received count second. The stored table must agree
    // with the screen: 2 sent requests left and no offers.
    UserFriend::getOrCreate()->countApplyNumber(&sentRows, &receivedRows);
    EXPECT_EQ(sentRows, 2);
    EXPECT_EQ(receivedRows, 0);
}

}  // namespace
