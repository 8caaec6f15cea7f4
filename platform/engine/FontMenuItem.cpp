/*
 * Builds a label from a text, font name and size and hands it to the label item base. Two
 * function-local statics hold the defaults; `init` copies them into the item, so changing a
 * default later affects only items initialised afterwards. Changing an item's own font makes a new
 * label from the current one's text.
 */
#include "engine/FontMenuItem.h"

#include "engine/Font.h"
#include "engine/Label.h"

namespace engine {
namespace {

std::string& defaultName() {
    static std::string name = "Marker Felt";
    return name;
}

float& defaultSize() {
    static float size = 32;
    return size;
}

Label* makeLabel(const std::string& text, const std::string& fontName, float size) {
    if (!Font::resolve(fontName).empty()) return Label::createTrueType(text, fontName, size);
    return Label::createSystem(text, fontName, size);
}

}  // namespace

void FontMenuItem::setDefaultFontName(const std::string& name) { defaultName() = name; }
const std::string& FontMenuItem::defaultFontName() { return defaultName(); }
void FontMenuItem::setDefaultFontSize(float size) {
    // Zero, a negative size or NaN leaves the default as it was.
    if (size > 0) defaultSize() = size;
}
float FontMenuItem::defaultFontSize() { return defaultSize(); }

FontMenuItem* FontMenuItem::create(const std::string& text, Callback callback) {
    return createObject<FontMenuItem>(text, std::move(callback));
}

bool FontMenuItem::init(const std::string& text, Callback callback) {
    fontName_ = defaultName();
    fontSize_ = defaultSize();
    Label* label = makeLabel(text, fontName_, fontSize_);
    return LabelMenuItem::init(label, std::move(callback));
}

void FontMenuItem::remakeLabel() {
    // Without a label only the font fields change.
    if (!label_) return;
    Label* label = makeLabel(label_->text(), fontName_, fontSize_);
    if (!label) return;
    // While the item is disabled, the new label takes `enabledColor_` instead of the old label's
    // current colour.
    label->setColor(enabled_ ? label_->color() : enabledColor_);
    setLabel(label);
}

void FontMenuItem::setFontName(const std::string& name) {
    fontName_ = name;
    remakeLabel();
}

void FontMenuItem::setFontSize(float size) {
    if (size <= 0) return;
    fontSize_ = size;
    remakeLabel();
}

}  // namespace engine
