/*
 * Fills a list with one cell per character quest root id. init takes the ids from the master data,
 * and csbDataConvert turns a cell index into a root id, its master row, that row's stage and the
 * quest whose cost is shown. Cells are reused, so each fill undoes what an earlier one left before
 * the locked look is applied.
 */
#include "quest/TableCharacterQuestSelect.h"

#include "data/master/CharacterMaster.h"
#include "data/master/CharacterQuestMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuest.h"
#include "quest/FlashQuestSelect.h"
#include "ui/CSLoaderEx.h"
#include "ui/LabelEx.h"
#include "ui/SystemUtils.h"

namespace {

const engine::Color3 kLockedTint{140, 140, 140};
const engine::Color3 kPlainTint{255, 255, 255};

}  // namespace

bool TableCharacterQuestSelect::init() {
    rootIds_ = CharacterMaster::getOrCreate()->getCharacterQuestRootIds();
    return CSTableView::init(kCellFile, kViewSize);
}

// Keeps overwriting the result while walking the stage's quests, so the last held one wins: of 11,
// 12 and 13 with only 11 and 12 held, it returns 12. Holding none gives 0.
int TableCharacterQuestSelect::displayQuestId(int stageId) {
    int shown = 0;
    for (int questId : StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->questIds()) {
        if (UserQuest::getOrCreate()->hasQuest(questId)) shown = questId;
    }
    return shown;
}

void TableCharacterQuestSelect::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout || index >= rootIds_.size()) return;
    std::vector<std::string> hidden{"normal_button", "chara_quest_button.clear_reward"};
    const int rootId = rootIds_[index];
    const CharacterQuestMasterValueEx* row = CharacterQuestMaster::getOrCreate()->getValueFromPrimaryKey(rootId);
    const StageMasterValueEx* stage = StageMaster::getOrCreate()->getValueFromPrimaryKey(row->stage_id());
    const int questId = displayQuestId(row->stage_id());
    // The name is switched on at each fill because a locked family shown earlier in this cell
    // switched it off.
    layout->setVisibleFromNameList({"chara_quest_button", "chara_quest_button.quest_name"}, true, false);
    layout->setLabelString("chara_quest_button.quest_name", stage->name());
    layout->setLabelString("chara_quest_button.use_actpt",
                           SystemUtils::intToCommaString(QuestMaster::getOrCreate()->getValueFromPrimaryKey(questId)->getCost(), 3));
    engine::Node* button = layout->searchChild("chara_quest_button");
    if (button) {
        button->removeChildByTag(kQuestIconTag);
        if (FlashQuestSelect* icon = FlashQuestSelect::createCharacterQuest(rootId)) {
            const engine::Size& size = button->contentSize();
            icon->setPosition({size.width / 2, size.height / 2});
            button->addChild(icon, 0, kQuestIconTag);
        }
        // A reused cell starts plain: the tint and condition belong to the family filled last.
        button->setColor(kPlainTint);
    }
    // Removal and adding must use the same node, or the old label would not be found by its tag.
    engine::Node* holder = button && button->parent() ? button->parent() : layout;
    holder->removeChildByTag(kReleaseLabelTag);
    if (!row->isSelect()) {
        if (button) button->setColor(kLockedTint);
        if (LabelEx* label = LabelEx::create(std::string(kReleasePrefix) + row->getReleaseMessage(), 0)) {
            label->setTextColor(engine::Color4(255, 255, 255, 255));
            label->setColor(kPlainTint);
            // Over the button's middle, in the cell's layout where the button stands.
            if (button) {
                const engine::Size& size = button->contentSize();
                const engine::Vec2& anchor = button->anchor();
                // Steps from the button's anchor point to its middle in the parent's coordinates.
                // An anchor x of 0 with width 200 and scale 1 moves 100 right, and an anchor of
                // 0.5 moves nothing.
                label->setPosition(button->position() + engine::Vec2((0.5f - anchor.x) * size.width * button->scaleX(),
                                                                     (0.5f - anchor.y) * size.height * button->scaleY()));
            }
            holder->addChild(label, 1, kReleaseLabelTag);
        }
        hidden.push_back("chara_quest_button.quest_name");
    }
    layout->setVisibleFromNameList(hidden, false, false);
}
