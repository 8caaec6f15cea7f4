/*
 * Fills the avatar detail's layout from two master rows. init loads the layout file and hands both
 * rows to setMasterLayout, which may run again on the same layer. The own row gives the name,
 * story and picture, the carried row the points and skill text, and comparing their avatar ids
 * decides the colour and whether the restore button is hidden.
 */
#include "room/AvatarDetailSceneLayer.h"

#include <vector>

#include "data/master/AvatarMaster.h"
#include "data/master/AvatarSkillMaster.h"

bool AvatarDetailSceneLayer::init(const AvatarMasterValueEx& own, const AvatarMasterValueEx& carried) {
    if (!CSLoaderEx::init(kFile, nullptr)) return false;
    setMasterLayout(own, carried);
    return true;
}

std::string AvatarDetailSceneLayer::makeDetailImagePath(const AvatarMasterValueEx& avatar) {
    const char* file = nullptr;
    // Set 12 with kind 3 and acc_kind 2 gives "image/avatar/12/_detail_acc_u.png". A kind outside
    // 0 to 3 gives an empty path, which setMasterLayout takes as a sign to leave the picture
    // alone.
    switch (avatar.kind()) {
        case 0: file = "_detail_weapon.png"; break;
        case 1: file = "_detail_head.png"; break;
        case 2: file = "_detail_body.png"; break;
        case 3: file = avatar.acc_kind() == 2 ? "_detail_acc_u.png" : avatar.acc_kind() == 1 ? "_detail_acc_d.png" : "_detail_acc.png"; break;
        default: return "";
    }
    return "image/avatar/" + std::to_string(avatar.set_id()) + "/" + file;
}

void AvatarDetailSceneLayer::setMasterLayout(const AvatarMasterValueEx& own, const AvatarMasterValueEx& carried) {
    std::vector<std::string> hidden = {"status.status1", "status.status2", "status.status3"};
    const bool isOwn = carried.avatar_id() == own.avatar_id();
    if (isOwn) hidden.push_back("default_button");
    const engine::Color4 color = isOwn ? kOwnColor : kCarriedColor;
    for (const char* path : {"status.status1.point", "status.status2.point", "status.status3.point", "status.comment"}) {
        setLabelColor(path, color);
    }
    if (carried.avatar_skill_id() != 0) {
        setVisibleFromNameList({"status.comment", "status.comment.icon"}, true, false);
        setLabelString("status.comment", AvatarSkillMaster::getOrCreate()->getValueFromPrimaryKey(carried.avatar_skill_id())->comment());
    } else {
        hidden.push_back("status.comment");
        hidden.push_back("status.comment.icon");
    }
    // Hiding comes before the points, because setStatusPoint shows again just the slots it fills.
    // With magic 0, chant 30 and intelligence 12, chant takes slot 1, intelligence slot 2, and
    // slot 3 stays hidden.
    setVisibleFromNameList(hidden, false, true);
    int counter = 0;
    setStatusPoint("魔力", carried.magic(), counter);
    setStatusPoint("詠唱", carried.chant(), counter);
    setStatusPoint("知力", carried.inte(), counter);
    setLabelString("name.text", own.name());
    setLabelString("story.background.text", own.story());
    const std::string image = makeDetailImagePath(own);
    if (image.empty()) return;
    replaceSprite("detail_image", image);
    // The raise is added to the sprite's present height, so raised_ limits it to once per layer; a
    // second call would otherwise lift the picture by another 20.
    if (engine::Node* sprite = searchChild("detail_image"); sprite && !raised_) {
        sprite->setPositionY(sprite->position().y + kImageRaise);
        raised_ = true;
    }
}

void AvatarDetailSceneLayer::setStatusPoint(const std::string& title, int value, int& counter) {
    if (value == 0) return;
    ++counter;
    const std::string slot = "status.status" + std::to_string(counter);
    setVisibleFromNameList({slot}, true, false);
    setLabelString(slot + ".title", title);
    setLabelStringFromInt(slot + ".point", value);
}
