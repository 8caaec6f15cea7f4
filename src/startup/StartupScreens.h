#pragma once

// Registers the start-up library's popups with SceneFactory: "takeover" (TakeoverPopup) and
// "one-time-password" (OneTimePasswordCreatePopup), for the title and support menus above.
void installStartupScreens();
