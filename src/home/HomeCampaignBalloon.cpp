/*
 * Draws a speech balloon that swells to 1.1 times its size and back, with one text fitted inside.
 * Entering the screen starts the pulse and leaving stops it by tag, so a balloon that enters again
 * runs one pulse, not two. setMessage() makes the label on first use and later finds it by name,
 * as message() does.
 */
#include "home/HomeCampaignBalloon.h"

#include "engine/Label.h"
#include "engine/LoopForever.h"
#include "engine/Scale.h"
#include "engine/Series.h"

bool HomeCampaignBalloon::init() { return initWithFile(kImageFile); }

void HomeCampaignBalloon::onEnter() {
    Sprite::onEnter();
    engine::Series* pulse = engine::Series::create(
        {engine::Scale::to(kPulseHalfPeriod, kPulseScale), engine::Scale::to(kPulseHalfPeriod, 1.0f)});
    engine::LoopForever* forever = pulse ? engine::LoopForever::create(pulse) : nullptr;
    if (!forever) return;
    forever->setTag(kPulseTag);
    runAction(forever);
}

void HomeCampaignBalloon::onExit() {
    stopActionByTag(kPulseTag);
    Sprite::onExit();
}

void HomeCampaignBalloon::setMessage(const std::string& text) {
    engine::Label* label = childByName<engine::Label>(kLabelName);
    if (label) {
        label->setText(text);
    } else {
        label = engine::Label::createTrueType(text, kFontFile, kFontSize);
        if (!label) return;
        label->setTextColor(engine::Color4(89, 10, 14, 255));
        label->setNormalizedPosition(engine::Vec2(0.5f, 0.6f));
        addChild(label, 0, kLabelName);
    }
    // The text is the server's campaign line, of any length: one wider than the picture is drawn
    // smaller rather than past the balloon's edges.
    const float room = contentSize().width - 2 * kTextMargin;
    const float width = label->contentSize().width;
    // On a picture 100 wide, 94 is free: a text 188 wide gets scale 0.5, one 60 wide goes back to
    // 1.
    label->setScale(width > room && room > 0 ? room / width : 1.0f);
}

std::string HomeCampaignBalloon::message() const {
    auto* label = childByName<engine::Label>(kLabelName);
    return label ? label->text() : std::string();
}
