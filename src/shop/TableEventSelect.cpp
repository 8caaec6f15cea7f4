/*
 * Fills a table of event periods and lets the player mark the coming ones. init picks the list by
 * type, and csbDataConvert sorts each row into ended, open or coming when it is drawn. Only the
 * coming state shows the check box, whose callback goes through sendPlans to the server; the reply
 * then updates the user's quest and event tables.
 */
#include "shop/TableEventSelect.h"

#include <fmt/printf.h>

#include "core/HttpClientEx.h"
#include "data/master/EventManagementMaster.h"
#include "data/user/UserEvent.h"
#include "data/user/UserQuest.h"
#include "engine/ui/CheckBox.h"
#include "lib/DateTime.h"
#include "ui/CSLoaderEx.h"

namespace {

constexpr const char* kCheckBox = "CheckBox_1";
constexpr const char* kDefaultMessage = "default_message";
constexpr const char* kCloseMessage = "close_message";

}  // namespace

bool TableEventSelect::init(CreateType type) {
    const EventManagementMaster* periods = EventManagementMaster::getOrCreate();
    rows_ = type == kCreateTypePlans ? periods->getPlansList() : periods->getOpenAndResultList();
    cellCount_ = rows_.size();
    return CSTableView::init(kCellFile, kViewSize);
}

const EventManagementMasterValueEx* TableEventSelect::getEventManagementMasterData(size_t index) const {
    return index < rows_.size() ? rows_[index] : nullptr;
}

// Event 7 gives "image/banner/ev_banner_07.png"; the number is padded to two digits and longer
// ones stay whole.
std::string TableEventSelect::bannerPath(int eventId) { return fmt::sprintf(kBannerFormat, eventId); }

void TableEventSelect::sendPlans(size_t index, bool selected) {
    const EventManagementMasterValueEx* row = getEventManagementMasterData(index);
    if (!row) return;
    const engine::ValueMap params{{"id", engine::Value(row->u_id())}, {"flg", engine::Value(selected ? 1 : 0)}};
    // The box keeps what the player made of it, whatever the reply.
    HttpClientEx::getInstance()->sendPost(kPlansPath, params, [](engine::ValueMap& reply) {
        // Nothing of the table is captured, so handling the reply does not depend on the table
        // still being there.
        UserQuest::getOrCreate()->setValue(reply, "quest");
        UserEvent::getOrCreate()->setValue(reply, "event");
    });
}

void TableEventSelect::csbDataConvert(CSLoaderEx* layout, size_t index) {
    const EventManagementMasterValueEx* row = getEventManagementMasterData(index);
    if (!layout || !row) return;
    std::vector<std::string> hide;
    std::vector<std::string> show;
    auto* box = layout->searchChild<engine::ui::CheckBox>(kCheckBox);
    // A callback from an earlier draw holds that draw's index. It is dropped first, so that
    // setSelected below cannot reach it and a row that hides the box keeps none.
    if (box) box->setSelectionCallback(nullptr);
    if (EventManagementMaster::isEnd(*row)) {
        hide = {kDefaultMessage, kCheckBox};
        show = {kCloseMessage};
    } else if (EventManagementMaster::isOpen(*row)) {
        show = {kDefaultMessage};
        hide = {kCloseMessage, kCheckBox};
    } else {
        show = {kDefaultMessage, kCheckBox};
        hide = {kCloseMessage};
        if (box) {
            const UserEventValueEx* record = UserEvent::getOrCreate()->findValue(row->event_id());
            // A period without an event record shows the box unticked.
            box->setSelected(record && record->plan());
            // Only init fills rows_, so the captured index still names this period when the player
            // taps the box.
            box->setSelectionCallback([this, index](engine::ui::CheckBox*, engine::ui::CheckBoxEvent event) {
                sendPlans(index, event == engine::ui::CheckBoxEvent::Selected);
            });
        }
    }
    layout->setLabelString("default_message.start_date", qfn::DateTime::format(kDateFormat, row->start_date()));
    layout->setLabelString("default_message.end_date", qfn::DateTime::format(kDateFormat, row->end_date()));
    layout->replaceSprite("banner", bannerPath(row->event_id()));
    hide.emplace_back("campaign_frame");
    layout->setVisibleFromNameList(hide, false, false);
    layout->setVisibleFromNameList(show, true, false);
}
