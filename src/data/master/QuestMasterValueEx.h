#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/PHPDefine.h"
#include "data/master/QuestMasterValue.h"

// A quest row with its id lists and battle conversations parsed, and the quest lists' questions
// about it, answered from the player's quest table and the area campaigns at each call.
class QuestMasterValueEx : public QuestMasterValue {
public:
    // Per moment of the battle, (trigger value, conversation id) in text order.
    using BattleConversationData = std::map<PHPDefine::BattleConversationType, std::vector<std::pair<int, int>>>;

    QuestMasterValueEx() = default;
    explicit QuestMasterValueEx(const engine::ValueMap& row);
    explicit QuestMasterValueEx(const RowReader& read);

    // An empty text gives {0}: every piece counts.
    const std::set<int>& nextQuestIds() const;
    const std::set<int>& keyQuestIds() const;
    const BattleConversationData& battleConversationData() const { return battleConversationData_; }
    void setNextQuestIds(const std::string& text);
    void setKeyQuestIds(const std::string& text);
    // Items of "type:trigger:conversation" joined by ","; an item of fewer than three pieces is
    // skipped.
    void setBattleConversationData(const std::string& text);

    // Open for the player, not cleared, and in a stage.
    bool isNext() const;
    // "actpt", halved (at least 1) while the quest's area runs the half-cost campaign.
    int getCost() const;
    // Open for the player and cleared.
    bool isClear() const;

private:
    // The id lists are read from their texts at first use: a start loads thousands of quests and
    // asks few for their lists. Rows live on the main thread, as every table does.
    mutable std::set<int> nextQuestIds_;
    mutable std::set<int> keyQuestIds_;
    mutable bool nextQuestIdsRead_ = true;
    mutable bool keyQuestIdsRead_ = true;
    BattleConversationData battleConversationData_;
};
