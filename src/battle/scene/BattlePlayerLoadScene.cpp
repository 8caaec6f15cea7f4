/*
 * Takes an arena battle from connection to battle scene through callbacks, a load state and a
 * per-frame check. init starts the connection, the room's answer sets joined_ and the state that
 * fills BattleManager, and update changes the scene. transitionFinished_ and joined_ can come in
 * either order, so update tests both.
 */
#include "battle/scene/BattlePlayerLoadScene.h"

#include "battle/rules/BattleManager.h"
#include "battle/rules/PlayerBattleManager.h"
#include "battle/scene/BattleMainScene.h"

BattlePlayerLoadScene* BattlePlayerLoadScene::create() { return engine::createObject<BattlePlayerLoadScene>(); }

// The callbacks hold only weak pointers, so the flag normally dies with the screen; false covers
// one that still holds a lock on it.
BattlePlayerLoadScene::~BattlePlayerLoadScene() { *alive_ = false; }

bool BattlePlayerLoadScene::init() {
    if (!SceneBase::init()) return false;
    PlayerBattleManager* relay = PlayerBattleManager::getOrCreate();
    relay->init();
    transitionFinished_ = false;
    std::weak_ptr<bool> alive = alive_;
    // "join" goes out once the connection stands: sent before, it would be dropped.
    relay->connect([this, alive] {
        if (alive.lock() && *alive.lock()) callbackDisconnect();
    }, [this, alive] {
        PlayerBattleManager::getOrCreate()->emitJoin([this, alive] {
            auto live = alive.lock();
            if (!live || !*live) return;
            joined_ = true;
            setSceneLoadState(&BattlePlayerLoadScene::sceneLoadEmitJoinEnd);
        });
    });
    // This state does nothing and returns false, so loading waits in it until the join's answer
    // sets sceneLoadEmitJoinEnd.
    setSceneLoadState(&BattlePlayerLoadScene::sceneLoadEmitJoin);
    return true;
}

bool BattlePlayerLoadScene::sceneLoadEmitJoinEnd() {
    PlayerBattleManager* relay = PlayerBattleManager::getOrCreate();
    BattleManager* manager = BattleManager::getOrCreate();
    manager->init(relay->getCharacterStatus(), relay->getActionOrderData(), relay->getSkillGauge(), nullptr,
                  relay->getCharacterViewMax(), false, relay->getEsotericGauge(), 1, 1, {}, relay->getEsotericStatus(),
                  relay->getLimitTurn(), PHPDefine::kCharacterElementNone, static_cast<BattleBase::SituationType>(0),
                  PHPDefine::kKeyCharacterBonusKindNone, 0);
    // Sends BattleMainScene's turn start and turn end down their player branches, which read from
    // PlayerBattleManager.
    manager->setIsEnemyBattle(false);
    // The screen change below waits for this; the state must not fill the battle twice.
    setSceneLoadState(nullptr);
    return true;
}

void BattlePlayerLoadScene::onEnter() { SceneBase::onEnter(); }

void BattlePlayerLoadScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    scheduleUpdate();
    transitionFinished_ = true;
}

void BattlePlayerLoadScene::update(float dt) {
    SceneBase::update(dt);
    // The battle opens once, when this screen is on and the room has answered.
    if (!transitionFinished_ || switched_ || !joined_) return;
    switched_ = true;
    replaceScene(SceneBase::makeScene<BattleMainScene>(), kTransitionAnimationLoading);
}
