/*
 * Lists the quests of one stage that the user holds as rows of a table. The init call filters the
 * stage's quests once into an array; the row count, the row lookup and the drawing of a row then
 * all read that array and its count.
 */
#include "character/TableEvolutionQuest.h"

#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuest.h"
#include "ui/CSLoaderEx.h"

bool TableEvolutionQuest::init(int stageId) {
    const std::vector<int>& stageQuests = StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->questIds();
    // Sized for the whole stage, so the tail past listed_ stays 0. It is filled before the base
    // init so that the row count is ready whenever the table asks.
    questIds_.assign(stageQuests.size(), 0);
    listed_ = 0;
    const UserQuest* given = UserQuest::getOrCreate();
    for (auto it = stageQuests.rbegin(); it != stageQuests.rend(); ++it) {
        if (given->hasQuest(*it)) questIds_[static_cast<size_t>(listed_++)] = *it;
    }
    if (!CSTableView::init(kCellFile, kViewSize)) return false;
    setPositionY(kPositionY);
    return true;
}

int TableEvolutionQuest::getQuestIdFromCellIdx(long index) const {
    return index >= 0 && index < listed_ ? questIds_[static_cast<size_t>(index)] : 0;
}

void TableEvolutionQuest::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout) return;
    const int questId = getQuestIdFromCellIdx(static_cast<long>(index));
    const QuestMasterValueEx* quest = QuestMaster::getOrCreate()->getValueFromPrimaryKey(questId);
    layout->setLabelStringFromInt("background.actpt", quest->getCost());
    layout->setLabelString("background.quest_name", quest->name());
    layout->setLabelStringFromInt("background.max_num", listed_);
    // With three quests listed, row 0 shows 3 and row 2 shows 1.
    layout->setLabelStringFromInt("background.now_num", listed_ - static_cast<int>(index));
    layout->setVisibleFromNameList({"background.clear_icon"}, UserQuest::getOrCreate()->getValueFromPrimaryKey(questId)->isClear(),
                                   false);
    layout->setLabelString("background.detail", "");
}
