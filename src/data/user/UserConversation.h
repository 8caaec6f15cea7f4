#pragma once

#include "data/user/BaseUserData2.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_conversation", rows by "conversation_id"; loaded in user batch 4, never cached.
template <class V>
class UserConversationBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "conversation_id"); }
    std::string getTableName() override { return "user_conversation"; }
};

class UserConversation : public UserConversationBase<GenericRowValue>, public BaseSingle<UserConversation> {};
