/*
 * Prepares the opening animation of a craft by swapping its pictures for the icons of the inputs
 * and its avatar for the player's. iconPaths() settles which picture goes in which place, and
 * init() applies them by name once the animation has loaded.
 */
#include "equipment/MakeAnimationPopup.h"

#include <fmt/format.h>

#include "data/master/EquipmentMaster.h"
#include "data/master/MaterialMaster.h"
#include "data/user/UserAvatarEquipment.h"
#include "ui/LWFNodeEx.h"

MakeAnimationPopup* MakeAnimationPopup::create(const std::vector<int>& equipmentIds, const std::vector<int>& materialIds) {
    return engine::createObject<MakeAnimationPopup>(equipmentIds, materialIds);
}

std::vector<std::string> MakeAnimationPopup::iconPaths(const std::vector<int>& equipmentIds, const std::vector<int>& materialIds) {
    std::vector<std::string> paths;
    for (int id : equipmentIds) paths.push_back(EquipmentMaster::getOrCreate()->getImagePath(id, EquipmentMaster::kImageTypeIcon));
    for (int id : materialIds) paths.push_back(MaterialMaster::getOrCreate()->getImagePath(id, MaterialMaster::kImageTypeIcon));
    // Cuts or pads to six: two pieces and three materials leave one "" at the end, while three
    // pieces and four materials lose the last material.
    paths.resize(kIconMax);
    return paths;
}

bool MakeAnimationPopup::init(const std::vector<int>& equipmentIds, const std::vector<int>& materialIds) {
    if (!UIFlashBase::init(kFile, {}, true)) return false;
    if (animation_) {
        const std::vector<std::string> paths = iconPaths(equipmentIds, materialIds);
        // Picture names count from 1, so paths[0] goes to graphic_icon1.png.
        for (size_t i = 0; i < paths.size(); ++i) animation_->replaceImage(fmt::format("graphic_icon{}.png", i + 1), paths[i]);
        UserAvatarEquipment::getOrCreate()->replaceEquipmentAvatar(animation_);
    }
    return true;
}
