#pragma once

#include <array>
#include <string>

#include "core/PHPDefine.h"
#include "data/user/BaseUserData1.h"
#include "data/user/UserAvatarEquipmentValue.h"
#include "lib/BaseSingle.h"

class AvatarMasterValue;
class LWFNodeEx;

// The user table "user_avatar_equipment", one record; loaded in user batch 1, never cached.
template <class V>
class UserAvatarEquipmentBase : public BaseUserData1<V> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRecord(row); }
    std::string getTableName() override { return "user_avatar_equipment"; }
};

// The avatars the main character wears, one per slot (the avatar kinds), with the bonuses they
// add up to and the dressing of the main character's animations.
class UserAvatarEquipment : public UserAvatarEquipmentBase<UserAvatarEquipmentValue>,
                            public BaseSingle<UserAvatarEquipment> {
public:
    static constexpr const char* kDefaultWeaponImage = "chara_new_graphic_weapon(ID).png";
    static constexpr std::array<PHPDefine::AvatarKind, 4> kSlots{
        PHPDefine::kAvatarKindWeapon, PHPDefine::kAvatarKindHead, PHPDefine::kAvatarKindBody,
        PHPDefine::kAvatarKindOther};

    // The u_id worn in the slot; 0 for an empty slot, another kind, or before the table loads.
    int getUIDFromAvatarKind(PHPDefine::AvatarKind kind) const;
    // Writes the slot; another kind, or a table not loaded yet, writes nothing.
    void setUIDFromKind(int uId, PHPDefine::AvatarKind kind);

    // The bonuses of the worn avatars, each from the master row of its "base_avatar_id"; a slot
    // whose u_id the avatar table lacks adds nothing.
    int getTotalMagic() const;
    int getTotalChant() const;
    int getTotalInte() const;

    // Dresses the main character's animation in the worn avatars' pictures (weapon, body, head,
    // accessory); an empty slot keeps the animation's own images.
    void replaceEquipmentAvatar(LWFNodeEx* node, const std::string& weaponImage = kDefaultWeaponImage) const;

private:
    int getTotal(int (AvatarMasterValue::*bonus)() const) const;
};
