#pragma once

#include <functional>

namespace engine {
class Node;
}

// The end of the start road, once registration, tables and resources are in: a suspended battle
// comes first (resumed at once before main step 7, asked about from then on), else the player's
// main tutorial step picks the prologue, the name entry, the first stage or the home screen.
class StartRoad {
public:
    static constexpr int kConversationPrologue = 1;
    // From this main step on a suspended battle is asked about rather than resumed.
    static constexpr int kAskRestartStep = 7;

    // The continuation of the title's and the download screen's downloads: `route` is the
    // caller's routing step; a restart popup joins the running screen.
    static void proceed(const std::function<void()>& route);
    // The routing by main step that both callers' gotoNextScene run.
    static void gotoNextScene();
    // The player's main tutorial step (0 before the tutorial table is in).
    static int mainStep();
    // The prologue's end: the prologue is reported cleared and the name entry follows at once;
    // the name entry itself waits for the report's reply.
    static void onPrologueEnd();
};
