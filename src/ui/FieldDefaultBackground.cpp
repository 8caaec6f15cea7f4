/*
 * Supplies the picture path that ScrollBase::init loads behind plain fields.
 */
#include "ui/FieldDefaultBackground.h"

namespace Field {

std::string DefaultBackground::getImagePathFromImageId(int imageId) const {
    return "image/bg/default/" + std::to_string(imageId) + ".png";
}

}  // namespace Field
