/*
 * Checks equipment ids against the book, stopping at the first without a first date.
 */
#include "data/user/UserEquipmentBook.h"

bool UserEquipmentBook::isGetEquipFromList(const std::vector<int>& equipmentIds) const {
    for (int equipmentId : equipmentIds) {
        if (getValueFromPrimaryKey(equipmentId)->getFirstInsertDate() == 0) return false;
    }
    return true;
}
