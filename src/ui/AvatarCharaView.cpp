/*
 * Dresses the movie character by swapping pictures inside the loaded movie for files of an avatar
 * set. Ids pass through two lookups: an owned unique id gives an avatar id, and that gives the set
 * id whose folder holds the pictures. The factories load the movie first and then attach the
 * parts, so replaceImage works on an initialised view.
 */
#include "ui/AvatarCharaView.h"

#include <fmt/format.h>

namespace {
// Unique id 0 means an empty slot and stays 0, which the attach methods skip.
int avatarOf(int uId) { return uId == 0 ? 0 : UiDataProvider::get().ownedAvatar(uId).avatarId; }
int setOf(int avatarId) { return UiDataProvider::get().avatar(avatarId).setId; }
}  // namespace

AvatarCharaView* AvatarCharaView::createBare() { return engine::createObject<AvatarCharaView>(); }

AvatarCharaView* AvatarCharaView::create(const UiDataProvider::WornAvatars& worn) {
    AvatarCharaView* view = createBare();
    if (view) view->attachAvater(worn);
    return view;
}

AvatarCharaView* AvatarCharaView::createNoItem(const UiDataProvider::WornAvatars& worn) {
    AvatarCharaView* view = createBare();
    if (view) view->attachAvaterNoItem(worn);
    return view;
}

AvatarCharaView* AvatarCharaView::create(int magicItemId, int headId, int bodyId, int accessoryId) {
    AvatarCharaView* view = createBare();
    if (!view) return nullptr;
    view->attachMagicItem(magicItemId);
    view->attachHead(headId);
    view->attachBody(bodyId);
    view->attachAccessory(accessoryId);
    return view;
}

AvatarCharaView* AvatarCharaView::createOwn() { return create(UiDataProvider::get().wornAvatars()); }

bool AvatarCharaView::init() {
    if (!LWFNodeEx::init(kMoviePath)) return false;
    charaId_ = CharaUtil::kMivoCharacterId;
    weaponId_ = 0;
    setLwfAnchorPoint({0.5f, 0.5f});
    setLwfScale(kMovieScale, kMovieScale);
    return true;
}

void AvatarCharaView::attachWornClothes(const UiDataProvider::WornAvatars& worn) {
    attachHead(avatarOf(worn.headUId));
    attachBody(avatarOf(worn.bodyUId));
    attachAccessory(avatarOf(worn.otherUId));
}

void AvatarCharaView::attachAvater(const UiDataProvider::WornAvatars& worn) {
    attachMagicItem(avatarOf(worn.weaponUId));
    attachWornClothes(worn);
}

// The weapon picture is replaced directly because attachMagicItem(0) would return early and leave
// the movie's own weapon showing.
void AvatarCharaView::attachAvaterNoItem(const UiDataProvider::WornAvatars& worn) {
    replaceImage(kWeaponImage, "");
    attachWornClothes(worn);
}

// The set is looked up from the one id for each part, whatever kind that avatar is.
void AvatarCharaView::attachAvater(int avatarId) {
    attachMagicItem(avatarId);
    attachHead(avatarId);
    attachBody(avatarId);
    attachAccessory(avatarId);
}

// Id 0 returns before any lookup, so on a view already dressed the earlier picture stays; the
// other three parts follow the same rule.
void AvatarCharaView::attachMagicItem(int avatarId) {
    if (avatarId == 0) return;
    replaceImage(kWeaponImage, fmt::format("image/avatar/{}/weapon.png", setOf(avatarId)));
}

void AvatarCharaView::attachHead(int avatarId) {
    if (avatarId == 0) return;
    replaceImage("chara_head.png", fmt::format("image/avatar/{}/chara_head.png", setOf(avatarId)));
}

void AvatarCharaView::attachBody(int avatarId) {
    if (avatarId == 0) return;
    replaceImage("chara_body.png", fmt::format("image/avatar/{}/chara_body.png", setOf(avatarId)));
}

// An accessory spans three pictures of the movie, replaced together so that pieces of two sets
// don't mix. Set 12, for example, supplies acc.png, acc_u.png and acc_d.png from image/avatar/12/.
void AvatarCharaView::attachAccessory(int avatarId) {
    if (avatarId == 0) return;
    const int set = setOf(avatarId);
    replaceImage("graphic_acc.png", fmt::format("image/avatar/{}/acc.png", set));
    replaceImage("graphic_acc_u.png", fmt::format("image/avatar/{}/acc_u.png", set));
    replaceImage("graphic_acc_d.png", fmt::format("image/avatar/{}/acc_d.png", set));
}
