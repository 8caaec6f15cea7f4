#pragma once

#include "data/user/UserOwnershipValue.h"

// A story conversation the player has seen, one row of "user_conversation".
class UserConversationValue : public UserOwnershipValue {
public:
    UserConversationValue() = default;
    explicit UserConversationValue(const engine::ValueMap& row) : UserOwnershipValue(row, "conversation_id", "date") {}

    int conversation_id() const { return id(); }
    long date() const { return UserOwnershipValue::date(); }
};
