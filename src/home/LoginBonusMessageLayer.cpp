/*
 * Builds and moves the message frame of the login-bonus sheets. The label and the guide picture
 * are children of the frame, so moving or fading the frame carries both. Opening and closing run
 * the same slide and fade in opposite directions, and init ends by closing without animation so
 * that the first open has somewhere to slide from.
 */
#include "home/LoginBonusMessageLayer.h"

#include "engine/Fade.h"
#include "engine/Move.h"
#include "engine/Parallel.h"
#include "engine/Sprite.h"
#include "ui/EngineUtils.h"
#include "ui/LabelEx.h"

LoginBonusMessageLayer* LoginBonusMessageLayer::create() { return engine::createObject<LoginBonusMessageLayer>(); }

bool LoginBonusMessageLayer::init() {
    if (!engine::Layer::init()) return false;
    frameSprite = engine::Sprite::create();
    if (!frameSprite) return false;
    // The texture comes before the size is read below, since the label is centred from the frame's
    // size.
    EngineUtils::attachSpriteTexture(frameSprite, kFrameImage);
    // With the anchor at the bottom centre, y = 0 rests the frame on the layer's lower edge and y
    // = -height hides it just below.
    frameSprite->setAnchor({0.5f, 0});
    // Without this the fade would leave the label and the guide picture fully visible.
    frameSprite->setCascadeOpacity(true);
    addChild(frameSprite);
    const engine::Size frame = frameSprite->contentSize();
    messageLabel = LabelEx::create("", 0);
    if (messageLabel) {
        messageLabel->setPosition(frame.width * 0.5f, frame.height * 0.5f);
        messageLabel->setTextColor({255, 255, 255, 255});
        frameSprite->addChild(messageLabel);
    }
    if (engine::Sprite* guide = engine::Sprite::create(kGuideImage)) {
        guide->setScale(0.5f);
        guide->setNormalizedPosition({0.05f, 0.6f});
        frameSprite->addChild(guide);
    }
    close(false);
    return true;
}

void LoginBonusMessageLayer::close(bool animated) {
    if (!frameSprite) return;
    // A frame 200 high goes to y = -200, so its top edge meets the bottom of the layer.
    const engine::Vec2 target(contentSize().width * 0.5f, -frameSprite->contentSize().height);
    frameSprite->stopAllActions();
    if (animated) {
        frameSprite->runAction(
            engine::Parallel::create({engine::Move::to(kSlideDuration, target), engine::Fade::out(kSlideDuration)}));
    } else {
        frameSprite->setPosition(target);
        frameSprite->setOpacity(0);
    }
}

void LoginBonusMessageLayer::open() {
    if (!frameSprite) return;
    // Stops a close still under way, which would otherwise pull the frame the other way; the slide
    // continues from wherever the frame is.
    frameSprite->stopAllActions();
    const engine::Vec2 target(contentSize().width * 0.5f, 0);
    frameSprite->runAction(
        engine::Parallel::create({engine::Move::to(kSlideDuration, target), engine::Fade::in(kSlideDuration)}));
}

void LoginBonusMessageLayer::setString(const std::string& text) {
    // The label is optional: init succeeds without it, and the text is then dropped.
    if (messageLabel) messageLabel->setText(text);
}
