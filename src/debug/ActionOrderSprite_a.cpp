/*
 * Shows a number as a face picture with the number written over it; init() and setCharaId() both
 * derive the face through facePathOf(), so picture and text agree.
 */
#include "debug/ActionOrderSprite_a.h"

#include <string>

#include "ui/LabelEx.h"

ActionOrderSprite_a* ActionOrderSprite_a::create(int number) { return engine::createObject<ActionOrderSprite_a>(number); }

std::string ActionOrderSprite_a::facePathOf(int number) {
    // Only two faces are drawn; a negative number takes the first.
    const int face = (number % 2 + 2) % 2 + 1;
    // 4 gives face 1 and 7 gives face 2; for -3 the remainder is -1, then 1, so face 2.
    return "image/chara/face/" + std::to_string(face) + ".png";
}

bool ActionOrderSprite_a::init(int number) {
    if (!initWithFile(facePathOf(number))) return false;
    number_ = number;
    label_ = LabelEx::create(std::to_string(number), 0);
    if (label_) {
        label_->setFontSize(kFontSize);
        label_->setPosition(contentSize().width / 2, contentSize().height / 2);
        addChild(label_, 0, kLabelTag);
    }
    // A missing label is no failure: the face alone is shown.
    return true;
}

void ActionOrderSprite_a::setCharaId(int number) {
    number_ = number;
    setTexture(facePathOf(number));
    if (label_) label_->setText(std::to_string(number));
}
