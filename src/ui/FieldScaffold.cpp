#include "ui/FieldScaffold.h"

namespace Field {

std::string Scaffold::getImagePathFromImageId(int imageId) const {
    return "image/bg/battle/scaffold/" + std::to_string(imageId) + ".png";
}

void Scaffold::setSpritePosY(engine::Sprite* sprite) {
    if (sprite) sprite->setPositionY(kHeight * 0.5f);
}

}  // namespace Field
