/*
 * Answers which avatar is worn in each slot, sums the worn avatars' bonuses and swaps their
 * pictures into an animation. Both jobs start from the single equipment record, whose slots hold
 * only u_ids, so each u_id is looked up in UserAvatar and the avatar found there leads to a row of
 * AvatarMaster. Bonuses follow the base avatar while pictures follow the avatar itself, so a sewn
 * avatar can draw on two master rows.
 */
#include "data/user/UserAvatarEquipment.h"

#include <vector>

#include "data/master/AvatarMaster.h"
#include "data/user/UserAvatar.h"
#include "ui/LWFNodeEx.h"

int UserAvatarEquipment::getUIDFromAvatarKind(PHPDefine::AvatarKind kind) const {
    const UserAvatarEquipmentValue* record = getValue();
    if (!record) return 0;
    switch (kind) {
        case PHPDefine::kAvatarKindWeapon: return record->weapon_u_id();
        case PHPDefine::kAvatarKindHead: return record->head_u_id();
        case PHPDefine::kAvatarKindBody: return record->body_u_id();
        case PHPDefine::kAvatarKindOther: return record->other_u_id();
        default: return 0;
    }
}

void UserAvatarEquipment::setUIDFromKind(int uId, PHPDefine::AvatarKind kind) {
    UserAvatarEquipmentValue* record = getValue();
    if (!record) return;
    switch (kind) {
        case PHPDefine::kAvatarKindWeapon: record->setWeaponUId(uId); break;
        case PHPDefine::kAvatarKindHead: record->setHeadUId(uId); break;
        case PHPDefine::kAvatarKindBody: record->setBodyUId(uId); break;
        case PHPDefine::kAvatarKindOther: record->setOtherUId(uId); break;
        default: break;
    }
}

// The three public totals differ only in the master getter passed as bonus. With getters returning
// 10, 0, 5 and 3 for the four slots, the total is 18.
int UserAvatarEquipment::getTotal(int (AvatarMasterValue::*bonus)() const) const {
    const UserAvatar* avatars = UserAvatar::getOrCreate();
    const AvatarMaster* masters = AvatarMaster::getOrCreate();
    int total = 0;
    for (PHPDefine::AvatarKind kind : kSlots) {
        const int uId = getUIDFromAvatarKind(kind);
        const UserAvatarValueEx* worn = avatars->getValueFromPrimaryKey(uId);
        // The row's own u_id shows whether the lookup found the worn avatar; a row with another id
        // must not add its bonus.
        if (worn->u_id() != uId) continue;
        total += (masters->getValueFromPrimaryKey(worn->base_avatar_id())->*bonus)();
    }
    return total;
}

int UserAvatarEquipment::getTotalMagic() const { return getTotal(&AvatarMasterValue::magic); }

int UserAvatarEquipment::getTotalChant() const { return getTotal(&AvatarMasterValue::chant); }

int UserAvatarEquipment::getTotalInte() const { return getTotal(&AvatarMasterValue::inte); }

void UserAvatarEquipment::replaceEquipmentAvatar(LWFNodeEx* node, const std::string& weaponImage) const {
    if (!node) return;
    struct Slot {
        PHPDefine::AvatarKind kind;
        std::vector<std::string> images;
    };
    const Slot slots[] = {
        {PHPDefine::kAvatarKindWeapon, {weaponImage}},
        {PHPDefine::kAvatarKindBody, {"chara_hime_body.png"}},
        {PHPDefine::kAvatarKindHead, {"chara_hime_head.png"}},
        {PHPDefine::kAvatarKindOther, {"chara_hime_acc.png", "chara_hime_acc_u.png", "chara_hime_acc_d.png"}},
    };
    const UserAvatar* avatars = UserAvatar::getOrCreate();
    const AvatarMaster* masters = AvatarMaster::getOrCreate();
    for (const Slot& slot : slots) {
        const int uId = getUIDFromAvatarKind(slot.kind);
        if (uId == 0) continue;
        // Takes avatar_id, not base_avatar_id, so sewing changes the bonuses but not the look.
        const int avatarId = avatars->getValueFromPrimaryKey(uId)->avatar_id();
        node->replaceImage(slot.images, masters->getValueFromPrimaryKey(avatarId)->getFlashImagePath());
    }
}
