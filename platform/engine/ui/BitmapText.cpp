#include "engine/ui/BitmapText.h"

#include "engine/Label.h"

namespace engine::ui {

BitmapText* BitmapText::create() { return createObject<BitmapText>(); }

BitmapText* BitmapText::create(const std::string& text, const std::string& fontFile) {
    return createObject<BitmapText>(text, fontFile);
}

bool BitmapText::init() { return Widget::init(); }

bool BitmapText::init(const std::string& text, const std::string& fontFile) {
    if (!init()) return false;
    text_ = text;
    setFontFile(fontFile);
    return true;
}

bool BitmapText::setFontFile(const std::string& fontFile) {
    if (!replaceLabel(fontFile.empty() ? nullptr : Label::createBitmap(fontFile, text_))) return false;
    fontFile_ = fontFile;
    return true;
}

void BitmapText::setString(const std::string& text) {
    text_ = text;
    if (label()) label()->setText(text);
    fitToText();
}

Widget* BitmapText::createCloneInstance() const { return BitmapText::create(); }

void BitmapText::copySpecialProperties(const Widget* from) {
    auto* text = dynamic_cast<const BitmapText*>(from);
    if (!text) return;
    text_ = text->text_;
    setFontFile(text->fontFile_);
}

}  // namespace engine::ui
