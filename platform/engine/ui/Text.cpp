#include "engine/ui/Text.h"

#include "engine/Utf8.h"

namespace engine::ui {

namespace {
constexpr int kLabelZ = -1;
}

Text* Text::create() { return createObject<Text>(); }

Text* Text::create(const std::string& text, const std::string& fontFile, float fontSize) {
    return createObject<Text>(text, fontFile, fontSize);
}

bool Text::init() { return init("", "", 10); }

bool Text::init(const std::string& text, const std::string& fontFile, float fontSize) {
    if (!Widget::init()) return false;
    fontName_ = fontFile;
    fontSize_ = fontSize;
    label_ = Label::createTrueType(text, fontFile, fontSize);
    if (!label_) return false;
    label_->setAnchor({0.5f, 0.5f});
    addPart(label_, kLabelZ);
    fitToLabel(label_, area_);
    return true;
}

void Text::setString(const std::string& text) {
    label_->setText(text);
    fitToLabel(label_, area_);
}

const std::string& Text::string() const { return label_->text(); }

size_t Text::stringLength() const { return Utf8::length(label_->text()); }

void Text::setFontSize(float size) {
    fontSize_ = size;
    label_->setFontSize(size);
    fitToLabel(label_, area_);
}

void Text::setFontName(const std::string& fontFile) {
    fontName_ = fontFile;
    TrueTypeConfig config = label_->trueTypeConfig();
    config.fontFile = fontFile;
    config.fontSize = fontSize_;
    label_->setTrueTypeConfig(config);
    fitToLabel(label_, area_);
}

void Text::setTextColor(const Color4& color) { label_->setTextColor(color); }

const Color4& Text::textColor() const { return label_->textColor(); }

void Text::enableShadow(const Color4& color, const Size& offset, int blur) {
    label_->enableShadow(color, offset, blur);
}

void Text::disableShadow() { label_->disableShadow(); }

bool Text::isShadowEnabled() const { return label_->isShadowEnabled(); }

const Color4& Text::shadowColor() const { return label_->shadowColor(); }

const Size& Text::shadowOffset() const { return label_->shadowOffset(); }

int Text::shadowBlur() const { return label_->shadowBlur(); }

void Text::enableOutline(const Color4& color, int width) {
    label_->enableOutline(color, width);
    fitToLabel(label_, area_);
}

void Text::disableOutline() {
    label_->disableOutline();
    fitToLabel(label_, area_);
}

int Text::outlineSize() const { return label_->outlineWidth(); }

const Color4& Text::outlineColor() const { return label_->outlineColor(); }

void Text::setTextAreaSize(const Size& size) {
    area_ = size;
    label_->setDimensions(size.width, size.height);
    fitToLabel(label_, area_);
}

void Text::setTextHorizontalAlignment(TextHAlign align) { label_->setHorizontalAlignment(align); }

void Text::setTextVerticalAlignment(TextVAlign align) { label_->setVerticalAlignment(align); }

TextHAlign Text::textHorizontalAlignment() const { return label_->horizontalAlignment(); }

TextVAlign Text::textVerticalAlignment() const { return label_->verticalAlignment(); }

Widget* Text::createCloneInstance() const { return Text::create(); }

void Text::copySpecialProperties(const Widget* from) {
    auto* text = dynamic_cast<const Text*>(from);
    if (!text) return;
    setFontName(text->fontName_);
    setFontSize(text->fontSize_);
    setTextColor(text->textColor());
    if (text->isShadowEnabled()) enableShadow(text->shadowColor(), text->shadowOffset(), text->shadowBlur());
    if (text->outlineSize() > 0) enableOutline(text->outlineColor(), text->outlineSize());
    setTextHorizontalAlignment(text->textHorizontalAlignment());
    setTextVerticalAlignment(text->textVerticalAlignment());
    setTextAreaSize(text->area_);
    setString(text->string());
}

}  // namespace engine::ui
