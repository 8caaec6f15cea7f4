#include "social/SocialServices.h"

#include <memory>

#include "quest/StoryManager.h"
#include "social/ArenaManager.h"
#include "social/FriendSceneData.h"

void SocialServices::install() {
    FriendProfile::setMaker([] { return std::make_unique<FriendSceneData>(); });
    StoryManager::setArenaKindAnswer([] { return static_cast<int>(ArenaManager::getOrCreate()->getKind()); });
}
