/*
 * Fills each row from the worn slot of the same index. The slot gives a uid, the uid an owned
 * avatar, and that row two master ids: avatar_id for name and icon, base_avatar_id for skill and
 * bonuses. Cells are reused, so a fill first clears what the last one left, then takes either the
 * empty-slot path or the worn-avatar path.
 */
#include "room/MainCharacterEquipmentTable.h"

#include <string>

#include "data/master/AvatarMaster.h"
#include "data/master/AvatarSkillMaster.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarEquipment.h"
#include "ui/AvatarIcon.h"
#include "ui/CSLoaderEx.h"

namespace {

// Indexed by row, so the order must match UserAvatarEquipment::kSlots.
constexpr const char* kKindLabels[4] = {"background.weapon", "background.head", "background.body", "background.other"};
constexpr const char* kComment = "background.frame.comment";

}  // namespace

bool MainCharacterEquipmentTable::init() {
    if (!CSTableView::init(kCellFile, kViewSize, true)) return false;
    setPositionX(180);
    return true;
}

void MainCharacterEquipmentTable::csbDataConvert(CSLoaderEx* layout, size_t kind) {
    if (!layout || kind >= kRows) return;
    // All four labels go first, since a reused cell may still show another row's; the empty-slot
    // path below turns its own back on.
    layout->setVisibleFromNameList({kKindLabels[0], kKindLabels[1], kKindLabels[2], kKindLabels[3]}, false, false);
    engine::Node* iconNode = layout->searchChild("background.icon");
    // Without this a reused cell would stack the new icon on the old one, or keep an icon in an
    // emptied slot.
    if (iconNode) iconNode->removeAllChildren();
    if (engine::Node* comment = layout->searchChild(kComment)) {
        // A reused cell may be halfway through the alternation of its last avatar.
        comment->stopAllActions();
        comment->setOpacity(255);
    }

    const int uId = UserAvatarEquipment::getOrCreate()->getUIDFromAvatarKind(UserAvatarEquipment::kSlots[kind]);
    const UserAvatarValueEx* owned = uId != 0 ? UserAvatar::getOrCreate()->getValueFromPrimaryKey(uId) : nullptr;
    const int avatarId = owned ? owned->avatar_id() : 0;
    const int baseId = owned ? owned->base_avatar_id() : 0;
    // Catches an empty slot (uid 0), a uid without an owned row, and a row whose base id is 0. All
    // three show the kind's label alone.
    if (baseId == 0) {
        layout->setVisibleFromNameList({kComment, "background.name"}, false, false);
        layout->setVisibleFromNameList({kKindLabels[kind]}, true, false);
        return;
    }
    const AvatarMaster* avatars = AvatarMaster::getOrCreate();
    // Turned on again because the empty-slot path may have hidden both in this cell.
    layout->setVisibleFromNameList({kComment, "background.name"}, true, false);
    layout->setLabelString("background.name", avatars->getValueFromPrimaryKey(avatarId)->name());
    // If avatar_id is 12 and base_avatar_id is 30, the row shows the name and icon of 12 with the
    // skill and bonuses of 30.
    const AvatarMasterValueEx* carried = avatars->getValueFromPrimaryKey(baseId);
    const bool hasSkill = carried->avatar_skill_id() != 0;
    const bool hasBonus = carried->magic() != 0 || carried->chant() != 0 || carried->inte() != 0;
    const std::string skill =
        hasSkill ? AvatarSkillMaster::getOrCreate()->getValueFromPrimaryKey(carried->avatar_skill_id())->simple_comment() : "";
    // With both a skill and bonuses the one comment label alternates between the two texts; with
    // one of them it stays on that text.
    if (hasSkill && hasBonus) {
        layout->routineTextChange(kComment, skill, carried->makeSimpleStatusString());
    } else if (hasSkill) {
        layout->setLabelString(kComment, skill);
    } else if (hasBonus) {
        layout->setLabelString(kComment, carried->makeSimpleStatusString());
    } else {
        // An empty text must still be set, or a reused cell would keep the last avatar's comment.
        layout->setLabelString(kComment, "");
    }
    // Set on each fill of a worn row, black included, so that a reused cell loses the colour of a
    // carried comment.
    layout->setLabelColor(kComment, baseId == avatarId ? engine::Color4{0, 0, 0, 255} : kSewnColor);
    if (iconNode) {
        if (AvatarIcon* icon = AvatarIcon::create(avatarId, false, 0)) {
            // Within the 65-point row.
            icon->setScale(0.8f);
            icon->setPosition(iconNode->contentSize().width / 2, iconNode->contentSize().height / 2);
            iconNode->addChild(icon);
        }
    }
}
