/*
 * Builds the mission screen from one server reply. init posts the request and holds the scene's
 * loading on wait, which is false on every call; onReceiveGetMissionRequest then fills the user
 * tables, makes the views and clears that load state. The beginner board's animation starts
 * separately, in onEnterTransitionDidFinish, and needs the board to exist by then.
 */
#include "shop/MissionScene.h"

#include "core/HttpClientEx.h"
#include "data/user/UserTableUpdates.h"
#include "home/HomeScene.h"
#include "shop/MissionListView.h"
#include "shop/MissionNewbie1View.h"
#include "frame/HeaderEx.h"

MissionScene* MissionScene::create() { return engine::createObject<MissionScene>(); }

bool MissionScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&MissionScene::wait);
    // If the reply comes after the screen is destroyed, this pointer has expired and `this` must
    // not be touched.
    std::weak_ptr<char> alive = _alive;
    HttpClientEx::getInstance()->sendPost(kGetPath, [this, alive](engine::ValueMap& reply) {
        if (!alive.expired()) onReceiveGetMissionRequest(reply);
    });
    return true;
}

bool MissionScene::wait() { return false; }

void MissionScene::onReceiveGetMissionRequest(engine::ValueMap& reply) {
    // What the beginner board paid as it showed is in the tables before the header reads them.
    UserTableUpdates::applyFromReply(reply);
    engine::Node* last = nullptr;
    auto newbie = reply.find("newbie1");
    if (newbie != reply.end() && newbie->second.type() == engine::Value::Type::Vector) {
        _newbie1View = MissionNewbie1View::create();
        if (_newbie1View) {
            _newbie1View->prepare(newbie->second.asValueVector());
            addChild(_newbie1View);
            last = _newbie1View;
        }
    }
    auto normal = reply.find("normal");
    const bool hasList = normal != reply.end() && normal->second.type() == engine::Value::Type::Vector;
    // A reply with neither set shows an empty list, whose return button leads home.
    if (hasList || !_newbie1View) {
        _listView = MissionListView::create(hasList ? normal->second.asValueVector() : engine::ValueVector());
        if (_listView) {
            addChild(_listView);
            last = _listView;
        }
    }
    // `last` is the list if it was made, otherwise the board, so the header goes on the topmost
    // view. If neither could be made there is no header, but the load state below is still
    // cleared.
    if (last) {
        if (HeaderEx* header = HeaderEx::create(Header::kHeadingLevelGauge, 0, true)) {
            last->addChild(header);
        }
    }
    setSceneLoadState(nullptr);
}

void MissionScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    if (_newbie1View) _newbie1View->doAnimation();
}

bool MissionScene::onTouchBegan(engine::Touch*, engine::Event*) { return false; }
