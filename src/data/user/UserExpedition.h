#pragma once

#include <functional>
#include <string>

#include "data/user/BaseUserData2.h"
#include "data/user/UserExpeditionValue.h"
#include "lib/BaseSingle.h"

// The user table "user_expedition", rows by "u_id"; loaded in user batch 4, never cached.
template <class V>
class UserExpeditionBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "u_id"); }
    void setValueData(const RowReader& row) override { this->fileRow(row, "u_id"); }
    std::string getTableName() override { return "user_expedition"; }
};

// The player's expeditions, with the requests that start, end and cancel one. Nothing changes
// before a reply; each reply replaces the table from its "expedition" and then hands the whole
// reply to the caller's function.
class UserExpedition : public UserExpeditionBase<UserExpeditionValue>, public BaseSingle<UserExpedition> {
public:
    static constexpr const char* kStartConfPath = "/expedition/start_conf.php";
    static constexpr const char* kEndConfPath = "/expedition/end_conf.php";
    static constexpr const char* kCancelConfPath = "/expedition/cancel_conf.php";

    // What a caller runs once the table holds the reply.
    using Completion = std::function<void(engine::ValueMap& reply)>;


    // Each request keeps one function per kind: a second request of a kind sent before the
    // first one's reply replaces the function, so both replies call the second one. An empty
    // function is stored too, and the reply then only refreshes the table.
    bool confStartRequest(int id, int uId, int partyId, Completion function);
    bool confEndRequest(int uId, Completion function);
    bool confCancelRequest(int uId, Completion function);
    void callbackStartConf(engine::ValueMap& reply);
    void callbackEndConf(engine::ValueMap& reply);
    void callbackCancelConf(engine::ValueMap& reply);

private:
    // A reply without "expedition" is unexpected: the table stays and the function is not run.
    void applyReply(const char* path, engine::ValueMap& reply, const Completion& function);

    Completion start_;
    Completion end_;
    Completion cancel_;
};
