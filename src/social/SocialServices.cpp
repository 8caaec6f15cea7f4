#include "social/SocialServices.h"

#include <memory>

#include "social/FriendSceneData.h"

void SocialServices::install() {
    FriendProfile::setMaker([] { return std::make_unique<FriendSceneData>(); });
}
