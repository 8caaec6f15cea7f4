/*
 * Declares a 50 by 50 icon that remembers which item it shows and can carry a count.
 */
#pragma once

#include <string>

#include "ui/BaseIconSprite.h"

// A usable item's thumbnail.
class UseItemIcon : public BaseIconSprite {
public:
    static constexpr engine::Size kIconSize{50, 50};

    static UseItemIcon* create(int itemId);
    // getItemId() answers 0 until this has run.
    bool init(int itemId);
    using BaseIconSprite::init;
    UseItemIcon() = default;

    static std::string makeImagePath(int itemId);
    int getItemId() const { return itemId_; }

    // The count under the icon.
    void showNum(int count);

private:
    int itemId_ = 0;
};
