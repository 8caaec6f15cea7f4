#pragma once

#include "data/user/BaseUserData1.h"
#include "data/user/UserDocumentValue.h"
#include "lib/BaseSingle.h"

// The user table "user_document", one record; loaded in user batch 5, never cached.
template <class V>
class UserDocumentBase : public BaseUserData1<V> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRecord(row); }
    std::string getTableName() override { return "user_document"; }
};

// The player's lifetime counters.
class UserDocument : public UserDocumentBase<UserDocumentValue>, public BaseSingle<UserDocument> {};
