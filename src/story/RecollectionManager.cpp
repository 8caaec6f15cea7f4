/*
 * Works out which conversations can be replayed by joining the stage and quest tables with the
 * player's cleared quests and seen conversations. The lookup for several stages calls the one for
 * a single stage in turn, passing the story conversation along until a stage has listed it. The
 * side story flag must be set before either call, since it decides which stages yield anything.
 */
#include "story/RecollectionManager.h"

#include <algorithm>

#include "data/master/AreaMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserConversation.h"
#include "data/user/UserQuest.h"

bool RecollectionManager::isSeen(int conversationId) {
    return UserConversation::getOrCreate()->isAlreadyPlay(conversationId);
}

std::vector<int> RecollectionManager::getConversationData(int stageId, int storyConversationId) const {
    std::vector<int> ids;
    const StageMasterValueEx* stage = StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId);
    if (stage->isSideStory() != sideStoryFlg_) return ids;
    // An id of 0 means there is no conversation. Repeats are not filtered, so an id named by two
    // cleared quests is listed twice.
    auto addSeen = [&ids](int conversationId) {
        if (conversationId != 0 && isSeen(conversationId)) ids.push_back(conversationId);
    };
    if (!sideStoryFlg_) addSeen(storyConversationId);
    const UserQuest* userQuests = UserQuest::getOrCreate();
    const QuestMaster* quests = QuestMaster::getOrCreate();
    for (int questId : stage->questIds()) {
        const UserQuestValueEx* played = userQuests->findQuest(questId);
        // A quest without a row in the player's table counts as not cleared.
        if (!played || !played->isClear()) continue;
        const QuestMasterValueEx* quest = quests->getValueFromPrimaryKey(questId);
        addSeen(quest->entry_conversation_id());
        // Group by group in ascending key order, each group in the order of the text.
        for (const auto& [group, conversations] : quest->battleConversationData()) {
            for (const auto& [trigger, conversationId] : conversations) addSeen(conversationId);
        }
        addSeen(quest->clear_conversation_id());
    }
    return ids;
}

std::map<int, std::vector<int>> RecollectionManager::getConversationData(const std::vector<int>& stageIds,
                                                                         int storyConversationId) const {
    std::map<int, std::vector<int>> byStage;
    int carried = storyConversationId;
    for (int stageId : stageIds) {
        std::vector<int> ids = getConversationData(stageId, carried);
        // With stages 11 and 12 and a seen story conversation 500, stage 11 lists 500 and carried
        // becomes 0, so stage 12 does not repeat it. A stage that does not list it leaves carried
        // as it is for the next one. The order of stageIds decides this, although the returned map
        // is sorted by id.
        if (carried != 0 && std::find(ids.begin(), ids.end(), carried) != ids.end()) carried = 0;
        if (!ids.empty()) byStage[stageId] = std::move(ids);
    }
    return byStage;
}

bool RecollectionManager::isBraveRelease() const {
    return AreaMaster::getOrCreate()->getValueFromPrimaryKey(kBraveReleaseAreaId)->isRelease();
}
