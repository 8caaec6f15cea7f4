#pragma once

#include <string>
#include <vector>

#include "data/user/BaseConfRequest.h"

// The reply of a sale, shared by the sale by key and the sale by count: the table applies its
// part of the reply, and a sale that pays takes the gold from "game_money".
class BaseSellReply : public BaseConfRequest {
public:
    // Request states of a sale.
    static constexpr int kStatePosted = 1;
    static constexpr int kStateNotApplied = 2;  // nothing posted, or the table's hook said no
    static constexpr int kStateApplied = 3;

    // The table's part of the reply; true when the sale pays its gold ("game_money"). The
    // template's own does nothing and pays.
    virtual bool sellOtherCallbackProc(engine::ValueMap& reply) { return true; }
    // The keys a reply to this table's sale must hold; one that lacks any of them is an
    // unexpected error and nothing of it is applied. A sale that pays needs "game_money".
    virtual std::vector<std::string> sellReplyKeys() const { return {"game_money"}; }
    // The sold rows and counts have come back (the sale was given up): the table rebuilds what
    // it keeps beside its rows.
    virtual void sellUndoCallbackProc() {}

    // The success callback of a sale; answers the new state.
    int callback(engine::ValueMap& reply);
};
