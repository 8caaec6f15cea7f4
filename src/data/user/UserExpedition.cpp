/*
 * Sends the start, end and cancel requests for expeditions and files their replies. Each request
 * stores the caller's function in the slot of its kind and posts; the matching callback passes
 * that slot to applyReply, which refreshes the table and then runs the function.
 */
#include "data/user/UserExpedition.h"

#include "core/HttpClientEx.h"

bool UserExpedition::confStartRequest(int id, int uId, int partyId, Completion function) {
    // Stored before the post, so the function is in place whenever the reply arrives.
    start_ = std::move(function);
    // The party goes out as "pt_id", although the rows name the same value "party_id".
    engine::ValueMap params{{"id", engine::Value(id)}, {"u_id", engine::Value(uId)}, {"pt_id", engine::Value(partyId)}};
    return HttpClientEx::getInstance()->sendPost(
        kStartConfPath, params, whileAlive([this](engine::ValueMap& reply) { callbackStartConf(reply); }));
}

bool UserExpedition::confEndRequest(int uId, Completion function) {
    end_ = std::move(function);
    engine::ValueMap params{{"u_id", engine::Value(uId)}};
    return HttpClientEx::getInstance()->sendPost(
        kEndConfPath, params, whileAlive([this](engine::ValueMap& reply) { callbackEndConf(reply); }));
}

bool UserExpedition::confCancelRequest(int uId, Completion function) {
    cancel_ = std::move(function);
    engine::ValueMap params{{"u_id", engine::Value(uId)}};
    return HttpClientEx::getInstance()->sendPost(
        kCancelConfPath, params, whileAlive([this](engine::ValueMap& reply) { callbackCancelConf(reply); }));
}

void UserExpedition::callbackStartConf(engine::ValueMap& reply) { applyReply(kStartConfPath, reply, start_); }

void UserExpedition::callbackEndConf(engine::ValueMap& reply) { applyReply(kEndConfPath, reply, end_); }

void UserExpedition::callbackCancelConf(engine::ValueMap& reply) { applyReply(kCancelConfPath, reply, cancel_); }

void UserExpedition::applyReply(const char* path, engine::ValueMap& reply, const Completion& function) {
    // Checked before the table is touched, so an unexpected reply is reported and the rows already
    // held stay.
    if (reply.find("expedition") == reply.end()) {
        HttpClientEx::getInstance()->reportUnexpectedReply(path);
        return;
    }
    // The table is filled before the function runs, so the function can already read the new rows
    // from it.
    setValue(reply, "expedition");
    // A copy: the function may send the next request of its kind, which replaces the slot.
    if (Completion run = function) run(reply);
}
