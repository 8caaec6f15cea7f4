#pragma once

#include <string>

#include "engine/ui/TextWidget.h"

namespace engine::ui {

// A text widget drawn with a bitmap font (".fnt"). Its content size follows the text. Until a
// font loads it shows nothing; a font that does not load leaves the one shown before.
class BitmapText : public TextWidget {
public:
    // creation
    static BitmapText* create();
    static BitmapText* create(const std::string& text, const std::string& fontFile);
    bool init() override;
    bool init(const std::string& text, const std::string& fontFile);
    BitmapText() = default;

    // font: false, the font shown before kept (the text kept for a later font), when the font
    // cannot be read
    bool setFontFile(const std::string& fontFile);
    // The font shown, "" before one has loaded.
    const std::string& fontFile() const { return fontFile_; }

    // text
    void setString(const std::string& text);
    const std::string& string() const { return text_; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* from) override;

private:
    std::string fontFile_;
    std::string text_;
};

}  // namespace engine::ui
