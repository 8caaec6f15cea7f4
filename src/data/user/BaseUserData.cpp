/*
 * Sends a user table's requests and refreshes the table from their replies. Success callbacks pass
 * through whileAlive, which shares a flag that the destructor clears.
 */
#include "data/user/BaseUserData.h"

#include "core/HttpClientEx.h"

BaseUserData::~BaseUserData() { *alive_ = false; }

HttpClientEx::SuccessCallback BaseUserData::whileAlive(HttpClientEx::SuccessCallback callback) const {
    // The lambda holds its own share of the flag, so it can still read it after the table is
    // destroyed.
    return [alive = alive_, callback = std::move(callback)](engine::ValueMap& reply) {
        if (*alive && callback) callback(reply);
    };
}

bool BaseUserData::postRequest(const std::string& path, const engine::ValueMap& params,
                               HttpClientEx::SuccessCallback callback, HttpClientEx::FailureNotice failed) {
    return HttpClientEx::getInstance()->sendPost(path, params, whileAlive(std::move(callback)), nullptr, false, "",
                                                 std::move(failed));
}

bool BaseUserData::initRequest() {
    engine::ValueMap params{{"name", engine::Value(getTableName())}};
    bool sent = HttpClientEx::getInstance()->sendPost(
        kGetUserDataFileName, params, whileAlive([this](engine::ValueMap& reply) { callbackInitRequest(reply); }));
    // A request that was not sent leaves the load state as it was.
    if (sent) setLoadState(kStateRequest);
    return sent;
}

void BaseUserData::setValue(const engine::ValueMap& reply, const std::string& key) {
    auto entry = reply.find(key);
    if (entry == reply.end()) return;
    // Emptying comes before the type check, so an entry that is present but not a map leaves the
    // table empty.
    delValue();
    if (entry->second.type() == engine::Value::Type::Map) setValue(entry->second.asValueMap());
}
