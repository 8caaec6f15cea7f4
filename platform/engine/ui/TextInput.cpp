/*
 * Edits a UTF-8 string shown by one label, counting its length in characters rather than bytes. A
 * tap ends in attach, which takes the keyboard focus; TextEntry then calls the insert, delete and
 * return methods, and detach gives the focus back. Changes to the text or its look pass through
 * refresh, which chooses between text and placeholder and sizes the widget. Events go out after
 * the state has changed, and text set by code sends none.
 */
#include "engine/ui/TextInput.h"

#include "engine/Label.h"
#include "engine/Utf8.h"
#include "engine/ui/TextEntry.h"

namespace engine::ui {

TextInput* TextInput::create() { return createObject<TextInput>(); }

TextInput* TextInput::create(const std::string& placeholder, const std::string& fontFile, float fontSize) {
    return createObject<TextInput>(placeholder, fontFile, fontSize);
}

bool TextInput::init() { return init("", "", 20); }

bool TextInput::init(const std::string& placeholder, const std::string& fontFile, float fontSize) {
    if (!Widget::init()) return false;
    placeholder_ = placeholder;
    fontName_ = fontFile;
    fontSize_ = fontSize;
    label_ = Label::createTrueType("", fontFile, fontSize);
    if (!label_) return false;
    label_->setAnchor({0.5f, 0.5f});
    addPart(label_, -1);
    setTouchEnabled(true);
    refresh();
    return true;
}

// TextEntry keeps a bare pointer, so the focus must go before the object does. No Detach event is
// sent from here.
TextInput::~TextInput() { TextEntry::release(this); }

void TextInput::setString(const std::string& text) {
    std::u32string points = Utf8::decode(text);
    if (maxLengthEnabled_ && maxLength_ >= 0 && points.size() > static_cast<size_t>(maxLength_)) {
        // Cut by characters: a limit of 3 turns "abcd" into "abc".
        points.resize(static_cast<size_t>(maxLength_));
        text_ = Utf8::encode(points);
    } else {
        text_ = text;
    }
    refresh();
}

void TextInput::setPlaceholder(const std::string& text) {
    placeholder_ = text;
    refresh();
}

void TextInput::setPlaceholderColor(const Color4& color) {
    placeholderColor_ = color;
    refresh();
}

void TextInput::setTextColor(const Color4& color) {
    textColor_ = color;
    refresh();
}

void TextInput::setFontSize(float size) {
    fontSize_ = size;
    label_->setFontSize(size);
    refresh();
}

void TextInput::setFontName(const std::string& fontFile) {
    fontName_ = fontFile;
    TrueTypeConfig config = label_->trueTypeConfig();
    config.fontFile = fontFile;
    config.fontSize = fontSize_;
    label_->setTrueTypeConfig(config);
    refresh();
}

void TextInput::setPasswordEnabled(bool enabled) {
    password_ = enabled;
    refresh();
}

void TextInput::attach() {
    if (attached_) return;
    // Set before the focus moves. Focusing ends the previous target's entry, so the Detach
    // callback of another input runs before this one's Attach.
    attached_ = true;
    TextEntry::focus(this);
    emit(TextInputEvent::Attach);
}

void TextInput::detach() {
    // Return, a lost focus and leaving the scene all lead here; the flag lets one Attach be
    // answered by only one Detach.
    if (!attached_) return;
    attached_ = false;
    TextEntry::release(this);
    emit(TextInputEvent::Detach);
}

void TextInput::insertText(const std::string& text) {
    std::u32string typed = Utf8::decode(text);
    std::u32string kept;
    bool returned = false;
    // Reading stops at the first line break: "ab\ncd" adds "ab", drops "cd" and ends the entry.
    for (char32_t c : typed) {
        if (c == U'\n' || c == U'\r') {
            returned = true;
            break;
        }
        kept.push_back(c);
    }
    std::u32string current = Utf8::decode(text_);
    if (maxLengthEnabled_) {
        // With a limit of 5 and 3 characters present the room is 2, so "xyz" is cut to "xy". A
        // limit of 0 leaves no room.
        size_t room = maxLength_ > 0 && current.size() < static_cast<size_t>(maxLength_)
                          ? static_cast<size_t>(maxLength_) - current.size() : 0;
        if (kept.size() > room) kept.resize(room);
    }
    if (!kept.empty()) {
        text_ += Utf8::encode(kept);
        refresh();
        emit(TextInputEvent::InsertText);
    }
    if (returned) pressReturn();
}

void TextInput::deleteBackward() {
    std::u32string current = Utf8::decode(text_);
    if (current.empty()) return;
    // Works on decoded characters, so one of several bytes goes as a whole.
    current.pop_back();
    text_ = Utf8::encode(current);
    refresh();
    emit(TextInputEvent::DeleteBackward);
}

void TextInput::pressReturn() { detach(); }

void TextInput::endEntry() { detach(); }

void TextInput::onExit() {
    detach();
    Widget::onExit();
}

void TextInput::releaseUpEvent() {
    // Holds the input while the base handles the release, as attach still uses it afterwards.
    Handle<TextInput> keep(this);
    Widget::releaseUpEvent();
    attach();
}

void TextInput::emit(TextInputEvent event) {
    if (!eventCallback_) return;
    // Runs a copy, because the callback may set another one and so destroy the function being run.
    EventCallback callback = eventCallback_;
    callback(this, event);
}

void TextInput::refresh() {
    if (!label_) return;
    if (text_.empty()) {
        label_->setTextColor(placeholderColor_);
        label_->setText(placeholder_);
    } else {
        label_->setTextColor(textColor_);
        // One star for each character, not for each byte.
        label_->setText(password_ ? std::string(Utf8::length(text_), '*') : text_);
    }
    // The base's setter is named on purpose: the override here would clear fitsText_ and end the
    // fitting.
    if (fitsText_) Widget::setContentSize(label_->contentSize());
    label_->setPosition({contentSize().width / 2, contentSize().height / 2});
}

void TextInput::setContentSize(const Size& size) {
    fitsText_ = false;
    Widget::setContentSize(size);
    if (label_) label_->setPosition({size.width / 2, size.height / 2});
}

Widget* TextInput::createCloneInstance() const { return TextInput::create(); }

void TextInput::copySpecialProperties(const Widget* from) {
    auto* input = dynamic_cast<const TextInput*>(from);
    if (!input) return;
    setFontName(input->fontName_);
    setFontSize(input->fontSize_);
    placeholderColor_ = input->placeholderColor_;
    textColor_ = input->textColor_;
    maxLengthEnabled_ = input->maxLengthEnabled_;
    maxLength_ = input->maxLength_;
    password_ = input->password_;
    placeholder_ = input->placeholder_;
    eventCallback_ = input->eventCallback_;
    fitsText_ = input->fitsText_;
    // Comes last, so that the copied limit applies and one refresh shows the fields assigned
    // above.
    setString(input->text_);
}

}  // namespace engine::ui
