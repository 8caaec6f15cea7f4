/*
 * Keeps the ordered sale selection and adds up what it brings. Totals are worked out from the user
 * and master tables on each call, so they follow the selection without being stored.
 */
#include "room/AvatarSellManager.h"

#include <algorithm>

#include "data/master/AvatarMaster.h"
#include "data/user/UserAvatar.h"

void AvatarSellManager::addSelectList(int uId) {
    auto chosen = std::find(selectList_.begin(), selectList_.end(), uId);
    // Removal is tried before the limit, so a full selection can still be reduced. From {7, 9, 4},
    // choosing 7 again leaves {9, 4}, and 9 moves from place 2 to place 1.
    if (chosen != selectList_.end()) {
        selectList_.erase(chosen);
        return;
    }
    if (static_cast<int>(selectList_.size()) >= selectMax_) return;
    selectList_.push_back(uId);
}

int AvatarSellManager::getSelectIndex(int uId) const {
    auto chosen = std::find(selectList_.begin(), selectList_.end(), uId);
    return chosen == selectList_.end() ? 0 : static_cast<int>(chosen - selectList_.begin()) + 1;
}

namespace {

template <class Column>
int totalOf(const std::vector<int>& uIds, Column column) {
    const UserAvatar* avatars = UserAvatar::getOrCreate();
    const AvatarMaster* masters = AvatarMaster::getOrCreate();
    int total = 0;
    // The user row leads to the avatar id and that to the master row, whose getter is passed in as
    // column; an empty selection gives 0.
    for (int uId : uIds) total += (masters->getValueFromPrimaryKey(avatars->getValueFromPrimaryKey(uId)->avatar_id())->*column)();
    return total;
}

}  // namespace

int AvatarSellManager::getTotalSellMoney() const { return totalOf(selectList_, &AvatarMasterValue::sell_money); }

int AvatarSellManager::getTotalRing() const { return totalOf(selectList_, &AvatarMasterValue::ring_num); }
