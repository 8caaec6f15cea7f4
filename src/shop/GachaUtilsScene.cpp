/*
 * Leads every draw button through the same checks: playGachaAgain() tests the summon's period,
 * playGacha() tests the room for characters, and then a confirmation opens. Three popups are made
 * once in init(), the closed-draw popup on demand.
 */
#include "shop/GachaUtilsScene.h"

#include "data/master/GameUtils.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "shop/GachaCheckPopup.h"
#include "shop/GachaCheckRealPopup.h"
#include "shop/GachaNextPopup.h"
#include "popup/CharaOverPopup.h"

namespace {
constexpr int kCategoryStone = 1;
}  // namespace

bool GachaUtilsScene::init() {
    if (!SceneBase::init()) return false;
    checkPopup_ = GachaCheckPopup::create();
    if (checkPopup_) addChild(checkPopup_, kPopupZ);
    checkRealPopup_ = GachaCheckRealPopup::create();
    if (checkRealPopup_) addChild(checkRealPopup_, kPopupZ);
    charaOverPopup_ = CharaOverPopup::create();
    if (charaOverPopup_) addChild(charaOverPopup_, kPopupZ);
    return true;
}

void GachaUtilsScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    // Per-frame updates start only after the enter transition.
    scheduleUpdate();
}

void GachaUtilsScene::playGacha(const GachaMasterValueEx& entry, bool multi) {
    const UserDataValueEx* data = UserData::getInstance()->getValue();
    const int owned = UserCharacter::getOrCreate()->getValueMax();
    // A full box counts as too many already: with a maximum of 100, owning 100 stops the draw and
    // 99 goes on.
    if (data && owned >= data->getCharacterMax()) {
        if (charaOverPopup_) charaOverPopup_->open();
        return;
    }
    // Only a single draw of the stone category reaches the other popup; a multi-draw of that same
    // category is confirmed here.
    if (multi || entry.category() != kCategoryStone) {
        if (checkPopup_) checkPopup_->open(entry, multi);
    } else if (checkRealPopup_) {
        checkRealPopup_->open(entry, false);
    }
}

void GachaUtilsScene::playGachaAgain(const GachaMasterValueEx& entry, bool multi) {
    if (GameUtils::checkDate(entry.start_date(), entry.end_date())) {
        playGacha(entry, multi);
        return;
    }
    if (GachaNextPopup* closed = GachaNextPopup::create(entry.gacha_id())) {
        addChild(closed, kPopupZ);
        closed->open();
    }
}
