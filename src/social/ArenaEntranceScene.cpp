/*
 * Resets the arena on entry, shows the player's standing and sends the player on to a match, the
 * ranking, the detail page or home. init replaces the ArenaManager and posts the requests, and the
 * load state waits for them, because the layer built in onEnter reads the ranking from that
 * manager. Both match buttons meet in startMatch, which leaves the chosen kind in the manager for
 * the departure screen.
 */
#include "social/ArenaEntranceScene.h"

#include "core/HttpClientEx.h"
#include "engine/Settings.h"
#include "quest/QuestLeaveScene.h"
#include "quest/StoryManager.h"
#include "social/ArenaEntranceSceneLayer.h"
#include "social/ArenaManager.h"
#include "startup/DataManager.h"
#include "ui/WebViewLayer.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"

std::string ArenaEntranceScene::detailUrl() {
    return "http://" + engine::Settings::shared().string("urls.arenaDetailHost") + "/";
}

bool ArenaEntranceScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&ArenaEntranceScene::sceneLoadStateStart);
    // A new manager for every visit: the last one's destruction gives back a room it still held.
    ArenaManager::destroyInstance();
    StoryManager::getOrCreate()->reset();
    DataManager::getOrCreate()->updateCheckRequest();
    // Must follow destroyInstance: the ranking is stored in the manager itself, so one fetched
    // earlier would be lost with the old instance.
    ArenaManager::getOrCreate()->getRankingRequest();
    _escapeKeyCallback = [this] { callbackHomeButton(nullptr); };
    return true;
}

// Idle means that no request is pending, the ranking among them.
bool ArenaEntranceScene::sceneLoadStateStart() {
    return HttpClientEx::getInstance()->isIdle();
}

void ArenaEntranceScene::onEnter() {
    SceneBase::onEnter();
    // A second onEnter keeps the layout already built and does not check for a penalty again.
    if (layer_) return;
    layer_ = loadLayout(ArenaEntranceSceneLayer::create(), HeaderEx::create(Header::kHeadingLevelGauge),
                        {
                            {"ranking_button", [this](engine::Node* sender) { callbackRankingButton(sender); }},
                            {"detail_button", [this](engine::Node* sender) { callbackDetailButton(sender); }},
                            {"home_button", [this](engine::Node* sender) { callbackHomeButton(sender); }},
                            {"world_button", [this](engine::Node* sender) { callbackWorldButton(sender); }},
                            {"friend_button", [this](engine::Node* sender) { callbackFriendButton(sender); }},
                        },
                        nullptr);
    if (!layer_) return;

    // Comes after the layout so that the penalty popup is added to a screen already built. A
    // penalty also starts its lost match here, before any button is pressed.
    ArenaManager::getOrCreate()->isPenalty(this);
}

void ArenaEntranceScene::callbackRankingButton(engine::Node*) {
    SceneBase::replaceScene(SocialScreenNames::kArenaRanking, {}, kTransitionAnimationLoading);
}

void ArenaEntranceScene::callbackDetailButton(engine::Node*) {
    if (WebViewLayer* view = WebViewLayer::create(detailUrl())) addChild(view);
}

void ArenaEntranceScene::callbackHomeButton(engine::Node*) {
    SceneBase::replaceScene(kHomeScreen, {{"view", engine::Value(kHomeMainView)}}, kTransitionAnimationCurtain);
}

// The manager is set up before the scene changes, since init is what stores the kind and opens the
// relay connection for the match.
void ArenaEntranceScene::startMatch(int kind) {
    ArenaManager::getOrCreate()->init(static_cast<ArenaManager::PlayKind>(kind), {});
    SceneBase::replaceScene<QuestLeaveScene>(kTransitionAnimationLoading);
}

void ArenaEntranceScene::callbackWorldButton(engine::Node*) { startMatch(ArenaManager::kPlayKindWorld); }

void ArenaEntranceScene::callbackFriendButton(engine::Node*) { startMatch(ArenaManager::kPlayKindFriendHost); }
