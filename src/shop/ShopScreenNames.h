#pragma once

// The SceneFactory names by which the shop's screens (the draws, the missions, the events) open
// each other rather than by their classes, so that no two of them include each other;
// installShopScreens and installEventScreens register them.
namespace ShopScreenNames {
// "id": one of the player's stored draws.
inline constexpr const char* kGachaTenRenFlash = "gacha-ten-flash";
inline constexpr const char* kGachaTenRenResult = "gacha-ten-result";
inline constexpr const char* kMission = "mission";
inline constexpr const char* kEventPlans = "event-plans";
// The entered event's screens ("id" enters another period first).
inline constexpr const char* kEventQuestSelect = "event-quest-select";
inline constexpr const char* kEventMission = "event-mission";
inline constexpr const char* kEventPointChange = "event-point-change";
inline constexpr const char* kEventPointReward = "event-point-reward";
}  // namespace ShopScreenNames
