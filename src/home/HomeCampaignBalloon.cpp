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
    if (auto* label = childByName<engine::Label>(kLabelName)) {
        label->setText(text);
        return;
    }
    engine::Label* label = engine::Label::createTrueType(text, kFontFile, kFontSize);
    if (!label) return;
    label->setTextColor(engine::Color4(89, 10, 14, 255));
    label->setNormalizedPosition(engine::Vec2(0.5f, 0.6f));
    addChild(label, 0, kLabelName);
}

std::string HomeCampaignBalloon::message() const {
    auto* label = childByName<engine::Label>(kLabelName);
    return label ? label->text() : std::string();
}
