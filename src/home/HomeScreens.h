#pragma once

// Registers the home hub with SceneFactory as "home" (argument "view": 0 room, 1 character,
// 2 equipment, 3 main, 4 store; the main view when left out), so that the screens below this
// library return to it, and the monthly login bonus as "login-bonus"; installs the day's
// login-bonus performance into the hub's services, and the home menu's providers.
void installHomeScreens();

// The home menu's providers: the resource check before its screens, the tutorial's next step
// when it opens, whether an event is open, and the story map its story entry opens.
void installHomeMenuServices();
