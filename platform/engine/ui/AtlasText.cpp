#include "engine/ui/AtlasText.h"

#include "engine/Label.h"
#include "engine/Utf8.h"

namespace engine::ui {

AtlasText* AtlasText::create() { return createObject<AtlasText>(); }

AtlasText* AtlasText::create(const std::string& text, const std::string& image, int cellWidth, int cellHeight,
                             const std::string& startChar) {
    AtlasText* atlas = create();
    if (atlas) atlas->setProperty(text, image, cellWidth, cellHeight, startChar);
    return atlas;
}

bool AtlasText::init() { return Widget::init(); }

bool AtlasText::setProperty(const std::string& text, const std::string& image, int cellWidth, int cellHeight,
                            const std::string& startChar) {
    std::u32string first = Utf8::decode(startChar);
    if (image.empty() || first.empty()) return false;
    if (!replaceLabel(Label::createCharMap(image, cellWidth, cellHeight, first[0], text))) return false;
    text_ = text;
    image_ = image;
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    startChar_ = startChar;
    return true;
}

void AtlasText::setString(const std::string& text) {
    text_ = text;
    if (label()) label()->setText(text);
    fitToText();
}

Widget* AtlasText::createCloneInstance() const { return AtlasText::create(); }

void AtlasText::copySpecialProperties(const Widget* from) {
    auto* atlas = dynamic_cast<const AtlasText*>(from);
    if (!atlas) return;
    setProperty(atlas->text_, atlas->image_, atlas->cellWidth_, atlas->cellHeight_, atlas->startChar_);
}

}  // namespace engine::ui
