#include "social/SocialServices.h"

#include <memory>

#include "core/SceneFactory.h"
#include "core/SwitchScene.h"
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
    // A friend's invitation link: a new match joining the friend's room. The running screen is
    // replaced at once, whatever it was (no transition out of it, no one-request guard); the
    // switch scene it is replaced by still runs the departure's loading, which waits for the
    // real-time connection, and shows the departure when it is ready.
    AppUtils::setVersusRoute([](const std::string& roomKey) {
        const SceneArgs args{{"kind", engine::Value(static_cast<int>(ArenaManager::kPlayKindFriendJoin))},
                             {"key", engine::Value(roomKey)}};
        engine::Scene* departure = SceneFactory::createScene(kArenaLeaveScreen, args);
        if (engine::Scene* switching = departure ? SwitchScene::createScene(departure) : nullptr) {
            engine::Director::shared().replaceScene(switching);
        }
    });
    HomeSceneServices::Services home = HomeSceneServices::get();
    home.arenaPenalty = [](engine::Node* parent) { return ArenaManager::getOrCreate()->isPenalty(parent); };
    HomeSceneServices::install(home);
}
