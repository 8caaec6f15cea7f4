/*
 * Gives the event screens their shared start, back key and list placement. init sets the load
 * state and sends the update check; a derived init that calls it first can then add its own
 * requests, and the screen waits for those as well.
 */
#include "shop/EventSceneBase.h"

#include "core/HttpClientEx.h"
#include "startup/DataManager.h"
#include "ui/CSLoaderEx.h"
#include "ui/ScrollBar.h"
#include "ui/TableViewEx.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"

bool EventSceneBase::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&EventSceneBase::sceneLoadStateStart);
    DataManager::getOrCreate()->updateCheckRequest();
    // Calls the virtual method, so the back key reaches the derived screen's own return action.
    _escapeKeyCallback = [this] { callbackReturnButton(); };
    return true;
}

bool EventSceneBase::sceneLoadStateStart() {
    return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle;
}

void EventSceneBase::update(float dt) { SceneBase::update(dt); }

bool EventSceneBase::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

ScrollBar* EventSceneBase::addTable(CSLoaderEx* layer, const std::string& holder, TableViewEx* table, bool withBar) {
    engine::Node* place = layer ? layer->searchChild(holder) : nullptr;
    // A missing holder or table adds nothing and gives null.
    if (!place || !table) return nullptr;
    place->addChild(table);
    table->setPosition(kTableMargin, kTableMargin);
    table->reloadData();
    if (!withBar) {
        table->setBounceable(false);
        return nullptr;
    }
    ScrollBar* bar = ScrollBar::create(table, ScrollBar::kImagePathDefault, false, 0);
    // The table stays in place even when no bar could be made.
    if (!bar) return nullptr;
    place->addChild(bar);
    // Moves the bar up from where its creation put it, to match the table's margin: a y of 20
    // becomes 25.
    bar->setPositionY(bar->position().y + kTableMargin);
    return bar;
}

SceneBase::Heading EventSceneBase::heading() { return HeaderEx::create(Header::kHeadingLevelGauge); }
