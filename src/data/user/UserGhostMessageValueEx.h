#pragma once

#include <string>

#include "data/user/UserGhostMessageValue.h"

// A ghost message with the text the story band shows for it.
class UserGhostMessageValueEx : public UserGhostMessageValue {
public:
    using UserGhostMessageValue::UserGhostMessageValue;

    // By kind: 1 the named player's ghost haunts the player, 2 the player's own ghost rose,
    // 3 the named player's ghost is gone, 4 the player's own ghost was saved; any other kind
    // has no text.
    std::string getMessage() const;
};
