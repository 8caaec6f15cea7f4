/*
 * Gives the shared conversation list a frame image of its own; titles, taps and the opening of a
 * conversation come from the base class.
 */
#pragma once

#include <string>
#include <vector>

#include "story/TableRecollectionConversationBase.h"

// The conversations of one character's quests, for the character-quest replay.
class TableRecollectionCharacterQuestConversation : public TableRecollectionConversationBase {
public:
    static constexpr const char* kBackgroundImage = "image/UI/frame/00_base/frame04.png";

    static TableRecollectionCharacterQuestConversation* create(const std::vector<int>& conversationIds) {
        return engine::createObject<TableRecollectionCharacterQuestConversation>(conversationIds);
    }

protected:
    // Asked for each time the base class fills a row.
    std::string backgroundImage() const override { return kBackgroundImage; }
};
