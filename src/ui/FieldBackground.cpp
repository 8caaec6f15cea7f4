#include "ui/FieldBackground.h"

namespace Field {

std::string Background::getImagePathFromImageId(int imageId) const {
    return "image/bg/battle/main/" + std::to_string(imageId) + ".png";
}

void Background::setSpritePosY(engine::Sprite* sprite) {
    if (sprite) sprite->setPositionY(kHeight * 0.5f);
}

}  // namespace Field
