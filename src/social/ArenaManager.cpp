#include "social/ArenaManager.h"

#include <utility>

#include "core/HttpClientEx.h"
#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "core/TransitionAnimationType.h"
#include "data/user/UserMatch.h"

ArenaManager::ArenaManager() { PlayerBattleManager::setListener(this); }

ArenaManager::~ArenaManager() {
    PlayerBattleManager::setListener(nullptr);
    PlayerBattleManager::destroyInstance();
}

void ArenaManager::init(PlayKind kind, std::function<void()> onConnected) {
    preparation_ = false;
    matching_ = false;
    kind_ = kind;
    resultResponseData_.clear();
    result_ = false;
    addPoint_ = 0;
    promotionBattle_ = false;
    hostOwnId_ = 0;

    PlayerBattleManager::setListener(this);
    PlayerBattleManager::destroyInstance();
    PlayerBattleManager::createInstance();
    PlayerBattleManager::_instance->connect([] {}, std::move(onConnected));

    if (kind == kPlayKindWorld) {
        const UserMatchValueEx* record = UserMatch::getOrCreate()->getValue();
        promotionBattle_ = record && record->getPromotionCnt() != 0;
    }
}

void ArenaManager::worldMatchingRequest() {
    HttpClientEx::getInstance()->sendPost(kWorldMatchingPath, [](engine::ValueMap& reply) {
        if (ArenaManager::_instance) ArenaManager::_instance->callbackWorldMatching(reply);
    });
}

void ArenaManager::callbackWorldMatching(const engine::ValueMap& reply) {
    hostOwnId_ = engine::valueFor(reply, "host_own_id").asInt();
    PlayerBattleManager* battle = PlayerBattleManager::getOrCreate();
    battle->setRoomKey(engine::valueFor(reply, "room_key").asString());
    battle->emitJoin({});
}

void ArenaManager::worldMatchingCancelRequest() {
    if (!PlayerBattleManager::_instance) return;
    const std::string key = PlayerBattleManager::_instance->getRoomKey();
    if (key.empty()) return;
    HttpClientEx::getInstance()->sendPost(kWorldMatchingCancelPath, engine::ValueMap{{"key", engine::Value(key)}},
                                          HttpClientEx::ErrorCallback{});
}

void ArenaManager::callbackSocketIOJoin(const engine::ValueMap& data) {
    const engine::Value& room = engine::valueFor(data, "room_data");
    if (room.isNull()) return;
    matching_ = true;
    const engine::ValueMap empty;
    const engine::ValueMap& roomData = room.type() == engine::Value::Type::Map ? room.asValueMap() : empty;
    competition_ = engine::valueFor(roomData, "competition_flg").asInt() != 0;
}

void ArenaManager::callbackSocketIOPreparation(const engine::ValueMap& /*data*/) {
    if (!preparation_) {
        preparation_ = true;
        return;
    }
    preparation_ = false;
    replaceSceneBattleEnd();
}

void ArenaManager::replaceSceneBattleEnd() {
    const char* screen = kArenaEntranceScreen;
    if (kind_ != kPlayKindFriendJoin) {
        result_ = true;
        addPoint_ = 0;
        bbAlive_ = true;
        bbAllEnemyKill_ = false;
        bbAttack_ = false;
        bbSpeed_ = false;
        bbNoDamage_ = false;
        bbSkill_ = false;
        screen = kArenaResultScreen;
    }
    // The arena screens are built above this library; until one is installed the match's
    // records are all that changes.
    if (!SceneFactory::hasMaker(screen)) return;
    if (engine::Scene* scene = SceneFactory::createScene(screen)) {
        SceneBase::replaceScene(scene, kTransitionAnimationLoading);
    }
}
