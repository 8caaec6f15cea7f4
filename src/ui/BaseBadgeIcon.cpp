/*
 * Builds a badge sprite with a centred number label on the first non-zero count and reuses both
 * afterwards, so later calls change only text and visibility and ignore their parent and position.
 */
#include "ui/BaseBadgeIcon.h"

#include <fmt/format.h>

#include "engine/Label.h"
#include "engine/Sprite.h"

std::string BaseBadgeIcon::badgeText(int number) {
    if (number < 0) return kWarnString;
    if (number >= kViewLimit) return kViewLimitString;
    return fmt::format("{}", number);
}

void BaseBadgeIcon::showBadge(int number, engine::Node* parent, const engine::Vec2& position) {
    if (number == 0) return;
    const std::string text = badgeText(number);
    if (badge_) {
        badge_->setVisible(true);
        if (badgeLabel_) badgeLabel_->setText(text);
        return;
    }
    // The parent matters only for this first build.
    if (!parent) return;
    badge_ = engine::Sprite::create(kBadgeImage);
    if (!badge_) return;
    badge_->setPosition(position);
    parent->addChild(badge_);
    badgeLabel_ = engine::Label::createBitmap(kBadgeFont, text);
    if (badgeLabel_) {
        // The label is the badge's child, so half the badge's size centres it.
        const engine::Size& size = badge_->contentSize();
        badgeLabel_->setPosition(size.width * 0.5f, size.height * 0.5f);
        badge_->addChild(badgeLabel_);
    }
}

void BaseBadgeIcon::hideBadge() {
    if (badge_) badge_->setVisible(false);
}
