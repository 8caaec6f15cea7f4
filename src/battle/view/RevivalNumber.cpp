/*
 * Writes a turn count as bitmap text on a frame sprite. The label starts as "0" and is placed at
 * 65% of the frame's height, not at its middle.
 */
#include "battle/view/RevivalNumber.h"

#include <string>

#include "engine/Label.h"

RevivalNumber* RevivalNumber::create() { return engine::createObject<RevivalNumber>(); }

RevivalNumber::~RevivalNumber() = default;

bool RevivalNumber::init() {
    if (!initWithFile(kFrameImage)) return false;
    label_ = engine::Label::createBitmap(kFont, "0", engine::TextHAlign::Left);
    if (!label_) return false;
    label_->setPosition(contentSize().width * 0.5f, contentSize().height * 0.65f);
    addChild(label_);
    return true;
}

void RevivalNumber::setView(int turns) {
    if (turns < 0 || turns > kTurnMax) return;
    label_->setText(std::to_string(turns));
}
