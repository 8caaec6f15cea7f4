/*
 * The node itself is the frame's sprite, with the bar and the element icon as children; the
 * setters forward to those and need a successful init.
 */
#include "battle/view/HpGauge.h"

#include "core/PHPDefine.h"
#include "data/master/CharacterMaster.h"
#include "engine/ProgressBar.h"

HpGauge* HpGauge::create() { return engine::createObject<HpGauge>(); }

HpGauge::~HpGauge() = default;

bool HpGauge::init() {
    if (!initWithFile(kFrameImage)) return false;
    const engine::Size frame = contentSize();
    bar_ = engine::ProgressBar::create(engine::Sprite::create(kBarImage));
    if (!bar_) return false;
    bar_->setKind(engine::ProgressBar::Kind::Bar);
    // Midpoint x 0 and change rate {1, 0} let only the width vary, so 50 percent shows the left
    // half.
    bar_->setMidpoint({0, 0.5f});
    bar_->setBarChangeRate({1, 0});
    bar_->setAnchor({0.5f, 0.5f});
    bar_->setPosition(frame.width / 2, frame.height / 2);
    bar_->setPercentage(100);
    addChild(bar_);

    elementIcon_ = engine::Sprite::create(CharacterMaster::getElementIconPath(PHPDefine::kCharacterElementFire));
    if (!elementIcon_) return false;
    elementIcon_->setAnchor({0.5f, 0.5f});
    // Puts the icon's right edge on the frame's left edge.
    elementIcon_->setPosition(-0.5f * elementIcon_->contentSize().width, 0.5f * frame.height);
    addChild(elementIcon_);
    return true;
}

void HpGauge::setPercentage(float percent) { bar_->setPercentage(percent); }

void HpGauge::setElement(int element) {
    const std::string image = CharacterMaster::getElementIconPath(static_cast<PHPDefine::CharacterElement>(element));
    // An element without a path keeps the icon shown before.
    if (!image.empty()) elementIcon_->setTexture(image);
}
