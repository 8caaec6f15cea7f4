#include "data/user/UserEquipmentValueEx.h"

#include <climits>
#include <cstdint>

#include "data/master/EquipmentMaster.h"

namespace {
constexpr int kRingRarity = 3;
// The largest number whose square is an int.
constexpr int64_t kSquareRootMax = 46340;
}  // namespace

void UserEquipmentValueEx::assignWithMasterData(const EquipmentMasterValueEx& master) { assignPlaceholder(master); }

int UserEquipmentValueEx::getSellMoney() const {
    const EquipmentMasterValueEx* master = EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(equipment_id());
    const int64_t base = static_cast<int64_t>(master->sell_money()) + lv() + master->hide_lv();
    // Out-of-range values from the server must not overflow into a wrong price.
    if (base > kSquareRootMax || base < -kSquareRootMax) return INT_MAX;
    return static_cast<int>(base * base);
}

int UserEquipmentValueEx::getRing() const {
    return EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(equipment_id())->rarity() == kRingRarity ? 1 : 0;
}
