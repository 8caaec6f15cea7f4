/*
 * Keeps one installed maker in a function-local static, built on first use, and makes profiles
 * through it.
 */
#include "popup/FriendProfile.h"

namespace {
FriendProfile::Maker& installedMaker() {
    static FriendProfile::Maker maker;
    return maker;
}
}  // namespace

void FriendProfile::setMaker(Maker maker) { installedMaker() = std::move(maker); }

std::unique_ptr<FriendProfile> FriendProfile::make() {
    const Maker& maker = installedMaker();
    return maker ? maker() : nullptr;
}
