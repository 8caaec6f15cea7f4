#pragma once

#include <functional>

class SceneBase;

// What the room's screens (the main character's, the esoteric skills', the avatars') share about
// the API client, kept apart from any one screen so that none of them includes a sibling for it.
class RoomRequests {
public:
    // The main character's and esoteric screens' first load state: not ready while the API client
    // has a request queued or in flight; then the update check goes out and the screen is ready.
    static bool updateCheckWhenNothingOut();
    // The avatar screens' first load state: not ready while the client is anything but idle (a
    // failed request still waiting on its popup holds it too); then the update check goes out.
    static bool updateCheckWhenIdle();
    // While requests sent from a screen that has popped are still out, a cover over the screen
    // below; `redraw` runs once they are answered or given up, so that the screen shows what the
    // tables hold then (a wear or a set put back by its undo). Nothing when the client is idle.
    static void redrawAfterRequests(SceneBase* screen, std::function<void()> redraw);
};
