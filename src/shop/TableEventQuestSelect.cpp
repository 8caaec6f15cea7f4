/*
 * Builds the quest list of the entered event's stage in init and draws its rows from the player's
 * quest records. init fills questIds_, with the bonus quest at the front when it is due, and sets
 * bonusRow_; getDifficulty and csbDataConvert use that flag to treat row 0 apart. The choice of
 * rows stays as init left it, while rank and clear state are looked up at each draw.
 */
#include "shop/TableEventQuestSelect.h"

#include <algorithm>
#include <string>

#include "data/master/EventMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/RowReader.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuest.h"
#include "quest/EventManager.h"
#include "quest/FlashQuestSelect.h"
#include "quest/FlashRankIcon.h"
#include "ui/CSLoaderEx.h"

namespace {

// The difficulty marks by number: 0 easy to 4 death.
const std::vector<std::string> kDifficultyIcons = {"normal_button.easy_icon", "normal_button.normal_icon",
                                                   "normal_button.hard_icon", "normal_button.very_hard_icon",
                                                   "normal_button.death_icon"};

}  // namespace

// Goes from the entered event to its stage through the two masters. It needs an entered event with
// a row in both, since each lookup result is dereferenced at once.
const StageMasterValueEx& TableEventQuestSelect::stage() const {
    const int eventId = EventManager::getOrCreate()->getEventId();
    const int stageId = EventMaster::getOrCreate()->getValueFromPrimaryKey(eventId)->stage_id();
    return *StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId);
}

bool TableEventQuestSelect::init() {
    const StageMasterValueEx& s = stage();
    const UserQuest* quests = UserQuest::getOrCreate();
    // An empty list reads as one 0, which is no quest.
    for (int questId : s.questIds()) {
        if (questId != 0) stageQuestIds_.push_back(questId);
    }
    difficulties_ = s.event_difficult().empty() ? std::vector<int>{} : RowReader::splitInts(s.event_difficult(), ":");
    const bool allCleared = std::all_of(stageQuestIds_.begin(), stageQuestIds_.end(), [quests](int questId) {
        // A quest the player has no record of counts as not cleared, so one locked quest keeps the
        // bonus quest out.
        const UserQuestValueEx* row = quests->findQuest(questId);
        return row && row->isClear();
    });
    const UserQuestValueEx* bonus = s.bonus_quest_id() != 0 ? quests->findQuest(s.bonus_quest_id()) : nullptr;
    if (bonus && !bonus->isClear() && allCleared) questIds_.push_back(s.bonus_quest_id());
    for (int questId : stageQuestIds_) {
        if (quests->findQuest(questId)) questIds_.push_back(questId);
    }
    // Without the bonus quest the list can at most equal the stage's quests. With it, all of them
    // are cleared and so present: 5 stage quests give 6 rows, and 6 > 5 sets the flag.
    bonusRow_ = questIds_.size() > stageQuestIds_.size();
    return CSTableView::init(kCellFile, kViewSize);
}

int TableEventQuestSelect::getDifficulty(size_t index) const {
    if (bonusRow_ && index == 0) return -1;
    // With the numbers 0:1:2 and a bonus row, row 2 reads entry 1 and gives difficulty 1; without
    // a bonus row it gives 2.
    const size_t entry = bonusRow_ ? index - 1 : index;
    return entry < difficulties_.size() ? difficulties_[entry] : -1;
}

void TableEventQuestSelect::csbDataConvert(CSLoaderEx* layout, size_t index) {
    const int questId = getQuestId(index);
    if (!layout || questId == 0) return;
    const QuestMasterValueEx* quest = QuestMaster::getOrCreate()->getValueFromPrimaryKey(questId);
    layout->replaceImage("normal_button", kButtonImage);
    layout->setLabelString("normal_button.quest_name", quest->name());
    layout->setLabelStringFromInt("normal_button.use_actpt", quest->getCost());
    std::vector<std::string> hide;
    std::vector<std::string> show;
    if (bonusRow_ && index == 0) {
        // The bonus quest keeps the easy mark as the cell file has it.
        hide.assign(kDifficultyIcons.begin() + 1, kDifficultyIcons.end());
    } else {
        const int difficulty = getDifficulty(index);
        if (difficulty >= 0 && difficulty < static_cast<int>(kDifficultyIcons.size())) {
            // Difficulty 2 shows the hard icon and hides the other four.
            for (int d = 0; d < static_cast<int>(kDifficultyIcons.size()); ++d) {
                (d == difficulty ? show : hide).push_back(kDifficultyIcons[static_cast<size_t>(d)]);
            }
        }
    }
    if (engine::Node* rank = layout->searchChild("normal_button.rank_icon")) {
        // Emptied before the clear check, so a quest not yet cleared shows no rank left from an
        // earlier draw.
        rank->removeAllChildren();
        const UserQuestValueEx* row = UserQuest::getOrCreate()->findQuest(questId);
        if (row && row->isClear()) {
            if (FlashRankIcon* icon = FlashRankIcon::create(FlashRankIcon::kStateStay, row->rank(), kRankIconScale)) {
                rank->addChild(icon);
            }
        }
    }
    layout->setVisibleFromNameList(hide, false, false);
    layout->setVisibleFromNameList(show, true, false);
    if (engine::Node* button = layout->searchChild("normal_button")) {
        // The tag finds the marker of an earlier draw, so that redraws do not stack markers on the
        // button.
        button->removeChildByTag(kMarkerTag);
        if (FlashQuestSelect* marker = FlashQuestSelect::createNormalQuest(questId)) {
            marker->setPosition(button->contentSize().width / 2, button->contentSize().height / 2);
            button->addChild(marker, 0, kMarkerTag);
        }
    }
}
