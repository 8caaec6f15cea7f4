/*
 * Covers the avatar detail screen and the picker that puts avatars on. The detail tests open one
 * avatar and read its layout: which values fill the slots, their colour, the picture and the
 * buttons offered. Lock and restore are followed through the request, the reply and the giving up,
 * comparing the user's row with what is drawn. The picker tests check that a choice takes effect
 * on the device before the server answers. Rows and requests are looked up by the avatar's unique
 * id, which is distinct from the avatar_id that names its kind in the master data.
 */
#include "AvatarTestSupport.h"
#include "data/user/UserData.h"
#include "data/user/UserItem.h"
#include "engine/Texture.h"
#include "engine/ui/Text.h"
#include "room/AvatarListEquipmentScene.h"
#include "room/PopUpAvatarDefaultConf.h"
#include "room/PopUpAvatarDefaultConfFromStone.h"
#include "room/PopUpAvatarDefaultResult.h"

namespace {

using roomtest::AvatarScreenTest;

class AvatarDetailTest : public AvatarScreenTest {
protected:
    static std::string imageOf(AvatarDetailScene* screen) {
        auto* sprite = screen->getLayout()->searchChild<engine::Sprite>("detail_image");
        // A missing sprite or texture gives an empty path, so the comparison fails with a message
        // and the test does not crash.
        return sprite && sprite->texture() ? sprite->texture()->path() : "";
    }
    static bool endsWith(const std::string& text, const std::string& tail) {
        // The length is compared first because the subtraction is unsigned: a text of 3 characters
        // with a tail of 5 would wrap to a huge start position and make compare throw.
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    }
    static engine::Color4 colorOf(AvatarDetailScene* screen, const std::string& path) {
        auto* label = screen->getLayout()->searchChild<engine::ui::Text>(path);
        return label ? label->textColor() : engine::Color4{};
    }
    static PopUpAvatarDefaultResult* resultPopup() {
        auto found = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<PopUpAvatarDefaultResult*>(n); });
        // The cast needs no second check, as the search kept nodes of this class alone. Null means
        // no result popup exists, which the given-up restore relies on.
        return found.empty() ? nullptr : static_cast<PopUpAvatarDefaultResult*>(found.front());
    }
};

TEST_F(AvatarDetailTest, AnAvatarCarryingItsOwnRowShowsWhiteWithoutTheRestore) {
    AvatarDetailScene* screen = detailOf(kNecklace);
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    EXPECT_FALSE(shown(layout, "default_button"));
    EXPECT_EQ(text(layout, "status.status1.title"), "魔力");
    EXPECT_EQ(text(layout, "status.status1.point"), "1");
    const engine::Color4 white = colorOf(screen, "status.status1.point");
    // Red, green and blue are compared as one tuple; alpha is left out.
    EXPECT_EQ(std::tie(white.r, white.g, white.b), std::make_tuple(uint8_t{255}, uint8_t{255}, uint8_t{255}));
    EXPECT_EQ(text(layout, "status.comment"), "パーティコストが2下がる");
    EXPECT_TRUE(endsWith(imageOf(screen), "image/avatar/6301/_detail_acc.png")) << imageOf(screen);
}

TEST_F(AvatarDetailTest, ASewnAvatarShowsTheCarriedValuesInBlue) {
    // This hat's row carries another avatar's values. The name and picture stay its own, while the
    // points come from the carried one and turn blue to show it.
    AvatarDetailScene* screen = detailOf(kSewnHat);
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    EXPECT_EQ(text(layout, "name.text"), "紅の帽子") << "its own name";
    EXPECT_EQ(text(layout, "status.status1.title"), "魔力");
    EXPECT_EQ(text(layout, "status.status1.point"), "20") << "the blue staff's magic";
    EXPECT_FALSE(shown(layout, "status.status2"));
    EXPECT_FALSE(shown(layout, "status.comment")) << "the staff has no skill";
    const engine::Color4 blue = colorOf(screen, "status.status1.point");
    EXPECT_EQ(std::tie(blue.r, blue.g, blue.b), std::make_tuple(uint8_t{0}, uint8_t{0}, uint8_t{255}));
    EXPECT_TRUE(shown(layout, "default_button"));
    EXPECT_TRUE(endsWith(imageOf(screen), "image/avatar/6301/_detail_head.png"));
    shootRoom("avatar-detail-sewn");
}

