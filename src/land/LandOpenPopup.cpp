/*
 * Fills a popup with one facility's name and the effect text for its current level, then shows it.
 * The close button and the back key both end in callbackClose, which passes the stored action to
 * the popup's close.
 */
#include "land/LandOpenPopup.h"

#include "data/ini/BuildExpTableIni.h"
#include "data/master/BuildMaster.h"
#include "data/user/UserBuild.h"

bool LandOpenPopup::init(Action closeAction) {
    if (!CSPopup::init(kLayoutFile, "popup_frame", {"close_button"})) return false;
    closeAction_ = std::move(closeAction);
    setCommonButtonCallbackShort("close_button", [this](engine::Node*) { callbackClose(); });
    _escapeKeyCallback = [this] { callbackClose(); };
    return true;
}

void LandOpenPopup::open(int facility) {
    facility_ = facility;
    // The level is looked up on every open, so a popup opened again after a level change shows the
    // effect of the new level.
    const int level = UserBuild::getOrCreate()->getValueFromPrimaryKey(facility)->lv();
    setLabelString("popup_frame.name", BuildMaster::getOrCreate()->getValueFromPrimaryKey(facility)->name());
    setLabelString("popup_frame.effect.comment", BuildExpTableIni::getOrCreate()->getEffectFromLevel(facility, level));
    CSPopup::open();
}

void LandOpenPopup::callbackClose() { close(closeAction_); }
