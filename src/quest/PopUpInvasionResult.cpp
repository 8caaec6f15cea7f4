/*
 * Fills the popup once, in init(), with the fixed picture of a complete invasion; the stored
 * progress is not read, only the stage's name and the slots of its row.
 */
#include "quest/PopUpInvasionResult.h"

#include <string>

#include "data/master/StageMaster.h"
#include "data/user/UserInvasion.h"
#include "quest/PopUpInvasionNow.h"

bool PopUpInvasionResult::init(int stageId) {
    if (!initQuestPopup("PopUpInvasionResult", {"close_button"})) return false;
    setLabelString("background.progress_data.stage_name", StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->name());
    const std::string bar = kProgress;
    setLabelString(bar + ".icon_node.frame.num", "100%");
    setProgressBarPercent(bar + ".bar", 100.0f);
    if (engine::Node* icon = searchChild(bar + ".icon_node")) {
        const engine::Node* track = searchChild(bar);
        icon->setPositionX(track ? track->contentSize().width : 0.0f);
    }
    // Leaves icon3, the one PopUpInvasionNow shows above 80 percent.
    setVisibleFromNameList({bar + ".icon_node.icon1", bar + ".icon_node.icon2"}, false, false);
    PopUpInvasionNow::fillSlots(this, stageId);
    return true;
}
