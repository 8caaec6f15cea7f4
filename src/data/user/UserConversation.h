#pragma once

#include "data/user/BaseUserData2.h"
#include "data/user/UserConversationValue.h"
#include "lib/BaseSingle.h"

// The user table "user_conversation", rows by "conversation_id"; loaded in user batch 4, never cached.
template <class V>
class UserConversationBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "conversation_id"); }
    std::string getTableName() override { return "user_conversation"; }
};

// The story conversations the player has seen; the conversation screen refreshes it.
class UserConversation : public UserConversationBase<UserConversationValue>, public BaseSingle<UserConversation> {
public:
    bool isAlreadyPlay(int conversationId) const { return getValue().count(conversationId) != 0; }
};
