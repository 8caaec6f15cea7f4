/*
 * Runs a looping ticker over the message types in messages_, with nextIndex_ naming the one to
 * scroll next. setMessage() starts the loop on the first entry; show() then scrolls one text and
 * calls itself again when the move is over. delMessage() stops the running move and restarts from
 * the front, and an emptied list hides the band and ends the loop.
 */
#include "ui/WarningTelop.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "engine/Texture.h"
#include "ui/LabelEx.h"

const std::map<WarningTelop::MessageType, std::string> WarningTelop::kMessageList = {
    {0, "召喚が完了されていません。拠点から召喚を選択して確定してください。"},
};

WarningTelop::~WarningTelop() {
    // The overlay node holds the band too, so dropping the handle alone would leave it in the
    // tree.
    if (band_) band_->removeFromParent();
}

bool WarningTelop::initFromCreateInstance() {
    engine::Director& director = engine::Director::shared();
    const engine::Size visible = director.visibleSize();
    const engine::Vec2 origin = director.visibleOrigin();
    band_ = engine::ColorLayer::create(engine::Color4(0, 0, 0, 204), visible.width, kBandHeight);
    if (!band_) return false;
    // With the anchor honoured, the position set below is the band's centre.
    band_->setAnchorIgnoredForPosition(false);
    band_->setAnchor(engine::Vec2(0.5f, 0.5f));
    band_->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    band_->setVisible(false);
    // The overlay node draws above every scene and outlives screen changes.
    if (engine::Node* overlay = director.notificationNode()) overlay->addChild(band_.get());

    label_ = LabelEx::create("", 0);
    if (label_) {
        label_->setTextColor(engine::Color4(255, 255, 255, 255));
        label_->setFontSize(kFontSize);
        // Anchored at its left edge, so x = width starts the text just off the right side and x =
        // -text width ends it just off the left.
        label_->setAnchor(engine::Vec2(0, 0.5f));
        label_->setPosition(visible.width, kBandHeight / 2);
        band_->addChild(label_);
    }
    return true;
}

void WarningTelop::setMessage(MessageType type) {
    if (std::find(messages_.begin(), messages_.end(), type) != messages_.end()) return;
    messages_.push_back(type);
    // With more than one entry the running loop reaches the new type by itself; another show()
    // would put a second move on the label.
    if (messages_.size() == 1) show();
}

void WarningTelop::delMessage(MessageType type) {
    nextIndex_ = 0;
    // Left running, the old move would end in a show() of its own beside the one below.
    if (label_) label_->stopAllActions();
    auto it = std::find(messages_.begin(), messages_.end(), type);
    if (it != messages_.end()) messages_.erase(it);
    show();
}

void WarningTelop::show() {
    if (!band_) return;
    const float width = engine::Director::shared().visibleSize().width;
    if (messages_.empty()) {
        if (label_) {
            label_->setPosition(width, kBandHeight / 2);
            label_->setText("");
        }
        band_->setVisible(false);
        return;
    }
    band_->setVisible(true);
    if (nextIndex_ >= static_cast<int>(messages_.size())) nextIndex_ = 0;
    const MessageType type = messages_[static_cast<size_t>(nextIndex_)];
    // Three types give 0, 1, 2, 0; a single one gives (0 + 1) % 1 = 0 and repeats.
    nextIndex_ = (nextIndex_ + 1) % static_cast<int>(messages_.size());
    if (!label_) return;
    auto it = kMessageList.find(type);
    label_->setText(it != kMessageList.end() ? it->second : std::string());
    label_->setPosition(width, kBandHeight / 2);
    label_->runAction(engine::Series::create(
        {engine::Move::to(kScrollDuration, engine::Vec2(-label_->contentSize().width, kBandHeight / 2)),
         engine::Invoke::create([this] { show(); })}));
}
