/*
 * Keeps one maker function for the whole program: setMaker stores it, and createScene hands it the
 * request and the callback.
 */
#include "ui/CharacterPickRoute.h"

#include <utility>

#include "engine/Log.h"

namespace {

// Constructed on the first call, so installing a maker does not depend on static initialisation
// order.
CharacterPickRoute::Maker& maker() {
    static CharacterPickRoute::Maker installed;
    return installed;
}

}  // namespace

void CharacterPickRoute::setMaker(Maker made) { maker() = std::move(made); }

engine::Scene* CharacterPickRoute::createScene(const Request& request, Decide decide) {
    if (!maker()) {
        static bool logged = false;
        if (!logged) engine::Log::warning("scene", "no maker for the character picker");
        logged = true;
        return nullptr;
    }
    return maker()(request, std::move(decide));
}
