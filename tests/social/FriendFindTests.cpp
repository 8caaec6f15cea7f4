/*
 * Drives the friend search and the profile it opens by typing and tapping, and checks what the
 * screens show against what the server received. The helpers build on each other: openFind opens
 * the search, search() types an id and taps the button, and profileFor() searches and then waits
 * for the profile. The tests cover a full friend list, an id nobody has, a request that is
 * accepted, one that is refused, and a profile removed while its pictures are still loading.
 */
#include "FriendScreenTestSupport.h"
#include "engine/ReleasePool.h"
#include "engine/ui/EditBox.h"
#include "social/FriendFindProfileScene.h"
#include "social/FriendFindScene.h"

namespace {

using socialtest::FriendScreenTest;

class FriendFindTest : public FriendScreenTest {
protected:
    // ASSERT macros return without a value and so cannot stand in a helper that returns one; the
    // EXPECT records the failure and each test repeats the null check before going on.
    FriendFindScene* openFind() {
        FriendFindScene* find = open<FriendFindScene>("friend-find");
        EXPECT_NE(find, nullptr);
        return find;
    }
    // Types an id and taps the search button.
    void search(FriendFindScene* find, const std::string& typed) {
        // A failure here leaves only this helper; the test that called it runs on.
        ASSERT_NE(find->editBox(), nullptr);
        find->editBox()->setText(typed);
        tap(find->layout(), "FindBtn");
        ASSERT_TRUE(waitForIdle());
        settle();
    }
    FriendFindProfileScene* profileFor(FriendFindScene* find, const std::string& typed) {
        search(find, typed);
        FriendFindProfileScene* profile = nullptr;
        // Waits for the layout as well as the scene, since callers use the layout at once. If the
        // wait runs out, the result may be null.
        EXPECT_TRUE(stepUntil([&] { return (profile = running<FriendFindProfileScene>()) && profile->layout(); }));
        settle();
        return profile;
    }
};

TEST_F(FriendFindTest, AFullFriendListMakesNoEditBoxAndDisablesTheSearch) {
    // The account has four friends, so a maximum of 4 makes the list full. It is set before the
    // screen opens.
    loadJson<UserStatus>(R"({"1": {"own_id": 1000, "friend_max": 4}})");
    FriendFindScene* find = openFind();
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->editBox(), nullptr);
    EXPECT_NE(find->layout()->searchChild("Frame.Input.Edit"), nullptr) << "the layout's node stays";
    EXPECT_FALSE(enabled(find->layout(), "FindBtn"));
    // Both numbers are padded to three places: 4 of 4 reads "  4/  4", while 4 of 30 reads "  4/
    // 30".
    EXPECT_EQ(text(find->layout(), "BG.Info.Num"), "  4/  4");
    tap(find->layout(), "FindBtn");
    settle();
    EXPECT_TRUE(server->received(FriendFindScene::kFindPath).empty());
}

TEST_F(FriendFindTest, AnUnknownOrEmptyIdOpensTheNotFoundPopup) {
    FriendFindScene* find = openFind();
    ASSERT_NE(find, nullptr);
    ASSERT_NE(find->editBox(), nullptr);
    EXPECT_EQ(find->editBox()->text(), "");
    EXPECT_EQ(find->editBox()->placeholder(), FriendFindScene::kPlaceholder);
    shoot("find");
    for (const char* typed : {"99999", ""}) {
        SCOPED_TRACE(typed);
        // An empty id is sent like any other; it is the reply that leads to the popup. The newest
        // request is read by its index: 0 on the first pass, 1 on the second.
        search(find, typed);
        EXPECT_EQ(sent(FriendFindScene::kFindPath, server->received(FriendFindScene::kFindPath).size() - 1)
                      .at("find_id")
                      .asString(),
                  typed);
        CSPopup* notFound = popupOf(find, FriendFindScene::kNotFoundFile);
        ASSERT_NE(notFound, nullptr);
        EXPECT_EQ(running<FriendFindScene>(), find);
        tap(notFound, "CloseBtn");
        settle();
        // The popup has to be gone before the next pass, or that pass could find the old one.
        EXPECT_EQ(popupOf(find, FriendFindScene::kNotFoundFile), nullptr);
    }
}

