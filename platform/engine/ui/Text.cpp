/*
 * Draws a string through one TrueType label and keeps the widget's size in step with it. Setters
 * hand their values to the label, and those that can change the room the text takes then refit the
 * widget, so that its size and the label's position follow. The font's name and size are held here
 * as well, because a clone is built from them. The label exists only once init has succeeded, and
 * the calls that reach it rely on that.
 */
#include "engine/ui/Text.h"

#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

namespace engine::ui {

namespace {
// Whether the file names a font that loads: a label given one that does not falls back to the
// default font, which would replace the font shown.
bool fontLoads(const std::string& fontFile) {
    // This size serves only the test; the label is later given the widget's own size.
    constexpr int kProbePixels = 16;
    std::string file = Font::resolve(fontFile);
    return !file.empty() && Font::shared(file, kProbePixels) != nullptr;
}
}  // namespace

Text* Text::create() { return createObject<Text>(); }

Text* Text::create(const std::string& text, const std::string& fontFile, float fontSize) {
    return createObject<Text>(text, fontFile, fontSize);
}

bool Text::init() { return init("", "", 10); }

bool Text::init(const std::string& text, const std::string& fontFile, float fontSize) {
    if (!Widget::init()) return false;
    fontName_ = fontFile;
    fontSize_ = fontSize;
    // Answers false when no label could be made, so init fails with it.
    return replaceLabel(Label::createTrueType(text, fontFile, fontSize));
}

void Text::setString(const std::string& text) {
    label()->setText(text);
    fitToText();
}

const std::string& Text::string() const { return label()->text(); }

size_t Text::stringLength() const { return Utf8::length(label()->text()); }

void Text::setFontSize(float size) {
    // Kept for setFontName too, which builds its config from this value.
    fontSize_ = size;
    label()->setFontSize(size);
    fitToText();
}

bool Text::setFontName(const std::string& fontFile) {
    if (!fontLoads(fontFile)) {
        logf(LogLevel::Warning, "label", "font {} not found; the text keeps the font it shows", fontFile);
        return false;
    }
    // Starting from the label's present config carries over its settings other than file and size.
    TrueTypeConfig config = label()->trueTypeConfig();
    config.fontFile = fontFile;
    config.fontSize = fontSize_;
    if (!label()->setTrueTypeConfig(config)) return false;
    // Recorded only after the label took the font, so a refused font leaves the earlier name in
    // place.
    fontName_ = fontFile;
    fitToText();
    return true;
}

void Text::setTextColor(const Color4& color) { label()->setTextColor(color); }

const Color4& Text::textColor() const { return label()->textColor(); }

void Text::enableShadow(const Color4& color, const Size& offset, int blur) {
    label()->enableShadow(color, offset, blur);
}

void Text::disableShadow() { label()->disableShadow(); }

bool Text::isShadowEnabled() const { return label()->isShadowEnabled(); }

const Color4& Text::shadowColor() const { return label()->shadowColor(); }

const Size& Text::shadowOffset() const { return label()->shadowOffset(); }

int Text::shadowBlur() const { return label()->shadowBlur(); }

void Text::enableOutline(const Color4& color, int width) {
    label()->enableOutline(color, width);
    fitToText();
}

void Text::disableOutline() {
    label()->disableOutline();
    fitToText();
}

int Text::outlineSize() const { return label()->outlineWidth(); }

const Color4& Text::outlineColor() const { return label()->outlineColor(); }

void Text::setTextAreaSize(const Size& size) {
    // The label gets its dimensions first, because setTextArea measures it along an axis where the
    // area is 0. For (200, 0) the widget becomes 200 wide and as tall as the label then reports.
    label()->setDimensions(size.width, size.height);
    setTextArea(size);
}

void Text::setTextHorizontalAlignment(TextHAlign align) { label()->setHorizontalAlignment(align); }

void Text::setTextVerticalAlignment(TextVAlign align) { label()->setVerticalAlignment(align); }

TextHAlign Text::textHorizontalAlignment() const { return label()->horizontalAlignment(); }

TextVAlign Text::textVerticalAlignment() const { return label()->verticalAlignment(); }

Widget* Text::createCloneInstance() const { return Text::create(); }

void Text::copySpecialProperties(const Widget* from) {
    auto* text = dynamic_cast<const Text*>(from);
    if (!text) return;
    // The result is not needed: if the font does not load, the clone keeps the one it was created
    // with and the rest is still copied.
    setFontName(text->fontName_);
    setFontSize(text->fontSize_);
    setTextColor(text->textColor());
    // Shadow and outline are only switched on here, never off, which suits a target fresh from
    // create().
    if (text->isShadowEnabled()) enableShadow(text->shadowColor(), text->shadowOffset(), text->shadowBlur());
    if (text->outlineSize() > 0) enableOutline(text->outlineColor(), text->outlineSize());
    setTextHorizontalAlignment(text->textHorizontalAlignment());
    setTextVerticalAlignment(text->textVerticalAlignment());
    setTextAreaSize(text->textArea());
    setString(text->string());
}

}  // namespace engine::ui
