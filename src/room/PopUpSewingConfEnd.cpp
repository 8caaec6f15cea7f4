/*
 * Reads the base avatar from SewingManager at creation and shows what it carries. The base must
 * therefore still be selected there when the popup is made. makeStatusLines drops the zero
 * abilities, and init spreads the remaining lines over the label slots.
 */
#include "room/PopUpSewingConfEnd.h"

#include "data/master/AvatarMaster.h"
#include "data/master/AvatarSkillMaster.h"
#include "data/user/UserAvatar.h"
#include "room/SewingManager.h"
#include "ui/AvatarIcon.h"

std::vector<std::string> PopUpSewingConfEnd::makeStatusLines(const AvatarMasterValueEx& carried) {
    std::vector<std::string> lines;
    for (const auto& [title, value] : {std::pair<const char*, int>{"魔力", carried.magic()},
                                       {"詠唱", carried.chant()},
                                       {"知力", carried.inte()}}) {
        if (value != 0) lines.push_back(std::string(title) + "　　+" + std::to_string(value));
    }
    return lines;
}

bool PopUpSewingConfEnd::init() {
    if (!CSPopup::init(kFile, "background", {"close_button"})) return false;
    setCloseButtonCallback("close_button");
    const int baseId = SewingManager::getOrCreate()->getBaseId();
    // With no base selected the popup is still made, with only its close button wired.
    if (baseId == 0) return true;
    const UserAvatarValueEx& base = *UserAvatar::getOrCreate()->getValueFromPrimaryKey(baseId);
    // The abilities come from the record of base_avatar_id, while the icon below is that of
    // avatar_id; the two ids can differ.
    const AvatarMasterValueEx& carried = *AvatarMaster::getOrCreate()->getValueFromPrimaryKey(base.base_avatar_id());
    const std::vector<std::string> lines = makeStatusLines(carried);
    for (int i = 1; i <= kLineMax; ++i) {
        const std::string path = "background.status.data" + std::to_string(i);
        // Magic 5, chant 0 and inte 3 give two lines: magic in slot 1, inte in slot 2, and slot 3
        // is blanked and hidden.
        const bool filled = i <= static_cast<int>(lines.size());
        setLabelString(path, filled ? lines[i - 1] : "");
        setVisibleFromNameList({path}, filled, false);
    }
    if (carried.avatar_skill_id() != 0) {
        setLabelString("background.status.simple_comment",
                       AvatarSkillMaster::getOrCreate()->getValueFromPrimaryKey(carried.avatar_skill_id())->simple_comment());
    } else {
        setVisibleFromNameList({"background.status.simple_comment"}, false, false);
    }
    if (AvatarIcon* icon = AvatarIcon::create(base.avatar_id(), false, 0)) addChildCenter("background.icon", icon);
    return true;
}
