/*
 * Answers the toolkit's questions by looking up a master or user row and copying out the few
 * columns needed. It keeps no state: each call fetches the table anew through getOrCreate, so a
 * table replaced by a reload is picked up by the next call. Results are values and stay usable
 * after the row is gone.
 */
#include "data/user/UiDataTables.h"

#include <memory>

#include "data/master/AvatarMaster.h"
#include "data/master/CardMaster.h"
#include "data/master/CharacterMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/QuestMaster.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarEquipment.h"

// The row is used without a null check, so this relies on the lookup returning a record for
// unknown ids too.
UiDataProvider::AvatarPart UiDataTables::avatar(int avatarId) const {
    const AvatarMasterValueEx* row = AvatarMaster::getOrCreate()->getValueFromPrimaryKey(avatarId);
    return {row->set_id(), row->kind(), row->acc_kind()};
}

std::string UiDataTables::cardIconPath(int cardId) const {
    return CardMaster::getOrCreate()->getImagePath(cardId, CardMaster::kImageTypeIcon);
}

UiDataProvider::OwnedAvatar UiDataTables::ownedAvatar(int uId) const {
    const UserAvatarValue* row = UserAvatar::getOrCreate()->getValueFromPrimaryKey(uId);
    return {row->avatar_id(), row->lock_flg(), row->base_avatar_id()};
}

UiDataProvider::WornAvatars UiDataTables::wornAvatars() const {
    // Before the user tables load there is no record: every slot is bare.
    const UserAvatarEquipmentValue* record = UserAvatarEquipment::getOrCreate()->getValue();
    return record ? wornAvatarsOf(*record) : WornAvatars{};
}

std::string UiDataTables::equipmentImagePath(int equipmentId, int imageType) const {
    // The toolkit passes a plain int, and the cast checks nothing: the number must already be one
    // of EquipmentMaster's image types.
    return EquipmentMaster::getOrCreate()->getImagePath(equipmentId, static_cast<EquipmentMaster::ImageType>(imageType));
}

UiDataProvider::CharacterLook UiDataTables::character(int characterId) const {
    const CharacterMasterValueEx* row = CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId);
    return {row->gender(), row->rarity()};
}

int UiDataTables::questStageEffect(int questId) const {
    return QuestMaster::getOrCreate()->getValueFromPrimaryKey(questId)->stage_effect();
}

UiDataProvider::OwnedCharacter UiDataTables::ownedCharacterOf(const UserCharacterValue& userCharacter) {
    return {userCharacter.character_id(), userCharacter.lock_flg(), userCharacter.limit_num(), userCharacter.new_flag()};
}

UiDataProvider::WornAvatars UiDataTables::wornAvatarsOf(const UserAvatarEquipmentValue& avatarEquipment) {
    // Filled by position: weapon, head, body, other. Swapping two would show avatars in the wrong
    // slots without a compile error.
    return {avatarEquipment.weapon_u_id(), avatarEquipment.head_u_id(), avatarEquipment.body_u_id(),
            avatarEquipment.other_u_id()};
}

// The provider takes ownership of the new object.
void UiDataTables::install() { UiDataProvider::install(std::make_unique<UiDataTables>()); }
