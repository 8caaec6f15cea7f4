/*
 * Draws a nine-slice speech balloon that grows with its text and switches between two images. Both
 * message calls compare the wanted style with the current one, swap the image if they differ, and
 * end in updateMessage(), which sets the text, resizes the balloon and then places the end marker.
 * init() has to succeed first, because updateMessage() uses the label and the marker without
 * checking them.
 */
#include "tutorial/TutorialMessageBalloon.h"

#include "engine/Director.h"
#include "engine/Jump.h"
#include "engine/Label.h"
#include "engine/LoopForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"

namespace {

// The part of a balloon image that is sliced and its fixed borders, both in points (the image is
// drawn at the content scale).
const engine::Rect kImageRect{0, 0, 70, 70};
// Borders of 22.5 on both sides leave a middle of 25 points that stretches: 22.5 + 25 + 22.5 = 70,
// the whole image.
const engine::Rect kCapInsets{22.5f, 22.5f, 25, 25};
// The room around the text: the borders and the tail under the balloon.
const engine::Size kTextMargin{40, 90};

engine::SpriteFrame* frameOf(const char* image) {
    engine::Texture* texture = engine::TextureCache::shared().load(image);
    if (!texture) return nullptr;
    // The texture is cut in pixels while the rectangle is in points: at a content scale of 2, 70
    // points become 140 pixels.
    const float s = engine::Director::shared().contentScaleFactor();
    const engine::Rect pixels{kImageRect.origin.x * s, kImageRect.origin.y * s, kImageRect.size.width * s,
                              kImageRect.size.height * s};
    return engine::SpriteFrame::create(texture, pixels);
}

}  // namespace

TutorialMessageBalloon* TutorialMessageBalloon::create() { return engine::createObject<TutorialMessageBalloon>(); }

bool TutorialMessageBalloon::init() {
    engine::SpriteFrame* frame = frameOf(kMascotImage);
    if (!frame || !engine::NineSliceSprite::init(frame, kCapInsets)) return false;
    setName("TutorialMessageBalloon");
    mascot_ = true;

    label_ = engine::Label::createTrueType("", kFont, kFontSize);
    if (!label_) return false;
    label_->setName("text");
    label_->setTextColor(engine::Color4(0, 0, 0, 255));
    // A normalized position keeps the text centred whenever the balloon changes its size.
    label_->setNormalizedPosition({0.5f, 0.5f});
    addChild(label_);

    endMark_ = engine::Sprite::create(kEndMarkImage);
    if (!endMark_) return false;
    endMark_->setName("textEnd");
    endMark_->setAnchor({1, 0});
    endMark_->setVisible(false);
    // The jump has no displacement of its own, so repeating it forever never carries the marker
    // away from where updateMessage() puts it.
    endMark_->runAction(engine::LoopForever::create(engine::Jump::by(1.0f, {0, 0}, -4, 1)));
    addChild(endMark_);
    return true;
}

void TutorialMessageBalloon::reskin(const char* image) {
    if (engine::SpriteFrame* frame = frameOf(image)) setSpriteFrame(frame);
    ++reskins_;
}

void TutorialMessageBalloon::changeMessageAsMivo(const std::string& text) {
    if (!mascot_) {
        mascot_ = true;
        reskin(kMascotImage);
    }
    updateMessage(text);
}

void TutorialMessageBalloon::changeMessage(const std::string& text) {
    if (mascot_) {
        mascot_ = false;
        reskin(kPlainImage);
    }
    updateMessage(text);
}

void TutorialMessageBalloon::updateMessage(const std::string& text) {
    label_->setText(text);
    const engine::Size textSize = label_->contentSize();
    // The size follows from the new text, so the text is set first. A text of 100 by 20 makes a
    // balloon of 140 by 110, and the marker's lower right corner then lands at x 120, y 15.
    setPreferredSize({textSize.width + kTextMargin.width, textSize.height + kTextMargin.height});
    endMark_->setPosition(contentSize().width - 20, 15);
    endMark_->setVisible(true);
}
