/*
 * Shows the chosen base and copy and sends the sewing request for them, taking both uids from
 * SewingManager instead of keeping its own. Control goes from the add button to the confirm popup,
 * from that popup's button to the request under a cover, and from the cover's outcome to refresh,
 * which rebuilds the layer and both popups. Leaving the screen and opening the confirm popup need
 * an idle client.
 */
#include "room/SewingScene.h"

#include "core/HttpClientEx.h"
#include "data/ini/TicketItemIdIni.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserItem.h"
#include "engine/Touch.h"
#include "room/PopUpSewingConf.h"
#include "room/PopUpSewingConfEnd.h"
#include "room/PopUpSewingConfFromStone.h"
#include "room/SewingManager.h"
#include "room/SewingSceneLayer.h"
#include "ui/UISound.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"
#include "popup/NoticeScreens.h"

namespace {
bool clientIdle() { return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle; }
}  // namespace

bool SewingScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&SewingScene::sceneLoadStateStart);
    _escapeKeyCallback = [this] { callbackHomeButton(); };
    return true;
}

void SewingScene::onEnter() {
    SceneBase::onEnter();
    refresh();
}

void SewingScene::refresh() {
    if (layer_) layer_->removeFromParent();
    // The layer comes anew with every refresh, the header once.
    layer_ = loadLayout(SewingSceneLayer::create(), {headerAdded_ ? nullptr : HeaderEx::create(Header::kHeadingHouse), 10},
                        {
                            {"add_button", [this](engine::Node*) { callbackAddButton(); }},
                            {"home_button", [this](engine::Node*) { callbackHomeButton(); }},
                        },
                        nullptr);
    // Set only after a layout has loaded, so if the first load fails the next refresh still brings
    // the header.
    if (layer_) headerAdded_ = true;

    if (confPopup_) confPopup_->removeFromParent();
    // Asked at every refresh, so once the last ticket is gone the next popup is the one for
    // stones.
    if (UserItem::getInstance()->isHave(TicketItemIdIni::getOrCreate()->getSewingId())) {
        confPopup_ = PopUpSewingConf::create();
    } else {
        confPopup_ = PopUpSewingConfFromStone::create();
    }
    if (confPopup_) {
        addChild(confPopup_, 100);
        confPopup_->setCommonButtonCallbackShort("add_button", [this](engine::Node*) { callbackPopUpSewingConf(); });
    }
    if (endPopup_) endPopup_->removeFromParent();
    endPopup_ = PopUpSewingConfEnd::create();
    if (endPopup_) addChild(endPopup_, 100);
}

void SewingScene::backToPicker(int kind) {
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    // The kind must be set before the pop, since the picker's onEnter reads it to filter the grid.
    SewingManager::getOrCreate()->setKind(static_cast<SewingManager::SelectKind>(kind));
    popScene();
}

void SewingScene::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!layer_ || !touch || !clientIdle()) return;
    // An open popup keeps the tap to itself; without this a tap on it could also hit a section
    // below and leave the screen.
    if ((confPopup_ && confPopup_->isOpen()) || (endPopup_ && endPopup_->isOpen())) return;
    const engine::Vec2 at = touch->location();
    if (layer_->containsPoint("select_data.base", at)) {
        backToPicker(SewingManager::kSelectKindBase);
    } else if (layer_->containsPoint("select_data.copy", at)) {
        backToPicker(SewingManager::kSelectKindCopy);
    }
}

void SewingScene::callbackAddButton() {
    if (!clientIdle() || !confPopup_) return;
    confPopup_->open();
}

void SewingScene::callbackHomeButton() {
    if (!clientIdle()) return;
    replaceScene(NoticeScreens::kHome, {{"view", engine::Value(0)}}, kTransitionAnimationCurtain);
}

void SewingScene::callbackPopUpSewingConf() {
    const SewingManager* choice = SewingManager::getOrCreate();
    // The first function sends the request with the uids read at that moment, the second receives
    // the outcome. The popup is closed whatever the outcome will be.
    HttpRequestCover::run(
        this, [choice] { return UserAvatar::getOrCreate()->sewingConfRequest(choice->getBaseId(), choice->getCopyId()); },
        [this](HttpRequestCover::Outcome outcome) { callbackPopUpSewingConfClose(outcome); });
    if (confPopup_) confPopup_->close();
}


void SewingScene::callbackPopUpSewingConfClose(HttpRequestCover::Outcome outcome) {
    const bool sewn = outcome == HttpRequestCover::Outcome::Success;
    // The order matters. The copy is cleared before refresh because the new layer reads the choice
    // while it is made, and the result popup opens after it because refresh replaces endPopup_,
    // which would throw away one already open. The base stays chosen for a further sewing.
    if (sewn) SewingManager::getOrCreate()->setCopyId(0);
    refresh();
    if (sewn && endPopup_) endPopup_->open();
}