TEST_F(AvatarDetailTest, IntelligenceAloneFillsTheFirstSlot) {
    AvatarDetailScene* screen = detailOf(kWiseHat);
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    // The slots fill from the first without gaps: with no other value to show, intelligence takes
    // slot one and the other two stay hidden.
    EXPECT_TRUE(shown(layout, "status.status1"));
    EXPECT_EQ(text(layout, "status.status1.title"), "知力");
    EXPECT_EQ(text(layout, "status.status1.point"), "30");
    EXPECT_FALSE(shown(layout, "status.status2"));
    EXPECT_FALSE(shown(layout, "status.status3"));
}

TEST_F(AvatarDetailTest, TheAccessoryPictureFollowsItsForm) {
    AvatarDetailScene* screen = detailOf(kEarring);
    ASSERT_NE(screen, nullptr);
    // The same kind of picture as the necklace's, but the name ends in _detail_acc_d.png: the form
    // adds the _d.
    EXPECT_TRUE(endsWith(imageOf(screen), "image/avatar/6302/_detail_acc_d.png")) << imageOf(screen);
}

TEST_F(AvatarDetailTest, AnotherPlayersAvatarAndAMasterAvatarOfferOnlyReturn) {
    // The base differs from the avatar, as it does in a sewn row, so a restore would make sense
    // for this avatar. It is the foreign owner that keeps the buttons away.
    engine::ValueMap other{{"own_id", engine::Value(9999)}, {"u_id", engine::Value(77)},
                           {"avatar_id", engine::Value(6302)}, {"base_avatar_id", engine::Value(6309)}};
    AvatarDetailScene* theirs = pushOverBelow<AvatarDetailScene>(AvatarDetailScene::createScene(UserAvatarValueEx(other)));
    ASSERT_NE(theirs, nullptr);
    for (const char* button : {"lock_add_button", "lock_remove_button", "default_button"}) {
        EXPECT_FALSE(shown(theirs->getLayout(), button)) << button;
    }
    EXPECT_EQ(theirs->getDefaultPopup(), nullptr);
    // Opened with an avatar_id and no u_id, so there is no user row to lock or restore and the
    // values come from the master data.
    AvatarDetailScene* master = open<AvatarDetailScene>("avatar-detail", {{"avatar_id", engine::Value(6307)}});
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(text(master->getLayout(), "status.status1.point"), "30");
    for (const char* button : {"lock_add_button", "lock_remove_button", "default_button"}) {
        EXPECT_FALSE(shown(master->getLayout(), button)) << button;
    }
}

TEST_F(AvatarDetailTest, LockingTogglesTheButtonsAndALockGivenUpIsRedrawn) {
    AvatarDetailScene* screen = detailOf(kNecklace);
    ASSERT_NE(screen, nullptr);
    // Held because the layout pointer is still read after the request has been given up, when the
    // screen must not have been released.
    engine::Handle<AvatarDetailScene> keep(screen);
    CSLoaderEx* layout = screen->getLayout();
    EXPECT_TRUE(shown(layout, "lock_add_button"));
    EXPECT_FALSE(shown(layout, "lock_remove_button"));
    tap(layout, "lock_add_button");
    // Read before any wait for the reply: the row changes on the device first and the request
    // follows.
    EXPECT_TRUE(row(kNecklace).lock_flg()) << "locked at once";
    ASSERT_TRUE(stepUntil([&] { return waitForIdle(); }));
    settle();
    EXPECT_EQ(sent(kLockConf)["u_id"].asInt(), kNecklace);
    EXPECT_TRUE(shown(layout, "lock_remove_button"));
    EXPECT_FALSE(shown(layout, "lock_add_button"));
    tap(layout, "lock_remove_button");
    ASSERT_TRUE(stepUntil([&] { return waitForIdle(); }));
    settle();
    EXPECT_FALSE(row(kNecklace).lock_flg());
    EXPECT_TRUE(shown(layout, "lock_add_button"));

    // Giving up the request has to undo the early change, both in the row and in the buttons;
    // otherwise the device would show a lock the server never stored.
    tapAndGiveUp(layout, "lock_add_button", kLockConf);
    ASSERT_TRUE(stepUntil([&] { return waitForIdle(); }));
    settle();
    EXPECT_FALSE(row(kNecklace).lock_flg()) << "the lock put back";
    EXPECT_TRUE(shown(layout, "lock_add_button"));
    EXPECT_FALSE(shown(layout, "lock_remove_button"));
}

