/*
 * Builds bitmap-font labels from a text or a number; the number is first turned into a
 * comma-separated string and then follows the text path, where the font is set before the string.
 */
#include "ui/LabelBMFontEx.h"

#include "ui/SystemUtils.h"

LabelBMFontEx* LabelBMFontEx::create(const std::string& text, const std::string& fontFile) {
    return engine::createObject<LabelBMFontEx>(text, fontFile);
}

LabelBMFontEx* LabelBMFontEx::create(int number, const std::string& fontFile) {
    return create(SystemUtils::intToCommaString(number, 3), fontFile);
}

bool LabelBMFontEx::init(const std::string& text, const std::string& fontFile) {
    if (!BitmapText::init()) return false;
    setFontFile(fontFile);
    setString(text);
    return true;
}
