#include "social/SocialScreens.h"

#include "core/SceneFactory.h"
#include "quest/QuestLeaveScene.h"
#include "quest/StoryManager.h"
#include "social/ArenaEntranceScene.h"
#include "social/ArenaManager.h"
#include "social/ArenaRankingScene.h"
#include "social/ArenaResultScene.h"
#include "social/FriendFindScene.h"
#include "social/FriendListScene.h"
#include "social/FriendPendingScene.h"
#include "social/FriendScene.h"
#include "social/HelpScene.h"
#include "social/MenuOtherScene.h"
#include "social/OptionScene.h"
#include "social/ProfileScene.h"
#include "social/SerialScene.h"
#include "social/SupportScene.h"

namespace {

// The departure of an arena match of the kind (1 world, 2 friend invitation, 3 a friend's room
// of the key), as the arena entrance and the friend-battle link open it: a new match of that
// kind connecting to the real-time host, and no quest.
engine::Scene* arenaLeave(const SceneArgs& args) {
    int kind = 0;
    bool given = false;
    if (!SceneFactory::readInt(args, "kind", kind, given) || !given) return nullptr;
    if (kind < ArenaManager::kPlayKindWorld || kind > ArenaManager::kPlayKindFriendJoin) return nullptr;
    ArenaManager::destroyInstance();
    ArenaManager* arena = ArenaManager::getOrCreate();
    arena->init(static_cast<ArenaManager::PlayKind>(kind), {});
    if (auto it = args.find("key"); it != args.end() && PlayerBattleManager::_instance) {
        PlayerBattleManager::_instance->setRoomKey(it->second.asString());
    }
    StoryManager::getOrCreate()->reset();
    return SceneBase::makeScene<QuestLeaveScene>();
}

}  // namespace

void installSocialScreens() {
    SceneFactory::setMaker(kArenaLeaveScreen, arenaLeave, {"kind", "key"});
    SceneFactory::setMaker(ArenaEntranceScene::kScreenName, SceneBase::maker<ArenaEntranceScene>());
    SceneFactory::setMaker(ArenaResultScene::kScreenName,
                           [](const SceneArgs&) { return ArenaResultScene::createSceneFromStanding(); });
    SceneFactory::setMaker(ArenaRankingScene::kScreenName, [](const SceneArgs&) {
        return ArenaRankingScene::createSceneFetchingRanking();
    });
    SceneFactory::setMaker("friend", SceneBase::maker<FriendScene>());
    SceneFactory::setMaker("friend-list", SceneBase::maker<FriendListScene>());
    SceneFactory::setMaker("friend-pending", SceneBase::maker<FriendPendingScene>());
    SceneFactory::setMaker("friend-find", SceneBase::maker<FriendFindScene>());
    // The home menu's screens, under the names it opens them by.
    SceneFactory::setMaker(ProfileScene::kScreenName, SceneBase::maker<ProfileScene>());
    SceneFactory::setMaker(SerialScene::kScreenName, SceneBase::maker<SerialScene>());
    SceneFactory::setMaker(SupportScene::kScreenName, SceneBase::maker<SupportScene>());
    SceneFactory::setMaker(HelpScene::kScreenName, SceneBase::maker<HelpScene>());
    SceneFactory::setMaker(OptionScene::kScreenName, SceneBase::maker<OptionScene>());
    SceneFactory::setMaker(MenuOtherScene::kScreenName, SceneBase::maker<MenuOtherScene>());
}
