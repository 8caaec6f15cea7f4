/*
 * Shows the ranking held by ArenaManager in a scrolling table. Coming from the entrance, the data
 * is already there and the screen loads at once; createSceneFetchingRanking instead requests it
 * and makes the load state wait. onEnter then builds the layout, the table inside it and the
 * scroll bar bound to that table.
 */
#include "social/ArenaRankingScene.h"

#include "core/HttpClientEx.h"
#include "social/ArenaManager.h"
#include "social/ArenaRankingSceneLayer.h"
#include "social/TableArenaRanking.h"
#include "ui/ScrollBar.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"

engine::Scene* ArenaRankingScene::createSceneFetchingRanking() {
    ArenaRankingScene* screen = create();
    if (!screen) return nullptr;
    // Set after create has returned, which works because the load state reads the flag each time
    // it is asked and not in init.
    screen->fetchRanking_ = true;
    ArenaManager::getOrCreate()->getRankingRequest();
    return inPlainScene(screen);
}

bool ArenaRankingScene::sceneLoadStateStart() {
    if (!fetchRanking_) return true;
    return HttpClientEx::getInstance()->isIdle();
}

bool ArenaRankingScene::init() {
    if (!SceneBase::init()) return false;
    // The entrance fetched the ranking already.
    setSceneLoadState(&ArenaRankingScene::sceneLoadStateStart);
    _escapeKeyCallback = [this] { callbackReturnButton(nullptr); };
    return true;
}

void ArenaRankingScene::onEnter() {
    SceneBase::onEnter();
    // Entering again keeps the existing layout and table.
    if (layer_) return;
    layer_ = loadLayout(ArenaRankingSceneLayer::create(), HeaderEx::create(Header::kHeadingLevelGauge),
                        {
                            {"return_button", [this](engine::Node* sender) { callbackReturnButton(sender); }},
                            {"add_button", [this](engine::Node* sender) { callbackChangeButton(sender); }},
                        },
                        nullptr);
    if (!layer_) return;
    layer_->createWorldLayout();

    engine::Node* holder = layer_->searchChild("table_bg");
    table_ = TableArenaRanking::create();
    // Without the holder node or the table the screen stays usable: the heading and the return
    // button are already in place.
    if (!holder || !table_) return;
    table_->setPosition(kTablePosition);
    holder->addChild(table_);
    table_->reloadData();
    if (ScrollBar* bar = ScrollBar::create(table_, ScrollBar::kImagePathDefault, false, 0)) {
        holder->addChild(bar);
        // Shifts the bar from where create put it, so an x of 300 would become 305.
        bar->setPositionX(bar->position().x + kScrollBarShift);
    }
}

void ArenaRankingScene::callbackReturnButton(engine::Node*) {
    SceneBase::replaceScene(SocialScreenNames::kArenaEntrance, {}, kTransitionAnimationLoading);
}

// Any value other than 0 goes back to 0, so the view is only ever 0 or 1.
void ArenaRankingScene::callbackChangeButton(engine::Node*) { rankingView_ = rankingView_ == 0 ? 1 : 0; }
