#pragma once

// Registers the home hub with SceneFactory as "home" (argument "view": 0 room, 1 character,
// 2 equipment, 3 main, 4 store; the main view when left out), so that the screens below this
// library return to it.
void installHomeScreens();
