#include "social/SocialServices.h"

#include <memory>

#include "core/SceneFactory.h"
#include "engine/Director.h"
#include "home/HomeSceneServices.h"
#include "lib/AppUtils.h"
#include "quest/StoryManager.h"
#include "social/ArenaDepartureServices.h"
#include "social/ArenaManager.h"
#include "social/FriendSceneData.h"
#include "social/SocialScreens.h"
#include "social/SocketIOBattleRelay.h"

void SocialServices::install() {
    FriendProfile::setMaker([] { return std::make_unique<FriendSceneData>(); });
    PlayerBattleManager::setRelayMaker([] { return std::make_unique<SocketIOBattleRelay>(); });
    StoryManager::setArenaKindAnswer([] { return static_cast<int>(ArenaManager::getOrCreate()->getKind()); });
    ArenaDeparture::install(std::make_unique<ArenaDepartureServices>());
    // A friend's invitation link: a new match joining the friend's room, straight into the
    // departure (no curtain, whatever screen was running).
    AppUtils::setVersusRoute([](const std::string& roomKey) {
        const SceneArgs args{{"kind", engine::Value(static_cast<int>(ArenaManager::kPlayKindFriendJoin))},
                             {"key", engine::Value(roomKey)}};
        if (engine::Scene* scene = SceneFactory::createScene(kArenaLeaveScreen, args)) {
            engine::Director::shared().replaceScene(scene);
        }
    });
    HomeSceneServices::Services home = HomeSceneServices::get();
    home.arenaPenalty = [](engine::Node* parent) { return ArenaManager::getOrCreate()->isPenalty(parent); };
    HomeSceneServices::install(home);
}
