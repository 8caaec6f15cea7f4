#include "data/user/BaseUserData.h"

#include "core/HttpClientEx.h"

BaseUserData::~BaseUserData() { *alive_ = false; }

bool BaseUserData::initRequest() {
    engine::ValueMap params{{"name", engine::Value(getTableName())}};
    std::shared_ptr<bool> alive = alive_;
    bool sent = HttpClientEx::getInstance()->sendPost(kGetUserDataFileName, params, [this, alive](engine::ValueMap& reply) {
        if (*alive) callbackInitRequest(reply);
    });
    if (sent) setLoadState(kStateRequest);
    return sent;
}

void BaseUserData::setValue(const engine::ValueMap& reply, const std::string& key) {
    auto entry = reply.find(key);
    if (entry == reply.end()) return;
    delValue();
    if (entry->second.type() == engine::Value::Type::Map) setValue(entry->second.asValueMap());
}
