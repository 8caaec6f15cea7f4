#pragma once

#include <functional>
#include <string>

#include "engine/Value.h"

namespace engine {
class Node;
}  // namespace engine

// What the home hub needs of libraries above it or not built yet: the day's login-bonus
// performance, the arena's penalty check and the debug room's entry button. Each is installed at
// launch by the library that owns it; without one the hub skips that step (no performance, no
// penalty, no debug button).
class HomeSceneServices {
public:
    struct Services {
        // The performance the perform reply describes, or null when there is nothing to perform.
        std::function<engine::Node*(const engine::ValueMap& reply)> createLoginBonusPlayer;
        // Starts a performance made above; `ended` runs when it is over.
        std::function<void(engine::Node* player, std::function<void()> ended)> playLoginBonus;
        // Opens the arena penalty popup on the node when the player owes one.
        std::function<bool(engine::Node* parent)> arenaPenalty;
        // The menu node that opens the debug room.
        std::function<engine::Node*()> createEntryDebugRoomButton;
    };

    static void install(Services services) { installed() = std::move(services); }
    static const Services& get() { return installed(); }

private:
    static Services& installed() {
        static Services services;
        return services;
    }
};
