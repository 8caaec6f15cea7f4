/*
 * Looks keys up in a reply and reports the endpoint's path at the first one missing, so a call
 * reports at most once.
 */
#include "data/user/ReplyCheck.h"

#include "core/HttpClientEx.h"
#include "data/master/RowReader.h"

bool ReplyCheck::hasKeys(const engine::ValueMap& reply, const std::vector<std::string>& keys) const {
    for (const std::string& key : keys) {
        // Presence is enough here; unlike requireMap, the value's type is not looked at.
        if (reply.find(key) == reply.end()) {
            HttpClientEx::getInstance()->reportUnexpectedReply(path_);
            return false;
        }
    }
    return true;
}

const engine::ValueMap* ReplyCheck::requireMap(const engine::ValueMap& reply, const char* key) const {
    const engine::ValueMap* map = RowReader(reply).getMap(key);
    if (!map) HttpClientEx::getInstance()->reportUnexpectedReply(path_);
    return map;
}
