/*
 * Builds the quest list of one stage and fills its cells. init collects the held quest ids in
 * display order, and csbDataConvert uses that order to map a cell index to a quest. The cell
 * layout holds two button variants, of which one is shown per quest, and icons from an earlier
 * fill are removed by tag before new ones are added.
 */
#include "quest/TableQuestSelect.h"

#include <optional>

#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuest.h"
#include "quest/FlashQuestSelect.h"
#include "quest/FlashRankIcon.h"
#include "ui/CSLoaderEx.h"
#include "ui/SystemUtils.h"

bool TableQuestSelect::init(int stageId) {
    const StageMasterValueEx* stage = StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId);
    const UserQuest* quests = UserQuest::getOrCreate();
    questIds_.clear();
    for (int questId : stage->getAllQuestIds()) {
        // Inserting at the front reverses the stage's order: quests 11, 12 and 13 with 11 and 12
        // held become 12, 11.
        if (quests->hasQuest(questId)) questIds_.insert(questIds_.begin(), questId);
    }
    if (stage->isBonusQuest()) {
        const UserQuestValueEx* bonus = quests->findQuest(stage->bonus_quest_id());
        // Runs after the loop so that the bonus quest lands on top. It is left out when the player
        // has no row for it or has cleared it.
        if (bonus && !bonus->isClear()) questIds_.insert(questIds_.begin(), stage->bonus_quest_id());
    }
    if (!CSTableView::init(kCellFile, kViewSize)) return false;
    setPosition(kPosition);
    return true;
}

void TableQuestSelect::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (dragScroll_) CSTableView::onTouchMoved(touch, event);
}

void TableQuestSelect::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout || index >= questIds_.size()) return;
    // Every cell's names sit where the first cell's file had them, a little lower.
    static std::optional<engine::Vec2> namePlace;
    // Measured once and shared by all tables of this class. Measuring at each fill would lower a
    // reused cell's name again and again: 40, then 35, then 30.
    if (!namePlace) {
        engine::Node* name = layout->searchChild("normal_button.quest_name");
        namePlace = (name ? name->position() : engine::Vec2()) - engine::Vec2(0, kNameDrop);
    }
    for (const char* path : {"normal_button.quest_name", "chara_quest_button.quest_name"}) {
        if (engine::Node* name = layout->searchChild(path)) name->setPosition(*namePlace);
    }
    const int questId = questIds_[index];
    // The cell carries the quest id (the layout's own tag finds it in the cell).
    if (engine::Node* cell = layout->parent()) cell->setTag(questId);
    const QuestMasterValueEx* quest = QuestMaster::getOrCreate()->getValueFromPrimaryKey(questId);
    const int stageId = StageMaster::getOrCreate()->getStageIdFromQuestId(questId);
    const StageMasterValueEx* stage = StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId);
    const UserQuestValueEx* row = UserQuest::getOrCreate()->findQuest(questId);
    const std::string button = stage->isSideStory() ? "chara_quest_button" : "normal_button";
    const std::string other = stage->isSideStory() ? "normal_button" : "chara_quest_button";
    layout->setVisibleFromNameList({other}, false, false);
    layout->setVisibleFromNameList({button}, true, false);
    layout->setLabelString(button + ".quest_name", quest->name());
    layout->setLabelString(button + ".use_actpt", SystemUtils::intToCommaString(quest->getCost(), 3));
    engine::Node* rankPlace = layout->searchChild(button + ".rank_icon");
    // Done before the clear check, so an uncleared quest does not keep the rank of the quest shown
    // here before.
    if (rankPlace) rankPlace->removeChildByTag(kRankIconTag);
    if (row && row->isClear()) {
        layout->setVisibleFromNameList({button + ".clear_reward"}, false, false);
        if (rankPlace) {
            rankPlace->setLocalZ(rankPlace->localZ() + 1);
            if (FlashRankIcon* rank = FlashRankIcon::create(FlashRankIcon::kStateStay, row->rank(), kRankIconScale)) {
                rank->setTag(kRankIconTag);
                rankPlace->addChild(rank);
            }
        }
    } else {
        // A quest without a row counts as uncleared too, and the mark appears only if it has a
        // clear reward.
        layout->setVisibleFromNameList({button + ".clear_reward"}, !quest->clear_reward().empty(), false);
    }
    if (engine::Node* holder = layout->searchChild(button)) {
        holder->removeChildByTag(kQuestIconTag);
        if (FlashQuestSelect* icon = FlashQuestSelect::createNormalQuest(questId)) {
            icon->setTag(kQuestIconTag);
            const engine::Size& size = holder->contentSize();
            icon->setPosition({size.width / 2, size.height / 2});
            holder->addChild(icon);
        }
    }
}
