#pragma once

#include <string>

#include "engine/ui/BitmapText.h"

// A bitmap-font text, mostly a number with thousands separators.
class LabelBMFontEx : public engine::ui::BitmapText {
public:
    static LabelBMFontEx* create(const std::string& text, const std::string& fontFile);
    static LabelBMFontEx* create(int number, const std::string& fontFile);
    using engine::ui::BitmapText::init;
    bool init(const std::string& text, const std::string& fontFile);
    LabelBMFontEx() = default;
};
