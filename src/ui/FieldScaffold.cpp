/*
 * Supplies the picture path that ScrollBase::init loads for the ground.
 */
#include "ui/FieldScaffold.h"

namespace Field {

std::string Scaffold::getImagePathFromImageId(int imageId) const {
    return "image/bg/battle/scaffold/" + std::to_string(imageId) + ".png";
}

}  // namespace Field
