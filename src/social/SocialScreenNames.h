#pragma once

// The SceneFactory names by which the social library's screens open each other rather than by
// their classes, so no two of them include each other; installSocialScreens registers them.
namespace SocialScreenNames {
inline constexpr const char* kArenaEntrance = "arena-entrance";
inline constexpr const char* kArenaRanking = "arena-ranking";
}  // namespace SocialScreenNames
