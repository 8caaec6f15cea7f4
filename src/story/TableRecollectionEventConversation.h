#pragma once

#include <string>
#include <vector>

#include "story/TableRecollectionConversationBase.h"

// The conversations of one event, for the event screen of the replay.
class TableRecollectionEventConversation : public TableRecollectionConversationBase {
public:
    static constexpr const char* kBackgroundImage = "image/UI/frame/09_land/country_frame11.png";

    static TableRecollectionEventConversation* create(const std::vector<int>& conversationIds) {
        return engine::createObject<TableRecollectionEventConversation>(conversationIds);
    }

protected:
    std::string backgroundImage() const override { return kBackgroundImage; }
};
