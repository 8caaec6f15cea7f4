#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/master/StageMasterValue.h"

// A stage row with its lists as numbers and the quest map's questions about it, answered from the
// player's quest table at each call.
class StageMasterValueEx : public StageMasterValue {
public:
    // What an invasion weakens.
    enum InvasionWeakenType : int {
        kInvasionWeakenTypeHp = 1,
        kInvasionWeakenTypeAttack = 2,
        kInvasionWeakenTypeDefense = 3,
        kInvasionWeakenTypeSpeed = 4,
        kInvasionWeakenTypeCritical = 5,
    };
    static const std::map<InvasionWeakenType, std::string> kInvasionWeakenTypeStr;

    StageMasterValueEx() = default;
    explicit StageMasterValueEx(const engine::ValueMap& row);
    explicit StageMasterValueEx(const RowReader& read);

    // The stages that follow this one (0 is never one).
    const std::set<int>& nextStageIds() const { return nextStageIds_; }
    // The quests in play order; an empty "quest_ids" gives [0].
    const std::vector<int>& questIds() const { return questIds_; }
    void setNextStageIds(const std::string& text);
    void setQuestIds(const std::string& text);

    // The player holds a row for one of the quests.
    bool isRelease() const;
    // Every quest cleared; true for a stage without quests.
    bool isClear() const;
    // One of the quests is the next to play; never for a side story.
    bool isNext() const;
    bool isSideStory() const { return side_story_chara_id() != 0; }
    bool isBonusQuest() const { return bonus_quest_id() != 0; }
    std::vector<int> getStoryQuestIds() const { return questIds_; }
    std::vector<int> getAllQuestIds() const { return questIds_; }
    // The quest is the stage's last; false for a stage without quests.
    bool isEndQuestId(int questId) const { return !questIds_.empty() && questIds_.back() == questId; }
    // Not cleared yet and open to intrusions.
    bool isInvasion() const { return !isClear() && invasion_num() != 0; }
    std::string getIconPath() const;

private:
    std::set<int> nextStageIds_;
    std::vector<int> questIds_;
};
