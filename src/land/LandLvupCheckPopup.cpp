/*
 * Asks for confirmation of a level-up and sends it. open fills in cost and money and keeps the
 * action for success, the decision sends the request under a cover, and callbackWait closes the
 * popup with the action that fits the outcome. The close button and the back key share the close
 * action given at init.
 */
#include "land/LandLvupCheckPopup.h"

#include "core/HttpRequestCover.h"
#include "data/ini/BuildExpTableIni.h"
#include "data/master/BuildMaster.h"
#include "data/user/UserBuild.h"
#include "data/user/UserData.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "lib/StrUtils.h"
#include "frame/Header.h"

bool LandLvupCheckPopup::init(Action closeAction) {
    if (!CSPopup::init(kLayoutFile, "popup_frame", {"decision_button", "close_button"})) return false;
    closeAction_ = std::move(closeAction);
    setCommonButtonCallbackShortFromNameList({
        {"decision_button", [this](engine::Node*) { callbackDecision(); }},
        {"close_button", [this](engine::Node*) { callbackClose(); }},
    });
    _escapeKeyCallback = [this] { callbackClose(); };
    return true;
}

void LandLvupCheckPopup::open(int facility, Action done) {
    facility_ = facility;
    done_ = std::move(done);
    const int level = UserBuild::getOrCreate()->getValueFromPrimaryKey(facility)->lv();
    const BuildMasterValue* row = BuildMaster::getOrCreate()->getValueFromPrimaryKey(facility);
    if (level == kLevelMax || !row->lv_flg()) return;
    // The cost is stored under the level to be reached: a facility at level 3 looks up level 4.
    const int cost = BuildExpTableIni::getOrCreate()->getExpFromLevel(facility, level + 1);
    const UserDataValueEx* player = UserData::getInstance()->getValue();
    // Without player data the money counts as 0, so any cost above 0 shows the shortage.
    const int money = player ? player->getGameMoney() : 0;
    // Money equal to the cost is enough: 500 held against 500 is not short.
    const bool short_ = money < cost;
    setVisibleFromNameList({"popup_frame.name", "popup_frame.build_text", "decision_button"}, !short_, true);
    setVisibleFromNameList({"popup_frame.money_shortage_text"}, short_, false);
    if (!short_) setLabelString("popup_frame.name", row->name());
    setLabelString("popup_frame.consum.num", qfn::StrUtils::numberFormat(cost));
    setLabelString("popup_frame.money.num", qfn::StrUtils::numberFormat(money));
    CSPopup::open();
}

void LandLvupCheckPopup::callbackDecision() {
    // The request reads facility_ when it is sent, so open must have set it before.
    HttpRequestCover::run(
        this, [this] { return UserBuild::getOrCreate()->levelupConfRequest(facility_); },
        [this](HttpRequestCover::Outcome outcome) { callbackWait(outcome == HttpRequestCover::Outcome::Success); });
}


void LandLvupCheckPopup::callbackWait(bool succeeded) {
    // The money spent shows in the header at once.
    if (succeeded) engine::Director::shared().eventDispatcher().dispatchCustom(Header::kEventUpdate);
    // A failed request takes the same action as a plain close, so the caller gets its buttons back
    // either way.
    Action then = succeeded ? done_ : closeAction_;
    close(then);
}

void LandLvupCheckPopup::callbackClose() { close(closeAction_); }
