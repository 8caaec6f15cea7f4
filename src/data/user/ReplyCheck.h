#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Value.h"

// What a success reply of one endpoint must carry. A reply lacking a key the game reads as always
// present is reported as an unexpected error (the client's popup), and the caller applies none of
// it: a half-applied reply would leave the tables matching neither the server nor the device.
class ReplyCheck {
public:
    explicit ReplyCheck(std::string path) : path_(std::move(path)) {}

    // True when the reply holds every key; otherwise the reply is reported.
    bool hasKeys(const engine::ValueMap& reply, const std::vector<std::string>& keys) const;
    // The value map under the key, or null (reported) when it is missing or not a map.
    const engine::ValueMap* requireMap(const engine::ValueMap& reply, const char* key) const;

private:
    std::string path_;
};
