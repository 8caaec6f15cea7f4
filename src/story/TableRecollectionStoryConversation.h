#pragma once

#include <string>
#include <vector>

#include "story/TableRecollectionConversationBase.h"

// The conversations of one stage, for the stage screen of the replay: the layout's own rows.
class TableRecollectionStoryConversation : public TableRecollectionConversationBase {
public:
    static TableRecollectionStoryConversation* create(const std::vector<int>& conversationIds) {
        return engine::createObject<TableRecollectionStoryConversation>(conversationIds);
    }
};
