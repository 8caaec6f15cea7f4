/*
 * Shows the avatar master's own values for one avatar, filled in completely at creation; another
 * avatar needs another popup. Abilities and skill that are zero in the master are left out of the
 * display.
 */
#include "room/PopUpAvatarDefaultResult.h"

#include <string>

#include "data/master/AvatarMaster.h"
#include "data/master/AvatarSkillMaster.h"
#include "engine/Sprite.h"

bool PopUpAvatarDefaultResult::init(int avatarId) {
    if (!CSPopup::init(kFile, "background", {"cancel_button"})) return false;
    setCloseButtonCallback("cancel_button");
    const AvatarMasterValueEx& avatar = *AvatarMaster::getOrCreate()->getValueFromPrimaryKey(avatarId);
    setLabelString("background.avatar_name", avatar.name());
    for (const auto& [path, value] : {std::pair<const char*, int>{"background.magic.point", avatar.magic()},
                                      {"background.chant.point", avatar.chant()},
                                      {"background.inte.point", avatar.inte()}}) {
        // A value of 12 reads "＋12"; a zero blanks the label, so no "＋0" appears.
        setLabelString(path, value != 0 ? "＋" + std::to_string(value) : "");
    }
    if (avatar.avatar_skill_id() != 0) {
        setLabelString("background.skil_comment",
                       AvatarSkillMaster::getOrCreate()->getValueFromPrimaryKey(avatar.avatar_skill_id())->name());
    } else {
        // Skill id 0 means no skill, so the name label and its three companion nodes are hidden
        // together.
        setVisibleFromNameList({"background.skill1", "background.skill2", "background.skill3", "background.skil_comment"},
                               false, false);
    }
    if (engine::Sprite* icon = engine::Sprite::create(avatar.makeIconImagePath())) addChildCenter("background.avatar_icon", icon);
    return true;
}
