/*
 * Keeps three flags in step with three check boxes found by path in the layout. listenTo ties each
 * box to a setter, so a tap goes from the box through the setter to the flag, and for auto on to
 * the scene's callback. setViewData goes the other way, writing flags and boxes from the values it
 * is given.
 */
#include "battle/view/PopupBattleMenuOptionButtonNode.h"

#include "engine/Director.h"
#include "engine/ui/CheckBox.h"

PopupBattleMenuOptionButtonNode* PopupBattleMenuOptionButtonNode::create(bool isAuto, bool isAutoKeep,
                                                                         bool isAutoSkill, AutoCallback autoCallback) {
    return engine::createObject<PopupBattleMenuOptionButtonNode>(isAuto, isAutoKeep, isAutoSkill,
                                                                 std::move(autoCallback));
}

PopupBattleMenuOptionButtonNode::~PopupBattleMenuOptionButtonNode() = default;

bool PopupBattleMenuOptionButtonNode::init(bool isAuto, bool isAutoKeep, bool isAutoSkill, AutoCallback autoCallback) {
    if (!CSLoaderEx::init(kLayout, nullptr)) return false;
    const float scale = engine::Director::shared().contentScaleFactor();
    // The constants are divided by the content scale: at scale 2 the section is 408.5 by 213.
    sectionSize_ = engine::Size(kSectionWidth / scale, kSectionHeight / scale);
    setContentSize(sectionSize_);
    listenTo(kAutoCheckPath, isAuto, &PopupBattleMenuOptionButtonNode::setIsAuto);
    listenTo(kAutoKeepCheckPath, isAutoKeep, &PopupBattleMenuOptionButtonNode::setIsAutoKeep);
    listenTo(kAutoSkillCheckPath, isAutoSkill, &PopupBattleMenuOptionButtonNode::setIsAutoSkill);
    // Stored last, so that the initial flags report nothing.
    autoCallback_ = std::move(autoCallback);
    return true;
}

// With no box at the path, neither the setter nor the callback is wired and the flag keeps its
// default, false.
void PopupBattleMenuOptionButtonNode::listenTo(const char* path, bool selected,
                                               void (PopupBattleMenuOptionButtonNode::*setter)(bool)) {
    auto* box = searchChild<engine::ui::CheckBox>(path);
    if (!box) return;
    box->setSelected(selected);
    (this->*setter)(selected);
    box->setSelectionCallback([this, setter](engine::ui::CheckBox*, engine::ui::CheckBoxEvent event) {
        (this->*setter)(event == engine::ui::CheckBoxEvent::Selected);
    });
}

// Reports each call, even when the value is unchanged.
void PopupBattleMenuOptionButtonNode::setIsAuto(bool isAuto) {
    isAuto_ = isAuto;
    if (autoCallback_) {
        // A copy: the scene's switch may replace the callback.
        AutoCallback callback = autoCallback_;
        callback(isAuto);
    }
}

void PopupBattleMenuOptionButtonNode::setViewData(bool isAuto, bool isAutoKeep, bool isAutoSkill) {
    // The callback runs inside this call, while the other two flags and the boxes still hold their
    // earlier values.
    setIsAuto(isAuto);
    setCheckBoxSelected(kAutoCheckPath, isAuto);
    setIsAutoKeep(isAutoKeep);
    setCheckBoxSelected(kAutoKeepCheckPath, isAutoKeep);
    setIsAutoSkill(isAutoSkill);
    setCheckBoxSelected(kAutoSkillCheckPath, isAutoSkill);
}
