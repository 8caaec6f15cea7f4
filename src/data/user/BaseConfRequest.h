#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "data/user/UndoRecords.h"
#include "engine/Value.h"

// What the sell and synthesis request mixins share: the request state, the undo records of the
// rows a request changes before it posts, and the unexpected error of a reply that lacks a key
// the mixin reads as always present.
class BaseConfRequest {
public:
    virtual ~BaseConfRequest() = default;

    // 0 until the first request; the other codes are each mixin's own.
    int getRequestState() const { return state_; }

protected:
    // Posts with the undo record; a request that could not be made puts its changes back at once.
    bool post(const std::string& path, const engine::ValueMap& params, UndoRecords::Replay replay,
              HttpClientEx::SuccessCallback callback);
    // True when the reply holds every key; otherwise the reply is reported as unexpected.
    bool hasKeys(const engine::ValueMap& reply, const std::vector<std::string>& keys) const;
    // The value map under the key, or null (reported as unexpected) when it is missing or not a map.
    const engine::ValueMap* requireMap(const engine::ValueMap& reply, const char* key) const;
    // Decimal numbers joined by ",".
    static std::string joinList(const std::vector<int>& values);

    int state_ = 0;

private:
    std::string path_;
    UndoRecords undo_;
};
