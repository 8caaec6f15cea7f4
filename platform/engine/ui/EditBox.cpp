#include "engine/ui/EditBox.h"

#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "engine/Utf8.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/TextEntry.h"

namespace engine::ui {

namespace {
// The text sits this far in from the box's left edge.
constexpr float kTextInset = 4;
}

EditBox* EditBox::create(const Size& size, const std::string& background) {
    NineSliceSprite* sprite = background.empty() ? NineSliceSprite::create() : NineSliceSprite::create(background);
    return create(size, sprite);
}

EditBox* EditBox::create(const Size& size, NineSliceSprite* background) {
    auto* box = new (std::nothrow) EditBox();
    if (box && box->init(size, background)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool EditBox::init(const Size& size, NineSliceSprite* background) {
    if (!Widget::init()) return false;
    background_ = background ? background : NineSliceSprite::create();
    if (!background_) return false;
    background_->setAnchor({0.5f, 0.5f});
    addPart(background_, -3);
    label_ = Label::createTrueType("", fontName_, fontSize_);
    placeholderLabel_ = Label::createTrueType("", placeholderFontName_, placeholderFontSize_);
    if (!label_ || !placeholderLabel_) return false;
    for (Label* label : {label_, placeholderLabel_}) {
        label->setAnchor({0, 0.5f});
        addPart(label, -1);
    }
    setContentSize(size);
    setTouchEnabled(true);
    refresh();
    return true;
}

EditBox::~EditBox() { TextEntry::release(this); }

void EditBox::setText(const std::string& text) {
    std::u32string points = Utf8::decode(text);
    if (maxLength_ > 0 && points.size() > static_cast<size_t>(maxLength_)) {
        points.resize(static_cast<size_t>(maxLength_));
        text_ = Utf8::encode(points);
    } else {
        text_ = text;
    }
    refresh();
}

void EditBox::setPlaceholder(const std::string& text) {
    placeholder_ = text;
    refresh();
}

void EditBox::setMaxLength(int length) {
    maxLength_ = length;
    if (length > 0) setText(text_);
}

void EditBox::setFont(const std::string& fontFile, float size) {
    fontName_ = fontFile;
    fontSize_ = size;
    TrueTypeConfig config = label_->trueTypeConfig();
    config.fontFile = fontFile;
    config.fontSize = size;
    label_->setTrueTypeConfig(config);
    refresh();
}

void EditBox::setFontName(const std::string& fontFile) { setFont(fontFile, fontSize_); }
void EditBox::setFontSize(float size) { setFont(fontName_, size); }

void EditBox::setFontColor(const Color4& color) {
    fontColor_ = color;
    label_->setTextColor(color);
}

void EditBox::setPlaceholderFont(const std::string& fontFile, float size) {
    placeholderFontName_ = fontFile;
    placeholderFontSize_ = size;
    TrueTypeConfig config = placeholderLabel_->trueTypeConfig();
    config.fontFile = fontFile;
    config.fontSize = size;
    placeholderLabel_->setTrueTypeConfig(config);
    refresh();
}

void EditBox::setPlaceholderFontName(const std::string& fontFile) { setPlaceholderFont(fontFile, placeholderFontSize_); }
void EditBox::setPlaceholderFontSize(float size) { setPlaceholderFont(placeholderFontName_, size); }

void EditBox::setPlaceholderFontColor(const Color4& color) {
    placeholderColor_ = color;
    placeholderLabel_->setTextColor(color);
}

void EditBox::setPasswordEnabled(bool enabled) {
    password_ = enabled;
    refresh();
}

void EditBox::beginEditing() {
    if (editing_) return;
    editing_ = true;
    TextEntry::focus(this);
    Handle<EditBox> keep(this);
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (!editing_) return;
    editing_ = false;
    TextEntry::release(this);
    Handle<EditBox> keep(this);
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

std::u32string EditBox::filter(const std::u32string& typed, bool& returned) const {
    std::u32string kept;
    bool hasPoint = Utf8::decode(text_).find(U'.') != std::u32string::npos;
    for (char32_t c : typed) {
        if ((c == U'\n' || c == U'\r') && inputMode_ != EditBoxInputMode::Any) {
            returned = true;
            break;
        }
        bool digit = c >= U'0' && c <= U'9';
        switch (inputMode_) {
            case EditBoxInputMode::Numeric:
                if (!digit) continue;
                break;
            case EditBoxInputMode::Decimal:
                if (c == U'.' && !hasPoint) {
                    hasPoint = true;
                } else if (!digit) {
                    continue;
                }
                break;
            case EditBoxInputMode::PhoneNumber:
                if (!digit && std::u32string_view(U"+-() ").find(c) == std::u32string_view::npos) continue;
                break;
            default:
                break;
        }
        kept.push_back(c);
    }
    return kept;
}

void EditBox::insertText(const std::string& text) {
    if (!editing_) return;
    bool returned = false;
    std::u32string kept = filter(Utf8::decode(text), returned);
    if (maxLength_ > 0) {
        size_t have = Utf8::length(text_);
        size_t room = have < static_cast<size_t>(maxLength_) ? static_cast<size_t>(maxLength_) - have : 0;
        if (kept.size() > room) kept.resize(room);
    }
    Handle<EditBox> keep(this);
    if (!kept.empty()) {
        text_ += Utf8::encode(kept);
        refresh();
        if (delegate_) delegate_->editBoxTextChanged(this, text_);
    }
    if (returned) pressReturn();
}

void EditBox::deleteBackward() {
    if (!editing_) return;
    std::u32string points = Utf8::decode(text_);
    if (points.empty()) return;
    points.pop_back();
    text_ = Utf8::encode(points);
    refresh();
    Handle<EditBox> keep(this);
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::pressReturn() {
    if (!editing_) return;
    Handle<EditBox> keep(this);
    endEditing();
    if (delegate_) delegate_->editBoxReturn(this);
}

void EditBox::endEntry() { endEditing(); }

void EditBox::releaseUpEvent() {
    Handle<EditBox> keep(this);
    Widget::releaseUpEvent();
    beginEditing();
}

void EditBox::onExit() {
    endEditing();
    Widget::onExit();
}

void EditBox::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (background_) {
        background_->setPreferredSize(size);
        background_->setPosition({size.width / 2, size.height / 2});
    }
    if (label_) {
        label_->setPosition({kTextInset, size.height / 2});
        placeholderLabel_->setPosition({kTextInset, size.height / 2});
    }
}

void EditBox::refresh() {
    if (!label_) return;
    label_->setText(password_ ? std::string(Utf8::length(text_), '*') : text_);
    label_->setTextColor(fontColor_);
    placeholderLabel_->setText(placeholder_);
    placeholderLabel_->setTextColor(placeholderColor_);
    label_->setVisible(!text_.empty());
    placeholderLabel_->setVisible(text_.empty());
}

}  // namespace engine::ui
