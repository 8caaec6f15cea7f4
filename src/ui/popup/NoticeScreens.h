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
// EquipListScene, arguments "mode" and "restriction".
inline constexpr const char* kEquipList = "equip-list";
// The action-point recovery popup of the quest road, PopUpStoryActpt (a CSPopup).
inline constexpr const char* kStoryActpt = "story-actpt";
}  // namespace NoticeScreens
