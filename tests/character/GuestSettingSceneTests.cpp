/*
 * Drives the guest setting screen with injected touches against a scripted server, and checks
 * three things: what the slots draw, what a save posts, and which data the slots follow
 * afterwards. A choice travels from a slot tap to the character list, from an icon tap there to a
 * request, and from the reply into UserStatus, which the slots then show. The tests wait for each
 * scene change to finish before they touch or read the next screen.
 */
#include "CharacterTestSupport.h"
#include "character/CharacterDetailScene.h"
#include "character/CharacterListScene.h"
#include "character/GuestSettingScene.h"
#include "data/user/UserStatus.h"

namespace {

using charatest::CharacterScreenTest;

constexpr const char* kGuestConf = "/item_data/character/guest_conf.php";

// The support setting of the account `parties`: guests 1 (アルマ), none, and 3 (セレス, every
// limit break).
class GuestSettingSceneTest : public CharacterScreenTest {
protected:
    // A fatal assertion inside setUpScreens() only leaves that function, so the check here keeps
    // play() from running on a half-built fixture.
    void SetUp() override {
        setUpScreens();
        if (HasFatalFailure()) return;
        play("parties");
    }
    GuestSettingScene* screen() { return open<GuestSettingScene>("guest-setting"); }
    // Slots count from 0 and layout frames from 1, so slot 1 taps frame02. The wait also asks for
    // a layout, since callers tap inside the list straight away. EXPECT is used because ASSERT
    // cannot return from a function that yields a value; callers check the pointer for null
    // instead.
    CharacterListScene* pick(GuestSettingScene* guests, int slot) {
        tap(guests->getLayout(), "list_frame.frame0" + std::to_string(slot + 1) + ".select_button");
        CharacterListScene* picker = nullptr;
        EXPECT_TRUE(stepUntil([&] { return (picker = running<CharacterListScene>()) && picker->getLayout(); }));
        settle();
        return picker;
    }
    // Compares against the same pointer, so a newly built guest screen would not count as a
    // return. The transition must have ended too.
    bool backTo(GuestSettingScene* guests) {
        return stepUntil([guests] { return runningScreen() == guests && SwitchScene::_sceneInstance == nullptr; });
    }
    // Null means that the slot has no icon or that the holder node was not found.
    static engine::Node* icon(GuestSettingScene* guests, int slot) {
        engine::Node* holder =
            guests->getLayout()->searchChild("list_frame.frame0" + std::to_string(slot + 1) + ".select_button.node");
        return holder ? holder->childByTag(GuestSettingScene::kIconTag) : nullptr;
    }
};

TEST_F(GuestSettingSceneTest, TheSlotsShowTheGuestsAndAnEmptySlotKeepsTheLayout) {
    GuestSettingScene* guests = screen();
    ASSERT_NE(guests, nullptr);
    CSLoaderEx* layout = guests->getLayout();
    // An empty slot stays in the vector as 0, so guest 3 keeps its third position.
    EXPECT_EQ(guests->getGuests(), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(text(layout, "list_frame.frame01.name_frame.text"), "アルマ");
    EXPECT_EQ(text(layout, "list_frame.frame01.hp.num"), "400");
    EXPECT_NE(icon(guests, 0), nullptr);
    EXPECT_EQ(icon(guests, 1), nullptr);
    EXPECT_EQ(text(layout, "list_frame.frame02.name_frame.text"), "");
    EXPECT_EQ(text(layout, "list_frame.frame03.name_frame.text"), "セレス");
    EXPECT_EQ(text(layout, "list_frame.frame03.element.element"), "光");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(shown(layout, "list_frame.frame03.name_frame.limit0" + std::to_string(i) + ".icon")) << i;
        EXPECT_FALSE(shown(layout, "list_frame.frame01.name_frame.limit0" + std::to_string(i) + ".icon")) << i;
    }
    shoot("guest-setting");

    // Holding a guest opens its detail.
    const engine::Vec2 at = support::TouchInjector::centreOnScreen(icon(guests, 0));
    // The 1.2 seconds between press and release make this a hold; a short tap on the slot opens
    // the character list instead.
    touches.press(at);
    settle(1.2f);
    touches.release(at);
    ASSERT_TRUE(stepUntil([] { return running<CharacterDetailScene>() != nullptr; }));
    EXPECT_EQ(running<CharacterDetailScene>()->getCharacter().u_id(), 1);
    settle();
    tap(running<CharacterDetailScene>()->getLayout(), "return_button");
    ASSERT_TRUE(backTo(guests));

    tap(layout, "return_button");
    settle();
    ASSERT_EQ(makers.count("home"), 1);
    EXPECT_EQ(makers.calls.back().args.at("view").asInt(), 1);
}

TEST_F(GuestSettingSceneTest, AChoiceIsSavedAtOnceAndBackingOutSendsNothing) {
    GuestSettingScene* guests = screen();
    ASSERT_NE(guests, nullptr);
    // Backing out comes first, while the request log is still empty, so any save it caused would
    // show.
    CharacterListScene* picker = pick(guests, 1);
    ASSERT_NE(picker, nullptr);
    touches.back();
    ASSERT_TRUE(backTo(guests));
    settle();
    EXPECT_TRUE(server->received(kGuestConf).empty());

    picker = pick(guests, 1);
    ASSERT_NE(picker, nullptr);
    tapIcon(picker->getList(), 5);
    ASSERT_TRUE(backTo(guests));
    settle();
    ASSERT_EQ(server->received(kGuestConf).size(), 1u);
    const engine::ValueMap sentGuests = sent(kGuestConf);
    // A save carries all three slots, not just the changed one: {1, 0, 3} with 5 chosen for the
    // second goes out as 1, 5, 3.
    EXPECT_EQ(sentGuests.at("u_id1").asInt(), 1);
    EXPECT_EQ(sentGuests.at("u_id2").asInt(), 5);
    EXPECT_EQ(sentGuests.at("u_id3").asInt(), 3);
    EXPECT_EQ(UserStatus::getInstance()->getValue()->getGuestUId2(), 5);
    EXPECT_EQ(text(guests->getLayout(), "list_frame.frame02.name_frame.text"), "エルダ");
    EXPECT_NE(icon(guests, 1), nullptr);
}

TEST_F(GuestSettingSceneTest, TheSlotShowsWhatTheReplyLeftNotWhatWasSent) {
    GuestSettingScene* guests = screen();
    ASSERT_NE(guests, nullptr);
    // A reply whose status kept the old guest: the slot shows the status, not the copy sent.
    ASSERT_TRUE(server->script(kGuestConf, R"([{"result": {"status": {"own_id": 5650, "party_cost": 40,
        "guest_u_id1": 1, "guest_u_id2": 0, "guest_u_id3": 3}}}])"));
    CharacterListScene* picker = pick(guests, 0);
    ASSERT_NE(picker, nullptr);
    tapIcon(picker->getList(), 5);
    ASSERT_TRUE(backTo(guests));
    settle();
    EXPECT_EQ(sent(kGuestConf).at("u_id1").asInt(), 5);
    // 5 was sent for the first slot but the reply's status says 1, so the slots stay {1, 0, 3}.
    EXPECT_EQ(guests->getGuests(), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(text(guests->getLayout(), "list_frame.frame01.name_frame.text"), "アルマ");

    // A failed save leaves the status as it was (the error popup then starts the game over).
    picker = pick(guests, 0);
    ASSERT_NE(picker, nullptr);
    // Scripted before the tap, because choosing an icon sends the request at once.
    ASSERT_TRUE(server->script(kGuestConf, R"([{"code": 3}])"));
    tapIcon(picker->getList(), 5);
    ASSERT_TRUE(stepUntil([] { return unexpectedErrorShown(); }));
    // The count includes the earlier save, so 2 proves this request went out and that guest 1
    // survived a refused save, not one that was never sent.
    EXPECT_EQ(server->received(kGuestConf).size(), 2u);
    EXPECT_EQ(UserStatus::getInstance()->getValue()->getGuestUId1(), 1);
}

}  // namespace
