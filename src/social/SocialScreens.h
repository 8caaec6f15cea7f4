#pragma once

// Registers the friend screens with SceneFactory: "friend" (the friends top, which the home menu
// opens), "friend-list", "friend-pending" and "friend-find".
void installSocialScreens();
