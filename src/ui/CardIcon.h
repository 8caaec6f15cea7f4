#pragma once

#include <string>

#include "ui/BaseIconSprite.h"

// A skill card's thumbnail: the frame of its rarity.
class CardIcon : public BaseIconSprite {
public:
    static constexpr engine::Size kIconSize{68, 68};

    static CardIcon* create(int cardId);
    bool init(int cardId);
    using BaseIconSprite::init;
    CardIcon() = default;

    // The frame icon of the card master row's "rarity".
    static std::string makeImagePath(int cardId);

    // An empty layer of the icon's size, which the card screens fill.
    engine::Node* otherNodeCreateFunc() override;
};
