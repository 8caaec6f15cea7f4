/*
 * Draws the three sections from SewingManager's choice and the UserAvatar rows while the layer is
 * being made, so a changed choice needs a new layer. For each section init settles which avatar is
 * shown and whose abilities it carries, and setAvatarData draws that pair or the prompt. A filled
 * section also opens an avatar's detail when held.
 */
#include "room/SewingSceneLayer.h"

#include <memory>

#include "core/SceneBase.h"
#include "data/master/AvatarMaster.h"
#include "data/user/UserAvatar.h"
#include "room/AvatarDetailScene.h"
#include "room/SewingManager.h"
#include "ui/AvatarIcon.h"
#include "ui/TouchUtils.h"

bool SewingSceneLayer::init() {
    if (!CSLoaderEx::init(kFile, nullptr)) return false;
    const SewingManager* choice = SewingManager::getOrCreate();
    const UserAvatar* avatars = UserAvatar::getOrCreate();
    const int b = choice->getBaseId();
    const int c = choice->getCopyId();
    const UserAvatarValueEx& base = *avatars->getValueFromPrimaryKey(b);
    const UserAvatarValueEx& copy = *avatars->getValueFromPrimaryKey(c);
    // A sewing that changes nothing is refused.
    setButtonEnable("add_button", b != 0 && c != 0 && copy.base_avatar_id() != base.base_avatar_id());
    if (b != 0) {
        setAvatarData("base", base.avatar_id(), base.base_avatar_id());
    } else {
        setAvatarData("base", 0, 0);
    }
    if (c != 0) {
        setAvatarData("copy", copy.avatar_id(), copy.base_avatar_id());
    } else {
        setAvatarData("copy", 0, 0);
    }
    // The result is the base's avatar with the set the copy carries, which need not be the copy's
    // own: base 10 carrying 10 and copy 20 carrying 30 give 10 carrying 30. If either is not
    // chosen, one argument is 0 and the prompt shows.
    setAvatarData("result", b != 0 ? base.avatar_id() : 0, c != 0 ? copy.base_avatar_id() : 0);
    return true;
}

void SewingSceneLayer::setAvatarData(const std::string& section, int avatarId, int carriedId) {
    const std::string prefix = "select_data." + section;
    if (avatarId == 0 || carriedId == 0) {
        setVisibleFromNameList({prefix + ".icon.select_font"}, true, false);
        return;
    }
    if (AvatarIcon* icon = AvatarIcon::create(avatarId, false, 0)) replaceSprite(prefix + ".icon", icon);
    const AvatarMaster* masters = AvatarMaster::getOrCreate();
    setLabelString(prefix + ".name", masters->getValueFromPrimaryKey(avatarId)->name());
    setLabelString(prefix + ".status.text", masters->getValueFromPrimaryKey(carriedId)->makeSimpleStatusString());
    // Only the base's text is coloured: black while it carries its own set, blue when it carries
    // another's.
    if (section == "base") setLabelColor(prefix + ".status.text", avatarId == carriedId ? kOwnColor : kCarriedColor);
    setVisibleFromNameList({prefix + ".icon.select_font"}, false, false);
    std::shared_ptr<TouchUtils> touch = setTouchEventNode(prefix, false);
    if (!touch) return;
    // "result" counts as not the copy, so holding it opens the base's detail, the avatar it shows.
    const bool copySection = section == "copy";
    touch->setKeepTouchCallbackFunc(
        [copySection](engine::Node*) {
            // The choice is read when the hold fires, not when the section was drawn, and a row
            // with uid 0 opens nothing.
            const SewingManager* choice = SewingManager::getOrCreate();
            const int uId = copySection ? choice->getCopyId() : choice->getBaseId();
            const UserAvatarValueEx& row = *UserAvatar::getOrCreate()->getValueFromPrimaryKey(uId);
            if (row.u_id() == 0) return;
            if (engine::Scene* detail = AvatarDetailScene::createScene(row)) SceneBase::pushScene(detail);
        },
        kHoldSeconds);
}
