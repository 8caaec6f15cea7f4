/*
 * Exercises the player's avatars and the slots they are worn in. Equipping, sewing, locking and
 * selling change the tables on the device at once and then send a request; the reply confirms the
 * change, and a failure, once its popup is answered, puts the old state back. The remaining tests
 * work on the loaded tables without waiting for a server: sorting, counts, bonus totals, the
 * avatar book and the pictures swapped into the main character's animation.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarBook.h"
#include "data/user/UserAvatarEquipment.h"
#include "data/user/UserData.h"
#include "ui/LWFNodeEx.h"

namespace {

using datatest::at;
using datatest::json;

constexpr const char* kSell = "/item_data/avatar/sell_conf.php";

// The avatar requests and questions against the local server, over the returning player's tables:
// the travellers' set (avatars 1 to 4, u_ids 1 to 4) worn whole and a second hat, u_id 5.
class AvatarTest : public datatest::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        loadAllTables();
        // The reset follows the loads, so each test begins with loaded tables and a freshly reset
        // server.
        ASSERT_TRUE(server->reset());
        avatars = UserAvatar::_instance;
        equipment = UserAvatarEquipment::_instance;
        ASSERT_EQ(avatars->getValueMax(), 5);
    }
    // Looks the row up again on each call, so an expectation reads the table as it stands then,
    // not as it stood before a request.
    const UserAvatarValueEx& avatar(int uId) const { return *avatars->getValueFromPrimaryKey(uId); }
    int head() const { return equipment->getUIDFromAvatarKind(PHPDefine::kAvatarKindHead); }
    // The sort kind is kept by the table after this call, which is why SortKinds can ask for it
    // afterwards.
    std::vector<int> sorted(const std::string& button) {
        avatars->setSortKindFromString(button);
        std::vector<UserAvatarValueEx> rows;
        avatars->getValueToVectorFromSortKind(rows);
        std::vector<int> uIds;
        for (const auto& row : rows) uIds.push_back(row.u_id());
        return uIds;
    }

    UserAvatar* avatars = nullptr;
    UserAvatarEquipment* equipment = nullptr;
};

TEST_F(AvatarTest, EquipSewingLockAndSaleGivenUpPutTheirChangeBack) {
    // One refusal is queued for each of the three paths; sewing goes out on kCopyConfPath. The
    // sale gets an HTTP error further down, which leads to a different popup.
    for (const char* path : {UserAvatar::kEquipmentConfPath, UserAvatar::kCopyConfPath, UserAvatar::kLockConfPath}) {
        ASSERT_TRUE(server->script(path, R"([{"code": 3}])"));
    }
    // The second hat takes the slot of hat 2, so 5 is expected now and 2 again after the failure.
    ASSERT_TRUE(avatars->equipmentConfRequest(5, PHPDefine::kAvatarKindHead));
    EXPECT_EQ(head(), 5) << "worn at once";
    ASSERT_TRUE(stepUntilFailed());
    ASSERT_TRUE(answerStartOverPopup("UnexpectedErrorPopup"));
    EXPECT_EQ(head(), 2);

    ASSERT_TRUE(avatars->sewingConfRequest(5, 4));
    EXPECT_EQ(avatar(5).base_avatar_id(), 4) << "sewn at once";
    ASSERT_TRUE(stepUntilFailed());
    ASSERT_TRUE(answerStartOverPopup("UnexpectedErrorPopup"));
    EXPECT_EQ(avatar(5).base_avatar_id(), 2);

    // The request flips the flag and takes no target state. u_id 2 starts locked, so this unlocks
    // it.
    ASSERT_TRUE(avatars->lockConfRequest(2));
    EXPECT_FALSE(avatar(2).lock_flg()) << "unlocked at once";
    ASSERT_TRUE(stepUntilFailed());
    ASSERT_TRUE(answerStartOverPopup("UnexpectedErrorPopup"));
    EXPECT_TRUE(avatar(2).lock_flg());
    // Still the starting amount, although the refused sewing would have cost 10, as the next test
    // shows.
    EXPECT_EQ(UserData::_instance->getValue()->getRealMoneyPoint(), 120);

    ASSERT_TRUE(server->script(kSell, R"([{"http": 500}])"));
    // The pointer is taken before the sale, to show afterwards that the same row object returns
    // and not a new one built from its data.
    const UserAvatarValueEx* hat = avatars->getValueFromPrimaryKey(5);
    ASSERT_TRUE(avatars->sellConfRequest({5}));
    EXPECT_EQ(avatars->findValue(5), nullptr) << "sold at once";
    ASSERT_TRUE(stepUntilFailed());
    ASSERT_TRUE(answerStartOverPopup("HttpConnectErrorPopUp"));
    EXPECT_EQ(avatars->getValueFromPrimaryKey(5), hat);
    EXPECT_EQ(UserData::_instance->getValue()->getGameMoney(), 5000);
}

TEST_F(AvatarTest, EachRequestTakesItsReply) {
    ASSERT_TRUE(avatars->equipmentConfRequest(5, 1));
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(head(), 5);
    EXPECT_EQ(sent(UserAvatar::kEquipmentConfPath).at("id").asInt(), 5);
    EXPECT_EQ(sent(UserAvatar::kEquipmentConfPath).at("kind").asInt(), 1);

    ASSERT_TRUE(avatars->sewingConfRequest(5, 4));
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(avatar(5).base_avatar_id(), 4);
    // Sewing costs 10 of the 120 points, and the return to the default below costs another 10.
    EXPECT_EQ(UserData::_instance->getValue()->getRealMoneyPoint(), 110);
    EXPECT_EQ(sent(UserAvatar::kCopyConfPath).at("copy_id").asInt(), 4);

    // Back to the avatar's own id: u_id 5 is avatar 2, so its base goes from 4 to 2. Unlike
    // sewing, this waits for the reply.
    ASSERT_TRUE(avatars->defaultConfRequest(5));
    EXPECT_EQ(avatar(5).base_avatar_id(), 4) << "nothing changes before the reply";
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(avatar(5).base_avatar_id(), 2);
    EXPECT_EQ(UserData::_instance->getValue()->getRealMoneyPoint(), 100);

    ASSERT_TRUE(avatars->lockConfRequest(5));
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_TRUE(avatar(5).lock_flg());
    // The server sells no locked or worn avatar.
    ASSERT_TRUE(avatars->lockConfRequest(5));
    ASSERT_TRUE(equipment->getUIDFromAvatarKind(PHPDefine::kAvatarKindHead) == 5 && avatars->equipmentConfRequest(2, 1));
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_FALSE(avatar(5).lock_flg());

    ASSERT_TRUE(avatars->sellConfRequest({5}));
    EXPECT_EQ(avatars->findValue(5), nullptr);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(UserData::_instance->getValue()->getGameMoney(), 5000 + 100) << "the hat's sell_money";
    EXPECT_EQ(avatars->getRequestState(), UserAvatar::kStateApplied);
    // The ids travel as one string, not as a JSON list.
    EXPECT_EQ(sent(kSell).at("list").asString(), "5");
}

TEST_F(AvatarTest, SewingWithNoCopyTakesTheAvatarsOwnId) {
    ASSERT_TRUE(server->script(UserAvatar::kCopyConfPath, R"([{"code": 3}])"));
    // With the base moved to 4 first, the 2 read below can only have been written by the request.
    // No reply is awaited, so the reads show the change made on the device.
    avatars->findValue(5)->setBaseAvatarId(4);
    ASSERT_TRUE(avatars->sewingConfRequest(5, 0));
    EXPECT_EQ(avatar(5).base_avatar_id(), 2);
    EXPECT_EQ(avatar(5).avatar_id(), 2);
}

TEST_F(AvatarTest, ALockReplyWithoutARowChangesNothing) {
    // Two replies for two requests: the first has no data at all, the second a row with u_id 0.
    ASSERT_TRUE(server->script(UserAvatar::kLockConfPath, R"([{"result": {}}, {"result": {"data": {"u_id": 0}}}])"));
    ASSERT_TRUE(avatars->lockConfRequest(5));
    ASSERT_TRUE(avatars->lockConfRequest(5));
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_FALSE(avatar(5).lock_flg()) << "flipped twice on the device, and the replies hold no row";
    // The count would be 6 if the row with u_id 0 had been stored.
    EXPECT_EQ(avatars->getValueMax(), 5);
}

TEST_F(AvatarTest, SortKinds) {
    // Masters: avatar 1 weapon (magic 3, skill 1), 2 head (chant 5, inte 3, skill 2), 3 body (inte 2,
    // no skill), 4 accessory (1 each, skill 3), all of one set; u_ids 1 to 4 are those avatars.
    avatars->delValue(5);
    struct Case {
        const char* button;
        int kind;
        std::vector<int> order;
    };
    // Bonuses sort from high to low, with ties in ascending u_id: for magic, avatar 1 has 3,
    // avatar 4 has 1, and 2 and 3 have none, which gives 1, 4, 2, 3. Skills sort by ascending id,
    // with the avatar lacking one at the end. An unknown button name selects the default kind.
    const Case cases[] = {
        {"nothing", UserAvatar::kSortKindDefault, {1, 2, 3, 4}},
        {"kind_button", UserAvatar::kSortKindKind, {1, 2, 3, 4}},
        {"magic_button", UserAvatar::kSortKindMagic, {1, 4, 2, 3}},
        {"chant_button", UserAvatar::kSortKindChant, {2, 4, 1, 3}},
        {"inte_button", UserAvatar::kSortKindInte, {2, 3, 4, 1}},
        {"skill_button", UserAvatar::kSortKindSkill, {1, 2, 4, 3}},
        {"get_date_button", UserAvatar::kSortKindGetDate, {4, 1, 2, 3}},
        {"set_button", UserAvatar::kSortKindSet, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sorted(c.button), c.order) << c.button;
        EXPECT_EQ(avatars->getSortKind(), c.kind) << c.button;
    }
    // With a skill before without; two without a skill: neither comes first.
    avatars->setSortKindFromString("skill_button");
    // Base 3 has no skill, so u_id 4 now counts as having none: the comparison goes by the base,
    // not by the avatar itself.
    avatars->findValue(4)->setBaseAvatarId(3);
    EXPECT_TRUE(avatars->sortMethod(avatar(2), avatar(4)));
    EXPECT_FALSE(avatars->sortMethod(avatar(4), avatar(2)));
    // False in both directions means equal. Standard sorts need this strict ordering, and two rows
    // each claiming to come first would break them.
    EXPECT_FALSE(avatars->sortMethod(avatar(3), avatar(4)));
    EXPECT_FALSE(avatars->sortMethod(avatar(4), avatar(3)));
}

TEST_F(AvatarTest, CountsTotalsAndWhatIsWorn) {
    EXPECT_EQ(avatars->getHaveNum(UserAvatar::kAvatarKindAll), 5);
    EXPECT_EQ(avatars->getHaveNum(PHPDefine::kAvatarKindHead), 2);
    avatars->findValue(5)->setBaseAvatarId(4);
    EXPECT_EQ(avatars->getHaveNum(PHPDefine::kAvatarKindHead), 2) << "by the avatar it is, not its base";
    EXPECT_EQ(avatars->getHaveNum(PHPDefine::kAvatarKindOther), 1);

    // Sums over the four worn avatars: magic 3 + 1, chant 5 + 1, inte 3 + 2 + 1.
    EXPECT_EQ(equipment->getTotalMagic(), 4);
    EXPECT_EQ(equipment->getTotalChant(), 6);
    EXPECT_EQ(equipment->getTotalInte(), 6);
    // Hat 5 is still avatar 2 but has base 4, so the head gives 1 chant in place of 5, and the
    // accessory adds its 1.
    equipment->setUIDFromKind(5, PHPDefine::kAvatarKindHead);
    EXPECT_EQ(equipment->getTotalChant(), 2) << "the bonuses of the worn avatar's base";
    equipment->setUIDFromKind(77, PHPDefine::kAvatarKindHead);
    EXPECT_EQ(equipment->getTotalInte(), 3) << "a u_id the table lacks adds nothing";
    // There is no slot for kind 4: the write is dropped and the read gives 0.
    equipment->setUIDFromKind(9, static_cast<PHPDefine::AvatarKind>(4));
    EXPECT_EQ(equipment->getUIDFromAvatarKind(static_cast<PHPDefine::AvatarKind>(4)), 0);

    EXPECT_TRUE(avatar(1).isEquipment());
    // The head slot holds 77 by now, so u_id 2 is no longer worn.
    EXPECT_FALSE(avatar(2).isEquipment());
}

TEST_F(AvatarTest, ANewAvatarEntersTheBookOnce) {
    UserAvatarBook* book = UserAvatarBook::_instance;
    ASSERT_EQ(book->findValue(7), nullptr);
    // Storing a row in the player's table is what writes the book. The second copy of avatar 7,
    // dated later, leaves the first date alone.
    avatars->setValue(8, json(R"({"own_id": 1001, "u_id": 8, "avatar_id": 7, "insert_date": "2024-04-09 10:11:12"})"));
    EXPECT_EQ(book->getValueFromPrimaryKey(7)->getFirstInsertDate(), at("2024-04-09 10:11:12"));
    avatars->setValue(9, json(R"({"own_id": 1001, "u_id": 9, "avatar_id": 7, "insert_date": "2024-05-01 00:00:00"})"));
    EXPECT_EQ(book->getValueFromPrimaryKey(7)->getFirstInsertDate(), at("2024-04-09 10:11:12"));
}

TEST_F(AvatarTest, TheMainCharacterWearsTheAvatarsPictures) {
    // The animation has to be on disk before the node is created from it. Its list holds one name
    // per replaceable picture, plus chara_face.png, which belongs to no avatar.
    paths->writeFile("writable/flash/lwf/chara/hime.lwf", R"({"version": 1, "stage": [100, 100], "fps": 30,
      "images": ["chara_new_graphic_weapon(ID).png", "chara_hime_head.png", "chara_hime_body.png",
                 "chara_hime_acc.png", "chara_hime_acc_u.png", "chara_hime_acc_d.png", "chara_face.png"],
      "root": {"frames": 2}})");
    engine::Handle<LWFNodeEx> node(LWFNodeEx::create("flash/lwf/chara/hime.lwf"));
    ASSERT_TRUE(node);
    // An empty slot, to show that its picture keeps the animation's own name.
    equipment->setUIDFromKind(0, PHPDefine::kAvatarKindBody);
    equipment->replaceEquipmentAvatar(node.get());
    // The worn avatars are all of set 1, hence the folder. The one accessory supplies three
    // pictures: acc, acc_u and acc_d.
    const std::map<std::string, std::string> expected = {
        {"chara_new_graphic_weapon(ID).png", "image/avatar/1/weapon.png"},
        {"chara_hime_head.png", "image/avatar/1/chara_head.png"},
        {"chara_hime_body.png", "chara_hime_body.png"},
        {"chara_hime_acc.png", "image/avatar/1/acc.png"},
        {"chara_hime_acc_u.png", "image/avatar/1/acc_u.png"},
        {"chara_hime_acc_d.png", "image/avatar/1/acc_d.png"},
        {"chara_face.png", "chara_face.png"},
    };
    EXPECT_EQ(node->imageMap(), expected);
}

}  // namespace
