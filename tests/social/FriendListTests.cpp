/*
 * Drives the friend list and the profile that slides in from it, and checks that the screen, its
 * records, the stored friend table and the requests agree after each change. Most tests open the
 * list, touch a cell by index and act on the profile's buttons; the profile works on the list's
 * record, so a change made there is read back from list->friends(). Failures are produced by
 * scripting a reply on the server before the tap that asks for it. Positions are those of the
 * account's friends: 2001, 2002 (the favourite), 2003 and 2004.
 */
#include "FriendScreenTestSupport.h"
#include "engine/ui/TableCell.h"
#include "social/FriendListProfileScene.h"
#include "social/FriendListScene.h"

namespace {

using socialtest::FriendScreenTest;

class FriendListTest : public FriendScreenTest {
protected:
    FriendListScene* openList() {
        FriendListScene* list = open<FriendListScene>("friend-list");
        EXPECT_NE(list, nullptr);
        return list;
    }
    // Keeps the order of the records, so comparing the result checks the order of the list as well
    // as its members.
    std::vector<uint32_t> owners(FriendListScene* list) const {
        std::vector<uint32_t> ids;
        for (const FriendSceneData& record : list->friends()) ids.push_back(record.getOwnerId());
        return ids;
    }
    // Touches the friend's cell as it stands on screen and waits for the profile to slide in.
    FriendListProfileScene* touchFriend(FriendListScene* list, size_t index) {
        tapCell(list->tableView(), index);
        FriendListProfileScene* profile = nullptr;
        // The profile counts as open only once it is the running scene and has its layout; the
        // assignment inside the condition keeps the last one seen.
        EXPECT_TRUE(stepUntil([&] { return (profile = running<FriendListProfileScene>()) && profile->layout(); }));
        settle();
        return profile;
    }
    // Leaves the profile by its return button and waits for the list to slide back.
    void backToList(FriendListScene* list, bool byKey = false) {
        if (byKey) {
            touches.back();
        } else {
            tap(running<FriendListProfileScene>()->layout(), "Buttons.Return");
        }
        // Compares the object, so a newly made list screen would not satisfy the wait.
        EXPECT_TRUE(stepUntil([list] { return running<FriendListScene>() == list; }));
        settle();
    }
    // Stops at the confirming tap without waiting, because the outcome differs by caller: the list
    // returns after a success, and an error shows after a failure.
    void deleteShown(FriendListProfileScene* profile) {
        tap(profile->layout(), "Buttons.Delete");
        settle();
        CSPopup* confirm = popupOf(profile, FriendListProfileScene::kConfirmDeleteFile);
        ASSERT_NE(confirm, nullptr);
        tap(confirm, "DeleteBtn");
    }
};

TEST_F(FriendListTest, NoFriendsShowTheLayoutsEmptyTextAndNoTable) {
    // The account is changed before the list opens, as opening it is what requests the friends.
    // This one has none and a maximum of 20.
    play("returning");
    FriendListScene* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->friends().empty());
    EXPECT_TRUE(shown(list->layout(), "Frame.Text"));
    // A list that opens empty makes no table at all, unlike one emptied by deletions, which keeps
    // its table with no cells.
    EXPECT_EQ(list->tableView(), nullptr);
    EXPECT_EQ(text(list->layout(), "BG.Info.Num"), "  0/ 20");
    EXPECT_EQ(server->received(FriendListScene::kFriendsPath).size(), 1u);
}

