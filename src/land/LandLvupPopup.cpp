/*
 * Reports a finished level-up. open reads the facility's current level, so it must be called after
 * the investment has been stored, and fills the labels before showing the popup. The button and
 * the back key both close it with the action from the latest open.
 */
#include "land/LandLvupPopup.h"

#include "data/ini/BuildExpTableIni.h"
#include "data/master/BuildMaster.h"
#include "data/user/UserBuild.h"

bool LandLvupPopup::init() {
    if (!CSPopup::init(kLayoutFile, "popup_frame", {"close_button"})) return false;
    setCommonButtonCallbackShort("close_button", [this](engine::Node*) { callbackClose(); });
    _escapeKeyCallback = [this] { callbackClose(); };
    return true;
}

void LandLvupPopup::open(int facility, Action closeAction) {
    // Replaced at each opening, as the one popup serves all the facilities in turn.
    closeAction_ = std::move(closeAction);
    const int level = UserBuild::getOrCreate()->getValueFromPrimaryKey(facility)->lv();
    const BuildExpTableIni* rules = BuildExpTableIni::getOrCreate();
    setLabelString("popup_frame.name", BuildMaster::getOrCreate()->getValueFromPrimaryKey(facility)->name());
    setLabelString("popup_frame.lv_num", std::to_string(level));
    setLabelString("popup_frame.visual.comment", rules->getVisualFromLevel(facility, level));
    setLabelString("popup_frame.effect.comment", rules->getEffectFromLevel(facility, level));
    CSPopup::open();
}

void LandLvupPopup::callbackClose() { close(closeAction_); }
