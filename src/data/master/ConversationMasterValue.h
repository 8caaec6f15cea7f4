/*
 * Holds one conversation row, filled at construction and then read through const accessors.
 */
#pragma once

#include <string>

#include "engine/Value.h"

// A forward declaration is enough here, since the constructor takes the reader by reference.
class RowReader;

// One story conversation: its title and type (type 1 rows are the hero conversations).
class ConversationMasterValue {
public:
    // A default row has id 0, type 0 and an empty title.
    ConversationMasterValue() = default;
    explicit ConversationMasterValue(const engine::ValueMap& row);
    explicit ConversationMasterValue(const RowReader& read);
    virtual ~ConversationMasterValue() = default;
    ConversationMasterValue(const ConversationMasterValue&) = default;
    ConversationMasterValue& operator=(const ConversationMasterValue&) = default;

    int conversation_id() const { return conversation_id_; }
    const std::string& title() const { return title_; }
    int type() const { return type_; }

private:
    int conversation_id_ = 0;
    std::string title_;
    int type_ = 0;
};
