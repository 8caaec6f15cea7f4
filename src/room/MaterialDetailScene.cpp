/*
 * Fills the shared item detail screen with one material's master texts and picture path.
 */
#include "room/MaterialDetailScene.h"

#include <fmt/format.h>

#include "data/master/MaterialMaster.h"

// Material 12 gets image/material/12/detail.png.
LandItemDetailScene::Shown MaterialDetailScene::shownOf(int materialId) const {
    const MaterialMasterValueEx& material = *MaterialMaster::getOrCreate()->getValueFromPrimaryKey(materialId);
    return {material.name(), material.profile(), material.story(), fmt::format(kImageFormat, materialId)};
}
