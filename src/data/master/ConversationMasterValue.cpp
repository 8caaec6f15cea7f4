/*
 * Reads a conversation row by column name, with the engine-map constructor delegating so that the
 * columns are listed only once.
 */
#include "data/master/ConversationMasterValue.h"

#include "data/master/RowReader.h"

ConversationMasterValue::ConversationMasterValue(const engine::ValueMap& row) : ConversationMasterValue(RowReader(row)) {}

ConversationMasterValue::ConversationMasterValue(const RowReader& read) {
    conversation_id_ = read.getInt("conversation_id");
    title_ = read.getString("title");
    type_ = read.getInt("type");
}
