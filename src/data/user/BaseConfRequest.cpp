#include "data/user/BaseConfRequest.h"

#include "data/master/RowReader.h"

bool BaseConfRequest::post(const std::string& path, const engine::ValueMap& params, UndoRecords::Replay replay,
                           HttpClientEx::SuccessCallback callback) {
    path_ = path;
    UndoRecords::Request request = undo_.open(std::move(replay), std::move(callback));
    const bool sent =
        HttpClientEx::getInstance()->sendPost(path, params, request.success, nullptr, false, "", request.failed);
    if (!sent) undo_.replay(request.id);
    return sent;
}

bool BaseConfRequest::hasKeys(const engine::ValueMap& reply, const std::vector<std::string>& keys) const {
    for (const std::string& key : keys) {
        if (reply.find(key) == reply.end()) {
            HttpClientEx::getInstance()->reportUnexpectedReply(path_);
            return false;
        }
    }
    return true;
}

const engine::ValueMap* BaseConfRequest::requireMap(const engine::ValueMap& reply, const char* key) const {
    const engine::ValueMap* map = RowReader(reply).getMap(key);
    if (!map) HttpClientEx::getInstance()->reportUnexpectedReply(path_);
    return map;
}

std::string BaseConfRequest::joinList(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += ",";
        text += std::to_string(values[i]);
    }
    return text;
}
