#include "ui/FieldDefaultBackground.h"

namespace Field {

std::string DefaultBackground::getImagePathFromImageId(int imageId) const {
    return "image/bg/default/" + std::to_string(imageId) + ".png";
}

void DefaultBackground::setSpritePosY(engine::Sprite* sprite) {
    if (sprite) sprite->setPositionY(kHeight * 0.5f);
}

}  // namespace Field
