#include "social/SocialServices.h"

#include <memory>

#include "quest/StoryManager.h"
#include "social/ArenaDepartureServices.h"
#include "social/ArenaManager.h"
#include "social/FriendSceneData.h"
#include "social/SocketIOBattleRelay.h"

void SocialServices::install() {
    FriendProfile::setMaker([] { return std::make_unique<FriendSceneData>(); });
    PlayerBattleManager::setRelayMaker([] { return std::make_unique<SocketIOBattleRelay>(); });
    StoryManager::setArenaKindAnswer([] { return static_cast<int>(ArenaManager::getOrCreate()->getKind()); });
    ArenaDeparture::install(std::make_unique<ArenaDepartureServices>());
}