TEST_F(FriendListTest, TheListShowsEveryFriendAndATouchSlidesTheProfileIn) {
    FriendListScene* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(owners(list), (std::vector<uint32_t>{2001, 2002, 2003, 2004}));
    EXPECT_FALSE(shown(list->layout(), "Frame.Text"));
    EXPECT_EQ(text(list->layout(), "BG.Info.Num"), "  4/ 30");
    ASSERT_NE(list->tableView(), nullptr);
    // The cell's content is its child named "layer"; the texts are looked up in that and not in
    // the cell itself.
    auto* cell = dynamic_cast<CSLoaderEx*>(list->tableView()->cellAtIndex(1)->childByName("layer"));
    EXPECT_EQ(text(cell, "Frame.Name.Text"), "ガルド");
    EXPECT_TRUE(shown(cell, "Frame.Lock")) << "the favourite";
    shoot("list");

    // Taken before the slide as the reference for both directions: the frame moves 568 to the left
    // when the profile opens and returns to this value.
    const float frameX = list->layout()->searchChild("Frame")->position().x;
    FriendListProfileScene* profile = touchFriend(list, 0);
    ASSERT_NE(profile, nullptr);
    EXPECT_NEAR(list->layout()->searchChild("Frame")->position().x, frameX - 568, 0.01) << "the list slid out";
    // The texts and the figure are read only after the pictures have loaded.
    ASSERT_TRUE(waitForImages());
    EXPECT_EQ(text(profile->layout(), "Frame.Name.Text"), "リリア");
    EXPECT_EQ(text(profile->layout(), "Frame.Level.Num"), "24");
    EXPECT_EQ(profile->layout()->searchChild("Frame.Avatar.Stage")->children().size(), 1u) << "the figure";
    EXPECT_TRUE(shown(profile->layout(), "Frame.Mon2.Lv"));
    shoot("profile");

    // A character of the friend opens the character detail screen by name.
    engine::Node* icon = profile->layout()->searchChild("Frame.Mon0")->children().back();
    touches.tapNode(icon);
    settle();
    // Ends the test if the detail screen was not asked for, since the next line reads the last
    // recorded call.
    ASSERT_EQ(makers.count("chara-detail"), 1);
    EXPECT_TRUE(makers.calls.back().args.at("other").asBool());

    backToList(list, true);
    EXPECT_NEAR(list->layout()->searchChild("Frame")->position().x, frameX, 0.01) << "the back key slides it back";
    EXPECT_EQ(server->received(FriendListScene::kFriendsPath).size(), 1u) << "no second request";
}

TEST_F(FriendListTest, FavouritesHideTheDeleteButtonAndUnmarkingShowsItAgain) {
    FriendListScene* list = openList();
    ASSERT_NE(list, nullptr);
    // Index 1 is 2002, already a favourite, which is why the delete button starts hidden.
    FriendListProfileScene* profile = touchFriend(list, 1);
    ASSERT_NE(profile, nullptr);
    EXPECT_FALSE(shown(profile->layout(), "Buttons.Delete"));
    EXPECT_EQ(text(profile->layout(), "Buttons.Favorite.Text"), FriendListProfileScene::kUnfavoriteText);

    tap(profile->layout(), "Buttons.Favorite");
    // The button's return is the sign that the reply has been applied, so the request and the flag
    // are checked after it.
    ASSERT_TRUE(stepUntil([&] { return shown(profile->layout(), "Buttons.Delete"); }));
    EXPECT_EQ(sent(UserFriend::kFavoriteCancelConfPath).at("friend_own_id").asString(), "2002");
    EXPECT_EQ(text(profile->layout(), "Buttons.Favorite.Text"), FriendListProfileScene::kFavoriteText);
    // The mark is gone from the list's own record too, not just from the profile on screen.
    EXPECT_FALSE(list->friends()[1].isLock());
    settle();

    tap(profile->layout(), "Buttons.Favorite");
    ASSERT_TRUE(stepUntil([&] { return !shown(profile->layout(), "Buttons.Delete"); }));
    const engine::ValueMap params = sent(UserFriend::kFavoriteConfPath);
    // The id must travel as a string and not as a number; its type is checked apart from its text.
    EXPECT_EQ(params.at("friend_own_id").type(), engine::Value::Type::String);
    EXPECT_EQ(params.at("friend_own_id").asString(), "2002");
    EXPECT_TRUE(list->friends()[1].isLock());
    // The table holds friends and pending rows together: 4 friends, 3 offers and 2 sent requests
    // make 9.
    EXPECT_EQ(UserFriend::getOrCreate()->getValueMax(), 9) << "the table came with the reply";
}

TEST_F(FriendListTest, DeletingAFriendLeavesTheOthersInOrderAndTheListComesBackWithoutIt) {
    FriendListScene* list = openList();
    ASSERT_NE(list, nullptr);
    FriendListProfileScene* profile = touchFriend(list, 2);
    ASSERT_NE(profile, nullptr);
    deleteShown(profile);
    // After a deletion the profile closes by itself; no return button is tapped.
    ASSERT_TRUE(stepUntil([list] { return running<FriendListScene>() == list; }));
    settle();
    EXPECT_EQ(sent(UserFriend::kCancelConfPath).at("friend_own_id").asString(), "2003");
    EXPECT_EQ(owners(list), (std::vector<uint32_t>{2001, 2002, 2004}));
    EXPECT_EQ(list->numberOfCellsInTableView(list->tableView()), 3u);
    EXPECT_EQ(text(list->layout(), "BG.Info.Num"), "  3/ 30");
    // The stored friend table has to lose the same entry as the list on screen.
    EXPECT_EQ(friendIds(), (std::vector<int>{2001, 2002, 2004}));

    // The rest, the favourite after its mark is taken off: the empty text and a count of 0.
    for (size_t left = 3; left > 0; --left) {
        // Each deletion moves the next friend up to index 0. The passes remove 2001, then 2002,
        // which has to be unmarked first, and then 2004.
        profile = touchFriend(list, 0);
        ASSERT_NE(profile, nullptr);
        // A favourite offers no delete button, so its mark is taken off and the reply awaited
        // before deleting.
        if (!shown(profile->layout(), "Buttons.Delete")) {
            tap(profile->layout(), "Buttons.Favorite");
            ASSERT_TRUE(stepUntil([&] { return shown(profile->layout(), "Buttons.Delete"); }));
            settle();
        }
        deleteShown(profile);
        ASSERT_TRUE(stepUntil([list] { return running<FriendListScene>() == list; }));
        settle();
    }
    EXPECT_TRUE(list->friends().empty());
    EXPECT_TRUE(shown(list->layout(), "Frame.Text"));
    // The table is still there after the last deletion and reports no cells.
    EXPECT_EQ(list->numberOfCellsInTableView(list->tableView()), 0u);
    EXPECT_EQ(text(list->layout(), "BG.Info.Num"), "  0/ 30");
}

