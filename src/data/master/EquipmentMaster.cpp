/*
 * Builds picture paths from the root id, so pieces with the same root share pictures: root 12 with
 * kImageTypeIcon gives "image/equipment/12/icon.png".
 */
#include "data/master/EquipmentMaster.h"

std::string EquipmentMaster::getImagePath(int equipmentId, ImageType type) const {
    const int rootId = getValueFromPrimaryKey(equipmentId)->equipment_root_id();
    if (rootId == 0) return "";
    const std::string folder = "image/equipment/" + std::to_string(rootId);
    switch (type) {
        case kImageTypeDetail: return folder + "/detail.png";
        case kImageTypeIcon: return folder + "/icon.png";
        case kImageTypeWeapon: return folder + "/weapon.png";
        default: return "";
    }
}
