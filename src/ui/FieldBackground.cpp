/*
 * Supplies the picture path that ScrollBase::init loads for the sky.
 */
#include "ui/FieldBackground.h"

namespace Field {

std::string Background::getImagePathFromImageId(int imageId) const {
    return "image/bg/battle/main/" + std::to_string(imageId) + ".png";
}

}  // namespace Field