TEST_F(FriendListTest, AFailedFavouriteKeepsTheFlag) {
    FriendListScene* list = openList();
    ASSERT_NE(list, nullptr);
    FriendListProfileScene* profile = touchFriend(list, 1);
    ASSERT_NE(profile, nullptr);
    // Scripted before the tap, so that the cancelling request is answered with code 3 and no
    // result.
    ASSERT_TRUE(server->script(UserFriend::kFavoriteCancelConfPath, R"([{"code": 3}])"));
    tap(profile->layout(), "Buttons.Favorite");
    ASSERT_TRUE(stepUntil([] { return unexpectedErrorShown(); }));
    settle();
    // The flag changes only with a successful reply, so the record stays marked and the delete
    // button stays hidden.
    EXPECT_TRUE(list->friends()[1].isLock());
    EXPECT_FALSE(shown(profile->layout(), "Buttons.Delete"));
}

TEST_F(FriendListTest, AFailedDeletionKeepsTheEntryAndTheProfile) {
    FriendListScene* list = openList();
    ASSERT_NE(list, nullptr);
    FriendListProfileScene* profile = touchFriend(list, 0);
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(server->script(UserFriend::kCancelConfPath, R"([{"code": 3}])"));
    deleteShown(profile);
    ASSERT_TRUE(stepUntil([] { return unexpectedErrorShown(); }));
    settle();
    // The profile does not close on a failed deletion, and neither the list nor the stored table
    // loses the entry.
    EXPECT_EQ(running<FriendListProfileScene>(), profile);
    EXPECT_EQ(owners(list), (std::vector<uint32_t>{2001, 2002, 2003, 2004}));
    EXPECT_EQ(friendIds(), (std::vector<int>{2001, 2002, 2003, 2004}));
}

TEST_F(FriendListTest, AMalformedEntryIsLeftOutAndTheOthersShow) {
    // The owner id is passed apart from the player's id, so that an entry can hold a valid player
    // and a malformed owner id.
    auto entry = [&](const char* id, const std::string& ownerId) {
        engine::ValueMap map = storedPlayer(std::atoi(id));
        map["owner_id"] = engine::Value(ownerId);
        map["friend_lv"] = engine::Value(1);
        map["is_lock"] = engine::Value(0);
        return map;
    };
    engine::ValueMap noAvatars = entry("2002", "2002");
    noAvatars.erase("avatars");
    engine::ValueMap shortAvatars = entry("2003", "2003");
    shortAvatars["avatars"] = engine::Value(engine::ValueVector{engine::Value(1), engine::Value(2)});
    // One good entry and three bad ones: no avatars, only two avatars, and an owner id with the
    // letter O in place of a zero, which is not a number.
    const engine::ValueVector list{engine::Value(entry("2001", "2001")), engine::Value(noAvatars),
                                   engine::Value(shortAvatars), engine::Value(entry("2004", "20O4"))};
    // The list is requested on opening, so the reply has to be scripted first.
    ASSERT_TRUE(server->script(FriendListScene::kFriendsPath,
                               "[{\"result\": " + qfn::JSON::encode(engine::ValueMap{{"friends", engine::Value(list)}}) + "}]"));
    FriendListScene* shown = openList();
    ASSERT_NE(shown, nullptr);
    // A bad entry is dropped by itself and does not void the reply: of four entries only 2001 is
    // left.
    EXPECT_EQ(owners(shown), (std::vector<uint32_t>{2001}));
    EXPECT_EQ(shown->numberOfCellsInTableView(shown->tableView()), 1u);
}

}  // namespace
