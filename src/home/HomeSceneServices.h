#pragma once

#include <functional>
#include <string>

#include "engine/Value.h"

namespace engine {
class Node;
}  // namespace engine
class CSPopup;

// What the home hub needs of services it does not own: the tutorial's scripts and popups, the
// day's login-bonus performance, the arena's penalty check and the debug room's entry button.
// Each is installed at launch by the library that owns it; without one the hub skips that step
// (no tutorial script attached, no performance, no penalty, no debug button).
class HomeSceneServices {
public:
    struct Services {
        // Attaches the next main tutorial script to the screen.
        std::function<void(engine::Node* screen)> attachMainTutorial;
        // Attaches a screen tutorial of the first set (name, bit of its cleared flag).
        std::function<void(engine::Node* screen, const std::string& name, int bit)> attachSubTutorial;
        // Moves the main tutorial's script count past the skipped battle.
        std::function<void()> skipToHomeTutorial;
        // The tutorial's reward popup for the reward named "main", prepared with `closed`; not
        // yet opened. Null when none can be made.
        std::function<CSPopup*(std::function<void()> closed)> createRewardPopup;
        // The battle-skip question with its two buttons bound; not yet opened.
        std::function<CSPopup*(std::function<void(engine::Node*)> skip, std::function<void(engine::Node*)> close)>
            createBattleSkipPopup;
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
