/*
 * Draws each mission of the entered event as a table row, with its state worked out from the
 * player's event record at draw time. init fixes the row count, while csbDataConvert fetches the
 * missions again for the row it fills, asks isAchieved, and uses that one answer for the progress
 * text, the bar and the done mark.
 */
#include "shop/TableEventMission.h"

#include <fmt/printf.h>

#include "data/ini/ItemUtils.h"
#include "data/master/EventMissionMaster.h"
#include "data/user/UserEvent.h"
#include "lib/StrUtils.h"
#include "quest/EventManager.h"
#include "shop/EventPointScheme.h"
#include "ui/CSLoaderEx.h"

bool TableEventMission::init() {
    cellCount_ = EventMissionMaster::getOrCreate()->getValueFromEventId(EventManager::getOrCreate()->getEventId()).size();
    return CSTableView::init(kCellFile, kViewSize);
}

bool TableEventMission::isAchieved(const EventMissionMasterValueEx& mission, const UserEventValueEx& record) {
    switch (mission.kind()) {
        case 1: return record.easy_clear_flg();
        case 2: return record.normal_clear_flg();
        case 3: return record.hard_clear_flg();
        case 4: return record.very_hard_clear_flg();
        case 5: return record.death_clear_flg();
        case 6: return record.all_clear_flg();
        // A record of 0 (no clear yet) reads as achieved, as the server's record has it.
        case 7: return record.min_clear_party() <= mission.value();
        // Lower is better: with a mission value of 20, a recorded cost of 20 or 15 achieves it and
        // 21 does not.
        case 8: return record.min_clear_party_cost() <= mission.value();
        default: return false;
    }
}

void TableEventMission::csbDataConvert(CSLoaderEx* layout, size_t index) {
    // Taken again for every cell: the list follows the table as it stands.
    const auto missions = EventMissionMaster::getOrCreate()->getValueFromEventId(EventManager::getOrCreate()->getEventId());
    // cellCount_ dates from init while this list is fresh, so the index is checked against the
    // list itself.
    if (!layout || index >= missions.size()) return;
    const EventMissionMasterValueEx& mission = *missions[index];
    const bool achieved = isAchieved(mission, EventPointScheme::record());
    // A mission counts as a single step, so the row reads 0/1 with an empty bar or 1/1 with a full
    // one.
    const int done = achieved ? 1 : 0;
    layout->setLabelString("Frame.Name.Text", mission.name());
    layout->setLabelString("Frame.Progress.Text",
                           fmt::sprintf(kProgressFormat, qfn::StrUtils::numberFormat(done), qfn::StrUtils::numberFormat(1)));
    layout->setProgressBarPercent("Frame.Progress.Bar", static_cast<float>(done), 1.0f);
    if (engine::Node* reward = layout->searchChild("Frame.Reward")) {
        // Takes away the icon of an earlier draw, which would otherwise stay beside the new one.
        reward->removeAllChildren();
        if (engine::Node* icon = ItemUtils::createIcon(mission.rewards())) layout->addChildCenter("Frame.Reward", icon);
    }
    layout->replaceSprite("Frame.Category", kCategoryImage);
    layout->setVisibleFromNameList({"Frame.Category.Daily"}, false, false);
    EventPointScheme::setDoneMark(layout, "Frame", achieved, kCellSize);
}
