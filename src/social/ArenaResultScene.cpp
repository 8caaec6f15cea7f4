#include "social/ArenaResultScene.h"

#include "core/HttpClientEx.h"
#include "data/ini/ItemUtils.h"
#include "data/user/UserMatch.h"
#include "social/ArenaManager.h"
#include "social/ArenaResultSceneLayer.h"
#include "social/FlashArenaReward.h"

engine::Scene* ArenaResultScene::createSceneFromStanding() {
    ArenaManager* arena = ArenaManager::getOrCreate();
    if (arena->getKind() == ArenaManager::kPlayKindNone) {
        const UserMatchValueEx* record = UserMatch::getOrCreate()->getValue();
        if (record && record->getPenalty() != 0) {
            arena->startPenaltyMatch();
        } else {
            arena->init(ArenaManager::kPlayKindWorld, {});
            arena->scoreAbandonedMatch();
        }
    }
    return makeScene<ArenaResultScene>();
}

bool ArenaResultScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&ArenaResultScene::sceneLoadStateStart);
    ArenaManager::getOrCreate()->resultRequest();
    return true;
}

bool ArenaResultScene::sceneLoadStateStart() {
    // A failed request keeps the client out of idle behind its popups: the screen waits there.
    return HttpClientEx::getInstance()->isIdle();
}

void ArenaResultScene::onEnter() {
    SceneBase::onEnter();
    if (layer_) return;
    // Built before the reply is applied: the layer starts from the standing before the match.
    layer_ = ArenaResultSceneLayer::create();
    if (layer_) addChild(layer_);
    const engine::ValueMap reply = ArenaManager::getOrCreate()->getresultResponseData();
    UserMatch::getOrCreate()->setValue(reply, "match");
    ItemUtils::itemFormatResponse(reply);
    if (auto contest = reply.find(kContestRewardKey); contest != reply.end()) {
        contestReward_ = contest->second.asString();
    }
    scheduleUpdate();
}

void ArenaResultScene::update(float dt) {
    SceneBase::update(dt);
    // Without its layer (its layout failed) the screen has nothing to show and goes back.
    if (layer_ && layer_->getState() != ArenaResultSceneLayer::kStateEnd) return;
    unscheduleUpdate();
    if (contestReward_.empty()) {
        gotoEntrance();
        return;
    }
    if (FlashArenaReward* reward = FlashArenaReward::create(kContestRewardTitle, contestReward_, [this] { gotoEntrance(); })) {
        reward->addParent(this);
    } else {
        gotoEntrance();
    }
}

void ArenaResultScene::gotoEntrance() { SceneBase::replaceScene(ArenaManager::kArenaEntranceScreen, {}, kTransitionAnimationLoading); }
