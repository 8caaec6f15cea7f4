#pragma once

#include <string>

#include "engine/Value.h"

// One message a ghost left, a row of "user_ghost_message"; a missing column reads 0 or "".
class UserGhostMessageValue {
public:
    UserGhostMessageValue() = default;
    explicit UserGhostMessageValue(const engine::ValueMap& row);
    virtual ~UserGhostMessageValue() = default;
    UserGhostMessageValue(const UserGhostMessageValue&) = default;
    UserGhostMessageValue& operator=(const UserGhostMessageValue&) = default;

    int getOwnId() const { return ownId_; }
    // The message's id, the table's key.
    int getUId() const { return uId_; }
    // The kind of message, 1 to 4.
    int getType() const { return type_; }
    // The other player's name, for the kinds that name one.
    const std::string& getMessageText() const { return message_; }
    // The reward carried with the message, an item-format text.
    const std::string& getItemFormat() const { return itemFormat_; }

private:
    int ownId_ = 0;
    int uId_ = 0;
    int type_ = 0;
    std::string message_;
    std::string itemFormat_;
};
