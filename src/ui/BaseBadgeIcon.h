#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

// The round count badge of an icon (new presents, selections): made on first show, then only
// shown, hidden and re-labelled.
class BaseBadgeIcon {
public:
    static constexpr int kViewLimit = 100;
    static constexpr const char* kViewLimitString = "99+";
    static constexpr const char* kWarnString = "!";
    static constexpr const char* kBadgeImage = "image/UI/icon/03_home/icon_number01.png";
    static constexpr const char* kBadgeFont = "fonts/icon_number02.fnt";

    // Number 0 shows nothing; negative numbers read "!", numbers of kViewLimit and above "99+".
    void showBadge(int number, engine::Node* parent, const engine::Vec2& position);
    void hideBadge();

    // The text a number shows as.
    static std::string badgeText(int number);
    engine::Sprite* badgeImage() const { return badge_; }
    engine::Label* badgeLabel() const { return badgeLabel_; }

private:
    engine::Sprite* badge_ = nullptr;      // a child of the parent it was first shown on
    engine::Label* badgeLabel_ = nullptr;  // a child of the badge; null when the font is missing
};
