/*
 * Fills the event home's layout from the entered period, its event and the player's record. init
 * collects the names of the nodes that do not apply in one list while it writes the labels, and
 * hides them all together at the end.
 */
#include "shop/EventQuestSelectSceneLayer.h"

#include "data/master/EventManagementMaster.h"
#include "data/master/EventMaster.h"
#include "data/user/UserData.h"
#include "data/user/UserEvent.h"
#include "lib/DateTime.h"
#include "quest/EventManager.h"

bool EventQuestSelectSceneLayer::init() {
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    const EventManager* events = EventManager::getOrCreate();
    const EventManagementMasterValueEx* period =
        EventManagementMaster::getOrCreate()->getValueFromPrimaryKey(events->getEventManagementId());
    // The event is reached through the period's row, so the dates and the event shown belong
    // together.
    const EventMasterValueEx* event = EventMaster::getOrCreate()->getValueFromPrimaryKey(period->event_id());
    std::vector<std::string> hidden;
    if (events->isPointEvent()) {
        const UserEventValueEx* record = UserEvent::getOrCreate()->getValueFromPrimaryKey(event->event_id());
        setLabelStringFromInt("point_frame.have_point", record->point());
        setLabelStringFromInt("point_frame.total_point", record->total_point());
    } else {
        // An event without points loses both the points frame and the way to the exchange.
        hidden.insert(hidden.end(), {"point_frame", "point_change_button"});
    }
    if (event->detail_page_url().empty()) hidden.emplace_back("detail_button");
    setLabelString("left_bg.start_date", qfn::DateTime::format(kDateFormat, period->start_date()));
    setLabelString("left_bg.end_date", qfn::DateTime::format(kDateFormat, period->end_date()));
    setVipRank(hidden);
    // The campaign frame is hidden for every event.
    hidden.emplace_back("campaign_frame");
    setVisibleFromNameList(hidden, false, false);
    return true;
}

void EventQuestSelectSceneLayer::setVipRank(std::vector<std::string>& hidden, int vipRank) {
    if (vipRank < 1 || vipRank > kVipNodeCount + 1) return;
    for (int n = 1; n <= kVipNodeCount; ++n) {
        // For rank 3 only n = 2 passes (2 + 1 = 3), so "vip_exp1", "vip_exp3" and "vip_exp4" are
        // hidden. Ranks 0 and 6 have returned above and add no names.
        if (n + 1 != vipRank) hidden.push_back("vip_exp" + std::to_string(n));
    }
}

void EventQuestSelectSceneLayer::setVipRank(std::vector<std::string>& hidden) {
    setVipRank(hidden, UserData::getOrCreate()->getVipRank());
}
