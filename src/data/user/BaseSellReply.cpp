/*
 * Takes a sale's reply in order: key check, the table's hook, then the gold, which is set only
 * after both agree.
 */
#include "data/user/BaseSellReply.h"

#include "data/user/UserData.h"

int BaseSellReply::callback(engine::ValueMap& reply) {
    if (!hasKeys(reply, sellReplyKeys())) {
        state_ = kStateNotApplied;
    } else if (sellOtherCallbackProc(reply)) {
        UserData::getInstance()->setGameMoney(reply, "game_money");
        state_ = kStateApplied;
    } else {
        state_ = kStateNotApplied;
    }
    return state_;
}
