/*
 * Runs three popups as one: the sharing popup itself and two result popups that it creates as its
 * children. They show the same picture and share one close handler, so closing any of them ends
 * the whole dialogue. The service buttons lead straight to the failure popup.
 */
#include "shop/SnsPostingPopup.h"

#include "engine/Sprite.h"

bool SnsPostingPopup::init() {
    if (!CSPopup::init(kFile, kFrame, {"LineButton", "TwitterButton", "FacebookButton", "CloseButton"})) return false;
    setCommonButtonCallbackShortFromNameList({
        {"LineButton", [this](engine::Node* sender) { callbackLineButton(sender); }},
        {"TwitterButton", [this](engine::Node* sender) { callbackTwitterButton(sender); }},
        {"FacebookButton", [this](engine::Node* sender) { callbackFacebookButton(sender); }},
        {"CloseButton", [this](engine::Node* sender) { callbackCloseButton(sender); }},
    });
    // The escape key has no sender, so the handler is called with null; it does not use the
    // argument.
    _escapeKeyCallback = [this] { callbackCloseButton(nullptr); };
    // Builds both result popups the same way and stores each in its member through the slot
    // pointer. If either cannot be made, init fails as a whole.
    for (auto [file, slot] : {std::pair{kSuccessFile, &success_}, std::pair{kFailureFile, &failure_}}) {
        CSPopup* popup = CSPopup::create(file, kFrame, {"CloseButton"});
        if (!popup) return false;
        popup->setCommonButtonCallbackShort("CloseButton", [this](engine::Node* sender) { callbackCloseButton(sender); });
        popup->_escapeKeyCallback = [this] { callbackCloseButton(nullptr); };
        addChild(popup);
        *slot = popup;
    }
    return true;
}

// Empties the frame first, so opening again does not stack pictures; if the image cannot be
// loaded, the frame stays empty.
void SnsPostingPopup::showImage(CSLoaderEx* popup, const std::string& imagePath) {
    engine::Node* frame = popup ? popup->searchChild(kImageFrame) : nullptr;
    if (!frame) return;
    frame->removeAllChildren();
    engine::Sprite* shot = engine::Sprite::create(imagePath);
    if (!shot) return;
    const engine::Size size = shot->contentSize();
    // Both axes are scaled on their own to fill the frame exactly: a 386 by 470 picture gets 0.5
    // and 0.25. The check keeps an empty size out of the division.
    if (size.width > 0 && size.height > 0) {
        shot->setScaleX(kImageSize.width / size.width);
        shot->setScaleY(kImageSize.height / size.height);
    }
    shot->setAnchor({0.5f, 0.5f});
    popup->addChildCenter(kImageFrame, shot);
}

// The result popups get the picture now, since the service buttons only open them.
void SnsPostingPopup::open(const std::string& imagePath) {
    imagePath_ = imagePath;
    showImage(this, imagePath);
    showImage(success_, imagePath);
    showImage(failure_, imagePath);
    CSPopup::open();
}

void SnsPostingPopup::callbackLineButton(engine::Node*) {
    // Nothing reaches the service, so nothing may read as posted.
    if (failure_) failure_->open();
}

void SnsPostingPopup::callbackTwitterButton(engine::Node*) {
    if (failure_) failure_->open();
}

void SnsPostingPopup::callbackFacebookButton(engine::Node*) {
    if (failure_) failure_->open();
}

// Closes the result popups before the popup that is their parent. The isOpen checks let one
// handler serve every state.
void SnsPostingPopup::callbackCloseButton(engine::Node*) {
    if (failure_ && failure_->isOpen()) failure_->close();
    if (success_ && success_->isOpen()) success_->close();
    if (isOpen()) close();
}
