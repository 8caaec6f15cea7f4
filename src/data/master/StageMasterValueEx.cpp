/*
 * Parses a stage's id lists once at construction and derives the stage's state from its quests.
 * Release and clear states come from the player's quest table, while isNext asks each quest row in
 * turn. Nothing about the player is stored here, so the answers follow the quest table as it
 * changes.
 */
#include "data/master/StageMasterValueEx.h"

#include "data/master/QuestMaster.h"
#include "data/master/RowReader.h"
#include "data/user/UserQuest.h"

const std::map<StageMasterValueEx::InvasionWeakenType, std::string> StageMasterValueEx::kInvasionWeakenTypeStr = {
    {kInvasionWeakenTypeHp, "体力"},      {kInvasionWeakenTypeAttack, "攻撃力"},
    {kInvasionWeakenTypeDefense, "防御力"}, {kInvasionWeakenTypeSpeed, "行動力"},
    {kInvasionWeakenTypeCritical, "会心力"},
};

StageMasterValueEx::StageMasterValueEx(const engine::ValueMap& row) : StageMasterValueEx(RowReader(row)) {}

StageMasterValueEx::StageMasterValueEx(const RowReader& read) : StageMasterValue(read) {
    setNextStageIds(next_stage_ids());
    setQuestIds(quest_ids());
}

void StageMasterValueEx::setNextStageIds(const std::string& text) {
    nextStageIds_.clear();
    for (int stageId : RowReader::splitInts(text, ":")) {
        // An empty text splits into a single 0, which must not become a neighbour.
        if (stageId != 0) nextStageIds_.insert(stageId);
    }
}

// Zeros, duplicates and order are kept, because event difficulties are matched to quests by
// position.
void StageMasterValueEx::setQuestIds(const std::string& text) { questIds_ = RowReader::splitInts(text, ":"); }

bool StageMasterValueEx::isRelease() const {
    const UserQuest* quests = UserQuest::getOrCreate();
    for (int questId : questIds_) {
        // One quest in the player's table is enough to release the stage.
        if (quests->hasQuest(questId)) return true;
    }
    return false;
}

bool StageMasterValueEx::isClear() const {
    return UserQuest::getOrCreate()->checkStateQuestIds(std::set<int>(questIds_.begin(), questIds_.end()),
                                                        PHPDefine::kUserQuestStateClear);
}

bool StageMasterValueEx::isNext() const {
    if (isSideStory()) return false;
    const QuestMaster* quests = QuestMaster::getOrCreate();
    for (int questId : questIds_) {
        // A quest counts when it is open, uncleared and found in StageMaster's index, so that
        // index must be built first.
        if (quests->getValueFromPrimaryKey(questId)->isNext()) return true;
    }
    return false;
}

std::string StageMasterValueEx::getIconPath() const {
    // Icon 7 gives "image/storyV2/stage_icon/7.png", without zero padding.
    return "image/storyV2/stage_icon/" + std::to_string(icon_number()) + ".png";
}
