#pragma once

// The departure of an arena match ("arena-leave:KIND[:KEY]").
inline constexpr const char* kArenaLeaveScreen = "arena-leave";

// Registers the friend screens with SceneFactory: "friend" (the friends top, which the home menu
// opens), "friend-list", "friend-pending" and "friend-find"; the arena's "arena-entrance" and
// "arena-ranking"; the arena's departure; and the home menu's "profile", "serial", "support",
// "help", "option" and "other".
void installSocialScreens();
