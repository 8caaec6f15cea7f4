/*
 * Keeps a caption and a number label for each limit type in two maps, filled together on the
 * type's first setValue. Every later call only rewrites the texts, lays the rows out again and,
 * for the turn limit, picks the number's colour.
 */
#include "battle/view/LimitLabel.h"

#include "ui/LabelEx.h"
#include "ui/SystemUtils.h"

LimitLabel* LimitLabel::create() { return engine::createObject<LimitLabel>(); }

LimitLabel::~LimitLabel() = default;

bool LimitLabel::init() { return engine::Node::init(); }

std::string LimitLabel::getString(int limitType) { return limitType == kLimitTurn ? kTurnCaption : ""; }

std::string LimitLabel::getNumberString(int limitType, int value) {
    return limitType == kLimitTurn ? SystemUtils::intToCommaString(value, 3) : "";
}

LabelEx* LimitLabel::getCaptionLabel(int limitType) const {
    auto it = captions_.find(limitType);
    return it == captions_.end() ? nullptr : it->second;
}

LabelEx* LimitLabel::getNumberLabel(int limitType) const {
    auto it = numbers_.find(limitType);
    return it == numbers_.end() ? nullptr : it->second;
}

void LimitLabel::setValue(int limitType, int value) {
    LabelEx* caption = getCaptionLabel(limitType);
    LabelEx* number = getNumberLabel(limitType);
    if (!caption || !number) {
        caption = LabelEx::create("dummy", 2);
        number = LabelEx::create("dummy", 2);
        if (!caption || !number) return;
        // Anchored at its right edge, and the number at its left, so the two meet at the x they
        // share.
        caption->setAnchor({1, 0.5f});
        number->setAnchor({0, 0.5f});
        addChild(caption);
        addChild(number);
        captions_[limitType] = caption;
        numbers_[limitType] = number;
    }
    caption->setText(getString(limitType));
    number->setText(getNumberString(limitType, value));
    // Must follow the new texts, since the layout depends on their widths.
    restack();
    if (limitType == kLimitTurn) {
        // Values 0, 1 and 2 show in red; 3 and up, and negative ones, in white.
        const bool warning = value >= 0 && value <= kTurnWarning;
        number->setColor(warning ? engine::Color3(255, 0, 0) : engine::Color3::white());
    }
}

void LimitLabel::restack() {
    float y = 0;
    for (const auto& [type, caption] : captions_) {
        if (!caption->isVisible()) continue;
        LabelEx* number = numbers_.at(type);
        // Centres the pair on the node: a caption 100 wide and a number 40 wide give x 30, so the
        // row spans -70 to 70.
        const float x = (caption->contentSize().width - number->contentSize().width) / 2;
        caption->setPosition(x, y);
        number->setPosition(x, y);
        y -= caption->contentSize().height;
    }
}
