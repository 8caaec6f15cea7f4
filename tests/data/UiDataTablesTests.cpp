/*
 * Checks what UiDataTables answers the icon toolkit from rows of the master and user tables. The
 * fixture fills the tables from JSON and clears both DataBaseManager and the installed
 * UiDataProvider around each test, since these are shared state. Two tests ask a UiDataTables
 * object directly; the last one goes through AvatarIcon, whose answers change from defaults to
 * table rows once DataBaseManager::createInstance has run.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/master/AvatarMaster.h"
#include "data/master/CardMaster.h"
#include "data/master/CharacterMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/QuestMaster.h"
#include "data/user/DataBaseManager.h"
#include "data/user/UiDataTables.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarEquipment.h"
#include "data/user/UserCharacter.h"
#include "support/TempPaths.h"
#include "ui/AvatarIcon.h"
#include "ui/CharaIconSprite.h"
#include "ui/UiDataProvider.h"

namespace {

using datatest::fill;

class UiDataTablesTest : public datatest::TableTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the steps here run while it is
        // in place.
        TableTest::SetUp();
        DataBaseManager::destroyInstance();
        UiDataProvider::install(nullptr);
        // The values of avatar 101 differ from column to column, so a read of the wrong one shows.
        fill<AvatarMaster>(R"({"update_time": 1,
          "1": {"avatar_id": 101, "set_id": 5, "kind": 3, "acc_kind": 2},
          "2": {"avatar_id": 102, "set_id": 6, "kind": 2, "acc_kind": 0}})");
        fill<CardMaster>(R"({"update_time": 1, "1": {"card_id": 1, "rarity": 3}, "2": {"card_id": 2, "rarity": 12}})");
        fill<EquipmentMaster>(R"({"update_time": 1,
          "1": {"equipment_id": 7, "equipment_root_id": 4}, "2": {"equipment_id": 8, "equipment_root_id": 0}})");
        fill<CharacterMaster>(R"({"update_time": 1, "1": {"character_id": 2, "gender": 1, "rarity": 5}})");
        fill<QuestMaster>(R"({"update_time": 1, "1": {"quest_id": 1002, "stage_effect": 3}})");
        // Row a stands on another avatar's base (101 on 102) and is locked; row b has its own id
        // as base and is not locked. The marks counted in the last test rest on this.
        fill<UserAvatar>(R"({"update_time": 1,
          "a": {"u_id": 21, "avatar_id": 101, "lock_flg": 1, "base_avatar_id": 102},
          "b": {"u_id": 22, "avatar_id": 102, "lock_flg": 0, "base_avatar_id": 102}})");
    }
    void TearDown() override {
        UiDataProvider::install(nullptr);
        DataBaseManager::destroyInstance();
        TableTest::TearDown();
    }
    support::TempPaths paths;
};

TEST_F(UiDataTablesTest, TheToolkitsReadsComeFromTheirRows) {
    const UiDataTables tables;
    const UiDataProvider::AvatarPart part = tables.avatar(101);
    EXPECT_EQ(part.setId, 5);
    EXPECT_EQ(part.kind, 3);
    EXPECT_EQ(part.accKind, 2);
    EXPECT_EQ(tables.avatar(999).setId, 0) << "the default row";
    EXPECT_EQ(tables.cardIconPath(1), "image/card/card03/icon.png");
    // The rarity is padded to two digits: 3 gives card03 and 12 gives card12, while the unlisted
    // card 9 reads rarity 0.
    EXPECT_EQ(tables.cardIconPath(2), "image/card/card12/icon.png");
    EXPECT_EQ(tables.cardIconPath(9), "image/card/card00/icon.png");
    const UiDataProvider::OwnedAvatar owned = tables.ownedAvatar(21);
    EXPECT_EQ(owned.avatarId, 101);
    EXPECT_TRUE(owned.locked);
    EXPECT_EQ(owned.baseAvatarId, 102);
    // The folder is the root id 4, not the equipment id 7; the second argument picks the icon or
    // the weapon picture.
    EXPECT_EQ(tables.equipmentImagePath(7, 1), "image/equipment/4/icon.png");
    EXPECT_EQ(tables.equipmentImagePath(7, 2), "image/equipment/4/weapon.png");
    EXPECT_EQ(tables.equipmentImagePath(8, 1), "") << "no root id";
    const UiDataProvider::CharacterLook look = tables.character(2);
    EXPECT_EQ(look.gender, 1);
    EXPECT_EQ(look.rarity, 5);
    EXPECT_EQ(tables.questStageEffect(1002), 3);
    EXPECT_EQ(tables.questStageEffect(1), 0);
}

TEST_F(UiDataTablesTest, WornAvatarsAreBareUntilTheRecordLoadsAndRowsConvertAsTheyRead) {
    const UiDataTables tables;
    EXPECT_EQ(tables.wornAvatars().bodyUId, 0);
    fill<UserAvatarEquipment>(
        R"({"update_time": 1, "1": {"weapon_u_id": 0, "head_u_id": 0, "body_u_id": 22, "other_u_id": 21}})");
    const UiDataProvider::WornAvatars worn = tables.wornAvatars();
    EXPECT_EQ(worn.bodyUId, 22);
    // u_id 21 comes from other_u_id, which is the slot of kind 3.
    EXPECT_EQ(worn.uidOfKind(3), 21);
    EXPECT_EQ(worn.uidOfKind(0), 0);
    EXPECT_EQ(worn.uidOfKind(4), 0);

    fill<UserCharacter>(R"({"update_time": 1,
      "a": {"u_id": 5, "character_id": 2, "lock_flg": 1, "limit_num": 3, "new_flag": 1}})");
    const UiDataProvider::OwnedCharacter character =
        UiDataTables::ownedCharacterOf(*UserCharacter::getOrCreate()->getValueFromPrimaryKey(5));
    EXPECT_EQ(character.characterId, 2);
    EXPECT_TRUE(character.locked);
    EXPECT_EQ(character.limitNum, 3);
    EXPECT_TRUE(character.isNew);
}

// From the data layer's start on, the icons read the tables.
TEST_F(UiDataTablesTest, TheDataLayerAnswersTheIcons) {
    fill<UserAvatarEquipment>(
        R"({"update_time": 1, "1": {"weapon_u_id": 0, "head_u_id": 0, "body_u_id": 22, "other_u_id": 21}})");
    EXPECT_EQ(AvatarIcon::makeImagePath(101), "image/avatar/0/_thum_weapon.png") << "no tables before the start";
    ASSERT_TRUE(DataBaseManager::createInstance());
    // Avatar 101 now has its row: set 5 gives the folder, kind 3 with acc_kind 2 the picture.
    EXPECT_EQ(AvatarIcon::makeImagePath(101), "image/avatar/5/_thum_acc_u.png");
    AvatarIcon* worn = AvatarIcon::createFromUserUniqueId(21, false);
    ASSERT_NE(worn, nullptr);
    EXPECT_TRUE(worn->getLockFlag());
    EXPECT_EQ(worn->getIconPath(), "image/avatar/5/_thum_acc_u.png");
    EXPECT_EQ(worn->children().size(), 3u) << "the lock, worn and dyed marks";
    // u_id 22 is worn as the body, unlocked and on its own base, so two of the three marks fall
    // away.
    EXPECT_EQ(AvatarIcon::createFromUserUniqueId(22, false)->children().size(), 1u) << "worn only";
}

}  // namespace
