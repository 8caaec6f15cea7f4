/*
 * Builds picture paths for materials that the table knows.
 */
#include "data/master/MaterialMaster.h"

std::string MaterialMaster::getImagePath(int materialId, ImageType type) const {
    const MaterialMasterValueEx* material = getOrCreate()->getValueFromPrimaryKey(materialId);
    // Id 0 marks the default row of a failed lookup. Material 12 as an icon gives
    // "image/material/12/icon.png".
    if (material->material_id() == 0) return "";
    const std::string folder = "image/material/" + std::to_string(materialId);
    switch (type) {
        case kImageTypeDetail: return folder + "/detail.png";
        case kImageTypeIcon: return folder + "/icon.png";
        default: return "";
    }
}
