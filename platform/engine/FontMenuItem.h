#pragma once

#include <string>

#include "engine/LabelMenuItem.h"

namespace engine {

// A label item that makes its own label in a font shared by every such item unless told
// otherwise: a TrueType file, or any other name for the device font.
class FontMenuItem : public LabelMenuItem {
public:
    // creation
    static FontMenuItem* create(const std::string& text, Callback callback = nullptr);
    bool init(const std::string& text, Callback callback);
    FontMenuItem() = default;

    // the default font of new items
    static void setDefaultFontName(const std::string& name);
    static const std::string& defaultFontName();
    static void setDefaultFontSize(float size);
    static float defaultFontSize();

    // this item's font
    void setFontName(const std::string& name);
    void setFontSize(float size);
    const std::string& fontName() const { return fontName_; }
    float fontSize() const { return fontSize_; }

private:
    void remakeLabel();

    std::string fontName_;
    float fontSize_ = 0;
};

}  // namespace engine
