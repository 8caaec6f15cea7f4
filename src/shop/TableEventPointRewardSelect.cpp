#include "shop/TableEventPointRewardSelect.h"

#include "data/user/UserEvent.h"
#include "shop/EventPointScheme.h"
#include "ui/CSLoaderEx.h"

bool TableEventPointRewardSelect::init() {
    totalPoint_ = EventPointScheme::record().total_point();
    const auto& rewards = EventPointScheme::current().rewardItemList();
    for (bool reached : {false, true}) {
        for (const auto& reward : rewards) {
            if ((totalPoint_ >= reward.point) == reached) rewards_.push_back(reward);
        }
    }
    cellCount_ = rewards_.size();
    return CSTableView::init(kCellFile, kViewSize);
}

bool TableEventPointRewardSelect::isReached(size_t index) const {
    return index < rewards_.size() && totalPoint_ >= rewards_[index].point;
}

void TableEventPointRewardSelect::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout || index >= rewards_.size()) return;
    // The point table has no comments of its own for rewards: the exchange comment at the row's
    // place stands in, as the game has it.
    EventPointScheme::setItemRow(layout, rewards_[index], index);
    EventPointScheme::setDoneMark(layout, "button", isReached(index), kCellSize);
}
