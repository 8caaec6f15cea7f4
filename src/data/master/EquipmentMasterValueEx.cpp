/*
 * Extends an equipment row with status maxima computed once at load and with a live check of the
 * player's stock against the recipe. The maxima stay fixed for the life of the row, while
 * isCreate() splits the recipe lists and asks UserEquipment and UserMaterial at each call.
 */
#include "data/master/EquipmentMasterValueEx.h"

#include <vector>

#include "data/master/EquipmentMaster.h"
#include "data/master/RowReader.h"
#include "data/user/UserEquipment.h"
#include "data/user/UserMaterial.h"
#include "ui/SystemUtils.h"

namespace {

// For "10:20:35" this gives 35; it takes the last entry and does not search for the largest.
int lastOf(const std::string& list) { return RowReader::splitInts(list, ":").back(); }

std::vector<int> listOf(const std::string& list) {
    std::vector<int> out;
    SystemUtils::convertStringToVectorInt(out, list, ":");
    return out;
}

}  // namespace

EquipmentMasterValueEx::EquipmentMasterValueEx(const engine::ValueMap& row) : EquipmentMasterValueEx(RowReader(row)) {}

// The base is built before the members, so hp() and the other lists are already filled when the
// maxima are taken.
EquipmentMasterValueEx::EquipmentMasterValueEx(const RowReader& read)
    : EquipmentMasterValue(read),
      hpMax_(lastOf(hp())),
      attackMax_(lastOf(attack())),
      defenseMax_(lastOf(defense())),
      speedMax_(lastOf(speed())),
      criticalMax_(lastOf(critical())) {}

std::string EquipmentMasterValueEx::getFlashReplaceImagePath() const {
    return EquipmentMaster::getOrCreate()->getImagePath(equipment_id(), EquipmentMaster::kImageTypeWeapon);
}

bool EquipmentMasterValueEx::isCreate() const {
    const UserEquipment* pieces = UserEquipment::getOrCreate();
    for (int equipmentId : listOf(create_equipment_ids())) {
        if (pieces->getValueFromEquipmentId(equipmentId).empty()) return false;
    }
    const std::vector<int> materialIds = listOf(create_material_ids());
    const std::vector<int> amounts = listOf(create_material_nums());
    const UserMaterial* materials = UserMaterial::getOrCreate();
    for (size_t i = 0; i < materialIds.size(); ++i) {
        // Checked before amounts[i] is read, so a short amount list fails the recipe instead of
        // indexing past its end.
        if (i >= amounts.size()) return false;
        if (materials->getValueFromPrimaryKey(materialIds[i])->getNum() < amounts[i]) return false;
    }
    return true;
}
