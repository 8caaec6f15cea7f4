#include "data/user/UiDataTables.h"

#include <memory>

#include "data/master/AvatarMaster.h"
#include "data/master/CardMaster.h"
#include "data/master/CharacterMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/QuestMaster.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarEquipment.h"

UiDataProvider::AvatarPart UiDataTables::avatar(int avatarId) const {
    const AvatarMasterValueEx* row = AvatarMaster::getOrCreate()->getValueFromPrimaryKey(avatarId);
    return {row->set_id(), row->kind(), row->acc_kind()};
}

std::string UiDataTables::cardIconPath(int cardId) const {
    return CardMaster::getOrCreate()->getImagePath(cardId, CardMaster::kImageTypeIcon);
}

UiDataProvider::OwnedAvatar UiDataTables::ownedAvatar(int uId) const {
    const GenericRowValue* row = UserAvatar::getOrCreate()->getValueFromPrimaryKey(uId);
    return {row->getInt("avatar_id"), row->getInt("lock_flg") != 0, row->getInt("base_avatar_id")};
}

UiDataProvider::WornAvatars UiDataTables::wornAvatars() const {
    // Before the user tables load there is no record: every slot is bare.
    const GenericRowValue* record = UserAvatarEquipment::getOrCreate()->getValue();
    return record ? wornAvatarsOf(*record) : WornAvatars{};
}

std::string UiDataTables::equipmentImagePath(int equipmentId, int imageType) const {
    return EquipmentMaster::getOrCreate()->getImagePath(equipmentId, static_cast<EquipmentMaster::ImageType>(imageType));
}

UiDataProvider::CharacterLook UiDataTables::character(int characterId) const {
    const CharacterMasterValueEx* row = CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId);
    return {row->gender(), row->rarity()};
}

int UiDataTables::questStageEffect(int questId) const {
    return QuestMaster::getOrCreate()->getValueFromPrimaryKey(questId)->stage_effect();
}

UiDataProvider::OwnedCharacter UiDataTables::ownedCharacterOf(const GenericRowValue& userCharacter) {
    return {userCharacter.getInt("character_id"), userCharacter.getInt("lock_flg") != 0,
            userCharacter.getInt("limit_num"), userCharacter.getInt("new_flag") != 0};
}

UiDataProvider::WornAvatars UiDataTables::wornAvatarsOf(const GenericRowValue& avatarEquipment) {
    return {avatarEquipment.getInt("weapon_u_id"), avatarEquipment.getInt("head_u_id"),
            avatarEquipment.getInt("body_u_id"), avatarEquipment.getInt("other_u_id")};
}

void UiDataTables::install() { UiDataProvider::install(std::make_unique<UiDataTables>()); }
