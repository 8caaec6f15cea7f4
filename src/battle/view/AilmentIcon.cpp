/*
 * Cycles one sprite through a list of (whole type, value) entries. startShow() makes it visible
 * and picks a picture, then show() runs one timed round that calls setTexture() and finally show()
 * again, so the loop feeds itself until fewer than two entries remain. All steps share viewData_
 * and index_, and read the list afresh each round.
 */
#include "battle/view/AilmentIcon.h"

#include "engine/Fade.h"
#include "engine/Invoke.h"
#include "engine/Series.h"
#include "engine/Wait.h"

AilmentIcon* AilmentIcon::create() { return engine::createObject<AilmentIcon>(); }

AilmentIcon::~AilmentIcon() = default;

bool AilmentIcon::init() {
    if (!initWithFile(kFirstImage)) return false;
    setVisible(false);
    return true;
}

std::string AilmentIcon::imageOf(int wholeType, int value) {
    // Zero and negative values pick the "down" picture; seal and poison ignore the value.
    const bool up = value >= 1;
    switch (wholeType) {
        case kWholeSkillSeal: return "image/battle/battle_icon18.png";
        case kWholePoison: return "image/battle/battle_icon19.png";
        case kWholeAttack: return up ? "image/battle/battle_icon20.png" : "image/battle/battle_icon24.png";
        case kWholeDefense: return up ? "image/battle/battle_icon21.png" : "image/battle/battle_icon25.png";
        case kWholeSpeed: return up ? "image/battle/battle_icon22.png" : "image/battle/battle_icon26.png";
        case kWholeCritical: return up ? "image/battle/battle_icon23.png" : "image/battle/battle_icon27.png";
        default: return "";
    }
}

void AilmentIcon::addViewData(int wholeType, int value) { viewData_.emplace_back(wholeType, value); }

void AilmentIcon::clearViewData() { viewData_.clear(); }

void AilmentIcon::startShow() {
    if (viewData_.empty()) {
        stopShow();
        return;
    }
    setVisible(true);
    setOpacity(255);
    index_ = 0;
    setTexture();
    show();
}

void AilmentIcon::stopShow() {
    stopAllActions();
    setVisible(false);
}

void AilmentIcon::setTexture() {
    if (viewData_.empty()) {
        stopShow();
        return;
    }
    // Advances before reading, so index 0 of three entries shows entry 1 first. The modulo also
    // brings the index back into range after the list has shrunk: index 3 with two entries left
    // gives 4 % 2 = 0.
    index_ = (index_ + 1) % static_cast<int>(viewData_.size());
    const auto& [wholeType, value] = viewData_[index_];
    const std::string image = imageOf(wholeType, value);
    if (!image.empty()) engine::Sprite::setTexture(image);
}

void AilmentIcon::show() {
    if (viewData_.size() < 2) {
        stopAllActions();
        return;
    }
    // The picture changes at the end of the fade-out, while the icon is unseen.
    runAction(engine::Series::create({engine::Fade::out(kFadeTime), engine::Invoke::create([this] { setTexture(); }),
                                      engine::Fade::in(kFadeTime), engine::Wait::create(kHoldTime),
                                      engine::Invoke::create([this] { show(); })}));
}
