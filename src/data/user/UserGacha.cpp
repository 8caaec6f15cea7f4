#include "data/user/UserGacha.h"

#include "data/user/ReplyCheck.h"
#include "data/user/UserCampaignGacha.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserItem.h"
#include "data/user/UserTutorial.h"
#include "ui/WarningTelop.h"

namespace {
// The tutorial's main step up to which a draw is the tutorial's own.
constexpr int kTutorialGachaStep = 5;
}  // namespace

bool UserGacha::confRequest(int id, int cnt, int value) {
    engine::ValueMap params{{"id", engine::Value(id)}, {"cnt", engine::Value(cnt)}, {"value", engine::Value(value)}};
    return postRequest(kConfPath, params, [this](engine::ValueMap& reply) { callbackConf(reply); });
}

bool UserGacha::retryConfRequest(int id, int cnt) {
    engine::ValueMap params{{"id", engine::Value(id)}, {"cnt", engine::Value(cnt)}};
    return postRequest(kRetryConfPath, params, [this](engine::ValueMap& reply) { callbackRetryConf(reply); });
}

bool UserGacha::retryDecisionRequest(int id) {
    engine::ValueMap params{{"id", engine::Value(id)}};
    return postRequest(kRetryGetPath, params, [this](engine::ValueMap& reply) { callbackRetryDecision(reply); });
}

bool UserGacha::applyDraw(engine::ValueMap& reply, const char* path) {
    if (!ReplyCheck(path).hasKeys(reply, {"gacha_id", "boost_cnt"})) return false;
    UserCharacter::getOrCreate()->setValue(reply, "character");
    UserItem::getOrCreate()->setValue(reply, "item");
    setValue(reply, "gacha");
    UserData::getInstance()->setRealMoneyPoint(reply, "point");
    UserData::getInstance()->setFriendPoint(reply, "friend_point");
    UserCampaignGacha::getOrCreate()->setValue(reply, "campaign_gacha");
    setBoostCnt(reply.at("gacha_id").asInt(), reply.at("boost_cnt").asInt());
    return true;
}

void UserGacha::callbackConf(engine::ValueMap& reply) {
    if (!applyDraw(reply, kConfPath)) return;
    const UserTutorialValue* tutorial = UserTutorial::getOrCreate()->getValue();
    if (tutorial && tutorial->main_step <= kTutorialGachaStep) UserTutorial::_instance->sendClearGachaRequest();
}

void UserGacha::callbackRetryConf(engine::ValueMap& reply) { applyDraw(reply, kRetryConfPath); }

void UserGacha::callbackRetryDecision(engine::ValueMap& reply) {
    UserCharacter::getOrCreate()->setValue(reply, "character");
    setValue(reply, "gacha");
}

int UserGacha::getRetryNotDecision() const {
    for (const auto& [gachaId, row] : getValue()) {
        if (row->retry_flg()) return gachaId;
    }
    return 0;
}

void UserGacha::showRetryTelop() const {
    if (getRetryNotDecision() != 0) WarningTelop::getOrCreate()->setMessage(kRetryTelopMessage);
}

void UserGacha::hideRetryTelop() const { WarningTelop::getOrCreate()->delMessage(kRetryTelopMessage); }

void UserGacha::setBoostCnt(int gachaId, int value) {
    if (UserGachaValueEx* row = findValue(gachaId)) row->setBoostCnt(value);
}
