/*
 * Shows an invasion in progress: open() turns the stage's progress into a percentage that drives
 * the label, the bar, the marker's position and the choice among three icons, then fills the five
 * slots. placeCharaIcon() and fillSlots() are static and touch no member, so the other invasion
 * popups draw their slots through them as well. open() can be called again for another stage,
 * because it sets back what an earlier call changed.
 */
#include "quest/PopUpInvasionNow.h"

#include <sstream>

#include "data/master/StageMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserInvasion.h"
#include "engine/ui/Text.h"
#include "ui/CharaIconSprite.h"

namespace {

// The stage icon of the bar changes past these percentages.
constexpr float kFirstIconUpTo = 50.0f;
constexpr float kSecondIconUpTo = 80.0f;

}  // namespace

float PopUpInvasionNow::progressPercent(int stageId) {
    const int target = StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->invasion_num();
    const int progress = UserInvasion::getOrCreate()->getValueFromPrimaryKey(stageId)->progress();
    // A stage without a target counts as complete rather than dividing by zero.
    return target > 0 ? static_cast<float>(progress) / static_cast<float>(target) * 100.0f : 100.0f;
}

std::string PopUpInvasionNow::percentText(float percent) {
    std::ostringstream text;
    text << percent << "%";
    return text.str();
}

void PopUpInvasionNow::open(int stageId) {
    stageId_ = stageId;
    const std::string name = StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->name();
    setLabelString("background.progress_data.stage_name", name);
    // The layout's text is read once as the suffix; a second reading would find the name already
    // in front and double it.
    if (!messageRead_) {
        messageRead_ = true;
        if (auto* label = searchChild<engine::ui::Text>("background.message1")) messageSuffix_ = label->string();
    }
    setLabelString("background.message1", name + messageSuffix_);
    setButtonEnable("add_button", false);

    const float percent = progressPercent(stageId);
    const std::string bar = kProgress;
    setLabelString(bar + ".icon_node.frame.num", percentText(percent));
    setProgressBarPercent(bar + ".bar", percent);
    if (engine::Node* icon = searchChild(bar + ".icon_node")) {
        const engine::Node* track = searchChild(bar);
        // At 25 percent of a track 200 wide the marker stands at x = 50.
        icon->setPositionX((track ? track->contentSize().width : 0.0f) * percent / 100.0f);
    }
    const std::string icons = bar + ".icon_node.icon";
    // All three are shown first, since an earlier open() may have hidden the one needed now.
    setVisibleFromNameList({icons + "1", icons + "2", icons + "3"}, true, false);
    // Both bounds belong to the lower icon: 50 shows icon1, 80 shows icon2 and 80.5 shows icon3.
    if (percent <= kFirstIconUpTo) {
        setVisibleFromNameList({icons + "2", icons + "3"}, false, false);
    } else if (percent <= kSecondIconUpTo) {
        setVisibleFromNameList({icons + "1", icons + "3"}, false, false);
    } else {
        setVisibleFromNameList({icons + "1", icons + "2"}, false, false);
    }

    fillSlots(this, stageId);
    CSPopup::open();
}

void PopUpInvasionNow::placeCharaIcon(engine::Node* slot, int uId) {
    if (!slot) return;
    // Removed before the check for 0, so a slot that became empty loses its old icon.
    slot->removeChildByTag(kIconTag);
    if (uId == 0) return;
    const int characterId = UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId)->character_id();
    CharaIconSprite* icon = CharaIconSprite::create(characterId, false, 0);
    if (!icon) return;
    const float width = icon->contentSize().width;
    if (width > 0) icon->setScale(slot->contentSize().width / width);
    icon->setPosition({slot->contentSize().width / 2, slot->contentSize().height / 2});
    slot->addChild(icon, 0, kIconTag);
}

void PopUpInvasionNow::fillSlots(CSLoaderEx* popup, int stageId) {
    const UserInvasionValue* row = UserInvasion::getOrCreate()->getValueFromPrimaryKey(stageId);
    for (int n = 1; n <= kSlots; ++n) placeCharaIcon(popup->searchChild("background.chara_icon" + std::to_string(n)), row->slot(n));
}
