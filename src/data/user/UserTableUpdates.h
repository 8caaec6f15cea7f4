#pragma once

#include "engine/Value.h"

// The player's tables a reply sends back whole after the server paid something ("user_updates":
// "data" for the player record, then "character", "equipment", "item" and the other stocks under
// their keys). Each one sent replaces the table it names, so every screen reads what the store
// holds; a key of no known table, or one that is no map, is passed over.
class UserTableUpdates {
public:
    static constexpr const char* kReplyKey = "user_updates";

    // Replaces the tables of the updates map itself.
    static void apply(const engine::ValueMap& updates);
    // The same for the map under the reply's "user_updates"; true when the reply had one.
    static bool applyFromReply(const engine::ValueMap& reply);
};
