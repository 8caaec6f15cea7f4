#pragma once

#include <functional>
#include <memory>

#include "engine/Value.h"

class CSLoaderEx;

// Another player's profile as the friend-apply layer shows it. The record itself
// (FriendSceneData) belongs to the friend screens above this library, which install its maker at
// start; without one no profile can be made.
class FriendProfile {
public:
    using Maker = std::function<std::unique_ptr<FriendProfile>()>;

    virtual ~FriendProfile() = default;

    // Fills the record from a player map of the friend endpoints; false when the map lacks a key
    // the record requires (the record is then left as it was).
    virtual bool assign(const engine::Value& player) = 0;
    // Loads the profile's images in the background, then fills the layout. A record destroyed
    // before the loads end fills nothing.
    virtual void attachProfileAsync(CSLoaderEx* layout) = 0;

    static void setMaker(Maker maker);
    // A new empty record; null without a maker.
    static std::unique_ptr<FriendProfile> make();
};
