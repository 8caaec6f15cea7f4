#pragma once

// The SceneFactory names of the land's screens. A land screen opens a sibling by its name
// (SceneBase::replaceScene(name, args, type)) rather than by its class, so no two of them include
// each other; installLandScreens registers the makers under these names.
namespace LandScreenNames {
inline constexpr const char* kMain = "land";
inline constexpr const char* kCastle = "land-castle";
inline constexpr const char* kArena = "land-arena";
inline constexpr const char* kInformation = "land-info";
inline constexpr const char* kRanking = "land-ranking";
inline constexpr const char* kParty = "land-party";
inline constexpr const char* kMiniGame = "land-minigame";
}  // namespace LandScreenNames
