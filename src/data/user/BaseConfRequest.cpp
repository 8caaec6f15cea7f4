/*
 * Carries the steps the sell and synthesis requests share: posting with an undo record, checking
 * replies and joining id lists. post comes before the checks, since they build their ReplyCheck
 * from the path it stores.
 */
#include "data/user/BaseConfRequest.h"

#include "data/user/ReplyCheck.h"

bool BaseConfRequest::post(const std::string& path, const engine::ValueMap& params, UndoRecords::Replay replay,
                           HttpClientEx::SuccessCallback callback) {
    path_ = path;
    return undo_.post(path, params, std::move(replay), std::move(callback));
}

bool BaseConfRequest::hasKeys(const engine::ValueMap& reply, const std::vector<std::string>& keys) const {
    return ReplyCheck(path_).hasKeys(reply, keys);
}

const engine::ValueMap* BaseConfRequest::requireMap(const engine::ValueMap& reply, const char* key) const {
    return ReplyCheck(path_).requireMap(reply, key);
}

std::string BaseConfRequest::joinList(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        // No comma goes before the first entry: {4, 7} gives "4,7", and an empty list gives empty
        // text.
        if (i) text += ",";
        text += std::to_string(values[i]);
    }
    return text;
}
