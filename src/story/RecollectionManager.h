#pragma once

#include <map>
#include <vector>

#include "lib/BaseSingle.h"

// What the replay of seen conversations may show: for a stage (or an area's stages) the
// conversations the player has seen of the quests cleared there, in play order, and the replay's
// mode (main story or side story) and the character whose quest conversations are replayed.
// Answered from the master tables and the player's quest and conversation tables at each call.
// Lives for the process; main thread only.
class RecollectionManager : public BaseSingle<RecollectionManager> {
public:
    // The area whose release opens the brave episodes.
    static constexpr int kBraveReleaseAreaId = 2;

    // The replayable conversations of one stage, in play order: the story conversation (main
    // story only), then per cleared quest its entry, battle and clear conversations, each only
    // when seen. Empty when the stage's kind (side story or not) is not the replay's mode.
    std::vector<int> getConversationData(int stageId, int storyConversationId) const;
    // The same for several stages, by stage id, holding only stages with something to replay;
    // the story conversation is listed once, under the first stage that shows it.
    std::map<int, std::vector<int>> getConversationData(const std::vector<int>& stageIds, int storyConversationId) const;
    // The brave episodes open once a stage of area 2 is released.
    bool isBraveRelease() const;
    static bool isSeen(int conversationId);

    bool getSideStoryFlg() const { return sideStoryFlg_; }
    void setSideStoryFlg(bool sideStory) { sideStoryFlg_ = sideStory; }
    int getCharacterQuestCharacterId() const { return characterQuestCharacterId_; }
    void setCharacterQuestCharacterId(int characterId) { characterQuestCharacterId_ = characterId; }

private:
    bool sideStoryFlg_ = false;
    int characterQuestCharacterId_ = 0;
};