TEST_F(AvatarDetailTest, ARestorePostsTheAvatarShowsItsResultAndHidesTheButton) {
    AvatarDetailScene* screen = detailOf(kSewnHat);
    ASSERT_NE(screen, nullptr);
    // The popup is there before the button is tapped, and its class depends on what the player
    // holds: this one with a ticket, the stone variant without.
    auto* popup = dynamic_cast<PopUpAvatarDefaultConf*>(screen->getDefaultPopup());
    ASSERT_NE(popup, nullptr) << "a default ticket is held";
    tap(screen->getLayout(), "default_button");
    settle();
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(text(popup, "background.avatar_name"), "紅の帽子");
    EXPECT_EQ(text(popup, "background.have_data.point"), "2");
    tap(popup, "add_button");
    // The popup's closing is waited for along with the reply, because the result popup is looked
    // up right afterwards.
    ASSERT_TRUE(stepUntil([&] { return waitForIdle() && !popup->isOpen(); }));
    settle();
    // The key is called base_id, yet it carries the unique id that row() takes, not the 6302 or
    // 6309 found in base_avatar_id.
    EXPECT_EQ(sent(kDefaultConf)["base_id"].asInt(), kSewnHat);
    PopUpAvatarDefaultResult* result = resultPopup();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isOpen());
    EXPECT_EQ(text(result, "background.chant.point"), "＋12");
    // The result lists the hat's own values, so chant shows twelve with a full-width plus sign,
    // and magic, which belonged to the carried staff, is blank.
    EXPECT_EQ(text(result, "background.magic.point"), "");
    EXPECT_FALSE(shown(result, "background.skil_comment"));
    CSLoaderEx* layout = screen->getLayout();
    EXPECT_FALSE(shown(layout, "default_button"));
    EXPECT_EQ(text(layout, "status.status1.title"), "詠唱");
    EXPECT_EQ(text(layout, "status.status1.point"), "12");
    EXPECT_EQ(colorOf(screen, "status.status1.point").b, 255);
    // Blue text also has 255 in its blue part, so red is the part that tells white from blue.
    EXPECT_EQ(colorOf(screen, "status.status1.point").r, 255) << "white again";
    EXPECT_EQ(row(kSewnHat).base_avatar_id(), 6302) << "the server's row";
    // The popup counted 2 tickets before the restore, so 1 has to be left.
    EXPECT_EQ(UserItem::getInstance()->getValueFromPrimaryKey(9)->getNum(), 1) << "a ticket paid";
}

TEST_F(AvatarDetailTest, ARestoreGivenUpShowsNoResultAndKeepsTheLayout) {
    AvatarDetailScene* screen = detailOf(kSewnHat);
    ASSERT_NE(screen, nullptr);
    engine::Handle<AvatarDetailScene> keep(screen);
    CSPopup* popup = screen->getDefaultPopup();
    ASSERT_NE(popup, nullptr);
    tap(screen->getLayout(), "default_button");
    settle();
    tapAndGiveUp(popup, "add_button", kDefaultConf);
    // Giving up closes the confirmation as well. The row still has base 6309 and the first slot
    // its 20 points, so the button remains for another try.
    ASSERT_TRUE(stepUntil([&] { return waitForIdle() && !popup->isOpen(); }));
    settle();
    EXPECT_EQ(resultPopup(), nullptr);
    EXPECT_TRUE(shown(screen->getLayout(), "default_button"));
    EXPECT_EQ(text(screen->getLayout(), "status.status1.point"), "20");
    EXPECT_EQ(row(kSewnHat).base_avatar_id(), 6309);
}

class AvatarBareTest : public AvatarScreenTest {
protected:
    // Takes the place of the inherited SetUp to play a save without tickets or stones. The order
    // matters: the screens are prepared first, then the bare save is loaded.
    void SetUp() override {
        setUpAvatarScreens();
        // A fatal failure inside a helper leaves that helper alone, so it has to be asked for here
        // to stop the rest of the setup.
        if (HasFatalFailure()) return;
        play("avatars-bare");
    }
};

TEST_F(AvatarBareTest, WithoutTicketOrStonesTheRestoreOffersOnlyTheShop) {
    AvatarDetailScene* screen = detailOf(kSewnHat);
    ASSERT_NE(screen, nullptr);
    auto* popup = dynamic_cast<PopUpAvatarDefaultConfFromStone*>(screen->getDefaultPopup());
    ASSERT_NE(popup, nullptr);
    tap(screen->getLayout(), "default_button");
    settle();
    // With neither ticket nor stones there is nothing to confirm, so the add button gives way to
    // the shop.
    EXPECT_TRUE(shown(popup, "shop_button"));
    EXPECT_TRUE(shown(popup, "cancel_button"));
    EXPECT_FALSE(shown(popup, "add_button"));
    EXPECT_EQ(text(popup, "background.title"), "アバター初期化チケット不足");
    EXPECT_EQ(text(popup, "background.have_data.point"), "0");
}

