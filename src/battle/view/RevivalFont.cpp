/*
 * Shows one of three word textures on a single sprite, with a child overlay that is centred once
 * from the size of the first texture.
 */
#include "battle/view/RevivalFont.h"

RevivalFont* RevivalFont::create() { return engine::createObject<RevivalFont>(); }

RevivalFont::~RevivalFont() = default;

bool RevivalFont::init() {
    if (!initWithFile(kDueImage)) return false;
    overlay_ = engine::Sprite::create(kOverlayImage);
    if (!overlay_) return false;
    overlay_->setPosition(contentSize().width * 0.5f, contentSize().height * 0.5f);
    overlay_->setVisible(false);
    addChild(overlay_);
    setVisible(false);
    return true;
}

void RevivalFont::setView(int viewType) {
    switch (viewType) {
        case kViewHidden: setVisible(false); return;
        case kViewDue: setTexture(std::string(kDueImage)); break;
        case kViewDueLit: setTexture(std::string(kDueLitImage)); break;
        case kViewWaiting: setTexture(std::string(kWaitingImage)); break;
        default: return;
    }
    // Set on each change of word, so going from 2 to 3 turns the overlay off again. Value 0 leaves
    // its flag alone, since a hidden parent hides its children.
    overlay_->setVisible(viewType == kViewDueLit);
    setVisible(true);
}
