/*
 * Holds a word and a number as two children and shows at most one of them once setView is given a
 * known type. Both are made in init, and the other methods use them unchecked, so init must have
 * succeeded first.
 */
#include "battle/view/RevivalNode.h"

#include "battle/view/RevivalFont.h"
#include "battle/view/RevivalNumber.h"

RevivalNode* RevivalNode::create() { return engine::createObject<RevivalNode>(); }

RevivalNode::~RevivalNode() = default;

bool RevivalNode::init() {
    if (!engine::Node::init()) return false;
    font_ = RevivalFont::create();
    number_ = RevivalNumber::create();
    if (!font_ || !number_) return false;
    font_->setVisible(false);
    number_->setVisible(false);
    addChild(font_);
    addChild(number_);
    type_ = kTypeNone;
    return true;
}

void RevivalNode::setView(int type, int fontView, int turns) {
    type_ = type;
    switch (type) {
        case kTypeFont:
            font_->setVisible(true);
            // Comes after setVisible because the font has its own say: a fontView of 0 hides the
            // word again, while an unknown one leaves its last texture on show.
            font_->setView(fontView);
            number_->setVisible(false);
            break;
        case kTypeNumber:
            font_->setVisible(false);
            number_->setVisible(true);
            number_->setView(turns);
            break;
        case kTypeNone:
            font_->setVisible(false);
            number_->setVisible(false);
            break;
        default: break;
    }
}

void RevivalNode::setDirection(bool flipped, float x) {
    number_->setFlippedX(flipped);
    number_->setPositionX(x);
}
