/*
 * Runs a connection check in steps: init starts the user's requests and installs
 * sceneLoadStateStart, which returns false until its work is done. That step waits for HTTP to go
 * idle, asks once for the socket, then waits for the connection before it sends. Touches are
 * ignored until the client is connected.
 */
#include "debug/SocketIOTestScene.h"

#include "core/HttpClientEx.h"
#include "core/LogoScene.h"
#include "core/QfnSocketIO.h"
#include "data/user/DataBaseManager.h"
#include "startup/DataManager.h"
#include "ui/RegistManager.h"

SocketIOTestScene* SocketIOTestScene::create() { return engine::createObject<SocketIOTestScene>(); }

bool SocketIOTestScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&SocketIOTestScene::sceneLoadStateStart);
    RegistManager* regist = RegistManager::getOrCreate();
    if (regist->isNewbieUser()) {
        // Its reply starts the table loads.
        regist->registConfRequest();
    } else {
        DataManager::getOrCreate()->initRequest();
        DataBaseManager::getOrCreate()->allUserDataInitRequest();
    }
    addTouchEventListener();
    return true;
}

bool SocketIOTestScene::sceneLoadStateStart() {
    if (HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateIdle) return false;
    if (!asked_) {
        asked_ = true;
        // The handler captures the shared counter and not the scene, so a late event touches no
        // member.
        client_ = QfnSocketIO::getOrCreate()->connect(kSocketPath, [received = received_](QfnSocketIOClient* connected) {
            // Handlers are taken only while connected; what arrives is only counted.
            if (connected) connected->on(kReceiveEvent, [received](engine::ValueMap&) { ++*received; });
        });
        return false;
    }
    if (!client_ || client_->getState() != QfnSocketIOClient::ConnectState::Connected) return false;
    // A failed emit leaves sent_ at 0, so the next call tries again; a success ends the sending.
    if (sent_ == 0 && client_->emit(kSendEvent, {})) ++sent_;
    return sent_ > 0;
}

void SocketIOTestScene::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!client_ || client_->getState() != QfnSocketIOClient::ConnectState::Connected) return;
    client_->close();
    replaceScene<LogoScene>(kTransitionAnimationLoading);
}
