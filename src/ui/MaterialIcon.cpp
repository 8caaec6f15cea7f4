/*
 * Shows a material's image at a fixed size, from a path built out of its id, and can add a count
 * label.
 */
#include "ui/MaterialIcon.h"

#include "engine/Sprite.h"

MaterialIcon* MaterialIcon::create(int materialId) { return engine::createObject<MaterialIcon>(materialId); }

bool MaterialIcon::init(int materialId) {
    materialId_ = materialId;
    return BaseIconSprite::init({{makeImagePath(materialId)}, kIconSize, false, 0}, false);
}

std::string MaterialIcon::makeImagePath(int materialId) {
    return "image/material/" + std::to_string(materialId) + "/icon.png";
}

void MaterialIcon::showNum(int count) {
    engine::Node* label = addCountLabel(count);
    if (!label) return;
    if (engine::Sprite* mark = engine::Sprite::create(kCountMark)) {
        // The mark's right edge sits at the label's x of 0, so it ends where the number begins,
        // centred on the label's height.
        mark->setAnchor({1.0f, 0.5f});
        mark->setPosition(0, label->contentSize().height * 0.5f);
        label->addChild(mark);
    }
}
