/*
 * Shows a list of theme skills beside a panel describing the selected one, with buttons to step
 * through the list. A selection runs in a loop: a page button asks the table for a new index, the
 * table reports the skill back through callbackThemeSkill, and that method fills the panel, stores
 * currentIndex_ and updates the buttons.
 */
#include "document/ThemeSkillListScene.h"

#include <algorithm>
#include <string>

#include "data/master/ThemaMaster.h"
#include "data/master/ThemaSkillMaster.h"
#include "document/RecordLayout.h"
#include "document/ThemeSkillTable.h"
#include "ui/CSLoaderEx.h"

bool ThemeSkillListScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&ThemeSkillListScene::sceneLoadStateLayout);
    return true;
}

bool ThemeSkillListScene::sceneLoadStateLayout() {
    setSceneLoadState(nullptr);
    layout_ = RecordLayout::load(this, kFile, [this] { callbackReturn(nullptr); });
    if (!layout_) return true;
    layout_->setCommonButtonCallbackShort("next_button", [this](engine::Node* sender) { callbackPage(sender, true); });
    layout_->setCommonButtonCallbackShort("back_button", [this](engine::Node* sender) { callbackPage(sender, false); });
    // Set before the table exists, because selecting row 0 below runs callbackThemeSkill, which
    // reads it through updatePageButtons. A getValueMax of 12 gives 11, and 0 gives -1.
    lastIndex_ = ThemaSkillMaster::getOrCreate()->getValueMax() - 1;
    updatePageButtons();
    table_ = ThemeSkillTable::create(
        [this](const ThemaSkillMasterValueEx& skill, int index) { callbackThemeSkill(skill, index); });
    if (table_) {
        // The rows have to be loaded first: the table reports a selection only for an index within
        // its cells, and this first report is what fills the panel.
        table_->reloadData();
        table_->setSelectIndex(0);
        if (RecordLayout::addList(layout_, "theme_list.list_node", table_)) table_->createScrollBar(false, 3);
    }
    return true;
}

void ThemeSkillListScene::updatePageButtons() {
    layout_->setVisibleFromNameList({"next_button", "back_button"}, true, false);
    if (currentIndex_ == 0) layout_->setVisibleFromNameList({"back_button"}, false, false);
    // An empty master has no last row to step to either.
    if (currentIndex_ >= lastIndex_) layout_->setVisibleFromNameList({"next_button"}, false, false);
}

void ThemeSkillListScene::callbackThemeSkill(const ThemaSkillMasterValueEx& skill, int index) {
    const bool discovered = ThemeSkillTable::isDiscovered(skill.skill_id());
    const ThemaMaster* themes = ThemaMaster::getOrCreate();
    // The smallest theme id the skill asks for is its main theme (an empty list reads as theme 0,
    // which is none).
    const auto& needed = skill.needThemaCount();
    auto main = std::find_if(needed.begin(), needed.end(), [](const auto& entry) { return entry.first > 0; });
    layout_->setLabelString("status.main_theme.text", discovered && main != needed.end()
                                                          ? themes->getValueFromPrimaryKey(main->first)->name()
                                                          : kUnknownText);
    auto target = skill.targetThemaIds().begin();
    // With two targets, theme01 and theme02 are filled while theme03 and theme04 are hidden; a
    // fifth target would not be shown. An undiscovered skill still shows as many slots as it has
    // targets, each with the unknown text.
    for (int slot = 0; slot < kTargetSlots; ++slot) {
        const std::string path = "status.theme0" + std::to_string(slot + 1);
        const bool shown = target != skill.targetThemaIds().end();
        layout_->setVisibleFromNameList({path}, shown, false);
        if (!shown) continue;
        layout_->setLabelString(path + ".text", discovered ? themes->getValueFromPrimaryKey(*target)->name() : kUnknownText);
        ++target;
    }
    layout_->setLabelString("status.detail.text", discovered ? skill.detail() : kUnknownText);
    currentIndex_ = index;
    updatePageButtons();
}

void ThemeSkillListScene::callbackPage(engine::Node*, bool next) {
    // At index 11 with lastIndex_ 11, next gives 12, which is clamped back to 11. The inner max
    // keeps the upper bound at 0 when lastIndex_ is -1, since std::clamp needs a lower bound that
    // is not above the upper one.
    const int index = std::clamp(currentIndex_ + (next ? 1 : -1), 0, std::max(lastIndex_, 0));
    if (table_) table_->setSelectIndex(index);
}

void ThemeSkillListScene::callbackReturn(engine::Node*) { replaceScene(kDocumentScreen, {}, kTransitionAnimationLoading); }