TEST_F(FriendFindTest, AFoundPlayerCanBeAskedAndTheSuccessLeadsBackToTheSearch) {
    FriendFindScene* find = openFind();
    ASSERT_NE(find, nullptr);
    FriendFindProfileScene* profile = profileFor(find, "38402010");  // レオ's public id, as the profile shows it
    ASSERT_NE(profile, nullptr);
    // The name is filled in only after the pictures have loaded, so the texts are read after this
    // wait.
    ASSERT_TRUE(waitForImages());
    EXPECT_EQ(profile->_friendData.getOwnerId(), 2010u);
    EXPECT_EQ(text(profile->layout(), "Frame.Name.Text"), "レオ");
    EXPECT_EQ(profile->layout()->searchChild("Frame.Avatar.Stage")->children().size(), 1u);
    shoot("find-profile");

    tap(profile->layout(), "Buttons.Request");
    ASSERT_TRUE(waitForIdle());
    settle();
    // The request carries the owner id, 2010, and not the public id 38402010 that was typed.
    EXPECT_EQ(sent(UserFriend::kApplyConfPath).at("friend_own_id").asString(), "2010");
    EXPECT_EQ(UserFriend::getOrCreate()->getPendingIndex().count(2010), 1u) << "the reply's table";
    CSPopup* success = popupOf(profile, FriendFindProfileScene::kSuccessFile);
    ASSERT_NE(success, nullptr);
    tap(success, "CloseBtn");
    // The search screen comes back as the same object, not as a new one.
    EXPECT_TRUE(stepUntil([find] { return running<FriendFindScene>() == find; }));
}

TEST_F(FriendFindTest, ARefusedRequestOpensTheFailurePopupAndTheProfileStays) {
    FriendFindScene* find = openFind();
    ASSERT_NE(find, nullptr);
    FriendFindProfileScene* profile = profileFor(find, "38402001");
    ASSERT_NE(profile, nullptr);
    tap(profile->layout(), "Buttons.Request");
    ASSERT_TRUE(waitForIdle());
    settle();
    CSPopup* failure = popupOf(profile, FriendFindProfileScene::kFailureFile);
    ASSERT_NE(failure, nullptr) << "already a friend";
    tap(failure, "CloseBtn");
    settle();
    EXPECT_EQ(popupOf(profile, FriendFindProfileScene::kFailureFile), nullptr);
    EXPECT_EQ(running<FriendFindProfileScene>(), profile);
}

TEST_F(FriendFindTest, AProfileLeftWhileItsPicturesLoadCancelsThemAndFillsNothing) {
    engine::ValueMap player = storedPlayer(2011);
    player["owner_id"] = engine::Value("2011");
    player["friend_lv"] = engine::Value(1);
    player["is_lock"] = engine::Value(0);
    FriendFindProfileScene* profile = FriendFindProfileScene::create();
    ASSERT_TRUE(profile->_friendData.assign(engine::Value(player)));
    // On stage at once, and gone before any picture is in.
    engine::Scene* holder = FriendFindProfileScene::createScene(profile);
    scene->addChild(holder);
    // Held beyond the life of the screen, so that its texts can still be read at the end.
    engine::Handle<CSLoaderEx> layout(profile->layout());
    ASSERT_NE(layout.get(), nullptr);
    // With no load under way the cancellation below would prove nothing.
    ASSERT_GT(engine::TextureCache::shared().pendingBackgroundLoads(), 0u) << "the pictures are on their way";
    holder->removeFromParent();
    // Lets go of what the pool still holds, so that the screen is destroyed now and not at some
    // later point.
    engine::ReleasePool::shared().drain();
    EXPECT_EQ(engine::TextureCache::shared().pendingBackgroundLoads(), 0u) << "the screen's loads went with it";
    // Gives a late picture callback the chance to run before the name is checked.
    ASSERT_TRUE(waitForImages());
    EXPECT_EQ(text(layout.get(), "Frame.Name.Text"), "") << "no fill after the screen went";
}

}  // namespace
