#pragma once

// The SceneFactory names of the screens and popups the notice popups open; the libraries that
// build them install their makers under these names.
namespace NoticeScreens {
// HomeScene, argument "view" (4: the store view).
inline constexpr const char* kHome = "home";
// CharacterListScene, arguments "mode" and "limit".
inline constexpr const char* kCharaList = "chara-list";
// AvatarListScene, argument "warehouse" (opened from the warehouse).
inline constexpr const char* kAvatarList = "avatar-list";
// The other avatar screens, which the home's room view, the rewards' detail and the main
// character's equipment open: an avatar's detail (AvatarDetailScene, "uid" of an owned avatar or
// "avatar_id" of a master one), the wear picker of a slot (AvatarListEquipmentScene, "kind"),
// the sale (AvatarSellScene, "warehouse") and the sewing's avatar picker (SewingAvatarListScene).
inline constexpr const char* kAvatarDetail = "avatar-detail";
inline constexpr const char* kAvatarWear = "avatar-wear";
inline constexpr const char* kAvatarSell = "avatar-sell";
inline constexpr const char* kSewing = "sewing";
// EquipListScene, arguments "mode" and "restriction".
inline constexpr const char* kEquipList = "equip-list";
// The action-point recovery popup of the quest road, PopUpStoryActpt (a CSPopup).
inline constexpr const char* kStoryActpt = "story-actpt";
}  // namespace NoticeScreens
