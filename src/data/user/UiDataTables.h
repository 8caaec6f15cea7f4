#pragma once

#include <string>

#include "data/user/UserAvatarEquipmentValue.h"
#include "data/user/UserCharacterValue.h"
#include "ui/UiDataProvider.h"

// The toolkit's reads (icons, character views, field strips) answered from the master and user
// tables. Each column the toolkit needs is read here and nowhere else.
class UiDataTables : public UiDataProvider {
public:
    UiDataProvider::AvatarPart avatar(int avatarId) const override;
    std::string cardIconPath(int cardId) const override;
    UiDataProvider::OwnedAvatar ownedAvatar(int uId) const override;
    UiDataProvider::WornAvatars wornAvatars() const override;
    std::string equipmentImagePath(int equipmentId, int imageType) const override;
    UiDataProvider::CharacterLook character(int characterId) const override;
    int questStageEffect(int questId) const override;

    // The rows as the toolkit takes them, for callers holding a row.
    static UiDataProvider::OwnedCharacter ownedCharacterOf(const UserCharacterValue& userCharacter);
    static UiDataProvider::WornAvatars wornAvatarsOf(const UserAvatarEquipmentValue& avatarEquipment);

    // Makes these the toolkit's answers.
    static void install();
};