TEST_F(AvatarBareTest, WithStonesTheStonePopupAsksToPay) {
    // Set before the screen opens, so that the popup is built for a player who can pay.
    UserData::getInstance()->getValue()->setRealMoneyPoint(30);
    AvatarDetailScene* screen = detailOf(kSewnHat);
    ASSERT_NE(screen, nullptr);
    CSPopup* popup = screen->getDefaultPopup();
    ASSERT_NE(dynamic_cast<PopUpAvatarDefaultConfFromStone*>(popup), nullptr);
    EXPECT_FALSE(shown(popup, "shop_button"));
    EXPECT_TRUE(shown(popup, "add_button"));
    // The same field that counts tickets in the ticket popup shows the stones here.
    EXPECT_EQ(text(popup, "background.have_data.point"), "30");
}

// ---- the wear picker ----

class AvatarWearTest : public AvatarScreenTest {
protected:
    AvatarListEquipmentScene* wear(PHPDefine::AvatarKind kind) {
        // Opened on top of another screen, so that a choice has somewhere to return to and
        // backBelow can check it.
        return pushOverBelow<AvatarListEquipmentScene>(AvatarListEquipmentScene::createScene(kind));
    }
};

TEST_F(AvatarWearTest, NothingWornLeavesRemoveOffAndNothingGrey) {
    AvatarListEquipmentScene* screen = wear(PHPDefine::kAvatarKindOther);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(enabled(screen->getLayout(), "remove_button"));
    // The picker lists avatars of the requested kind, and with none of them worn no icon is
    // greyed.
    for (int uId : shownUIds(screen->getList())) {
        EXPECT_EQ(masterKind(uId), PHPDefine::kAvatarKindOther);
        EXPECT_FALSE(greyed(screen->getList(), uId)) << uId;
    }
    EXPECT_EQ(text(screen->getLayout(), "background.header.have_num"), "6");
    EXPECT_EQ(text(screen->getLayout(), "background.header.max_num"), "500");
}

TEST_F(AvatarWearTest, TheWornAvatarDoesNothingAndAnotherIsWornBeforeTheReply) {
    AvatarListEquipmentScene* screen = wear(PHPDefine::kAvatarKindHead);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(enabled(screen->getLayout(), "remove_button"));
    EXPECT_TRUE(greyed(screen->getList(), kWornHat));
    EXPECT_FALSE(greyed(screen->getList(), kWiseHat));
    EXPECT_EQ(text(screen->getLayout(), "background.header.have_num"),
              std::to_string(UserAvatar::getOrCreate()->getHaveNum(PHPDefine::kAvatarKindHead)));
    // A tap on the worn avatar neither leaves the picker nor sends a request, so changing nothing
    // costs nothing.
    tapIcon(screen->getList(), kWornHat);
    settle();
    EXPECT_EQ(running<AvatarListEquipmentScene>(), screen) << "the worn one stays";
    EXPECT_TRUE(server->received(kEquipmentConf).empty());

    // Nothing waits between this tap and the next check, which shows that the equipment changes on
    // the device at once. It is read again after the reply to show that the answer leaves it in
    // place.
    tapIcon(screen->getList(), kWiseHat);
    EXPECT_EQ(UserAvatarEquipment::getOrCreate()->getUIDFromAvatarKind(PHPDefine::kAvatarKindHead), kWiseHat)
        << "worn on the device before the reply";
    EXPECT_TRUE(backBelow());
    ASSERT_TRUE(stepUntil([&] { return waitForIdle(); }));
    const engine::ValueMap posted = sent(kEquipmentConf);
    EXPECT_EQ(posted.at("id").asInt(), kWiseHat);
    EXPECT_EQ(posted.at("kind").asInt(), PHPDefine::kAvatarKindHead);
    EXPECT_EQ(UserAvatarEquipment::getOrCreate()->getUIDFromAvatarKind(PHPDefine::kAvatarKindHead), kWiseHat);
}

TEST_F(AvatarWearTest, RemoveEmptiesTheSlot) {
    AvatarListEquipmentScene* screen = wear(PHPDefine::kAvatarKindWeapon);
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "remove_button");
    EXPECT_EQ(UserAvatarEquipment::getOrCreate()->getUIDFromAvatarKind(PHPDefine::kAvatarKindWeapon), 0);
    EXPECT_TRUE(backBelow());
    ASSERT_TRUE(stepUntil([&] { return waitForIdle(); }));
    // Id 0 stands for an empty slot, in the request as on the device, so removing is the same post
    // as wearing with nothing chosen.
    EXPECT_EQ(sent(kEquipmentConf).at("id").asInt(), 0);
    EXPECT_EQ(UserAvatarEquipment::getOrCreate()->getUIDFromAvatarKind(PHPDefine::kAvatarKindWeapon), 0);
}

}  // namespace
