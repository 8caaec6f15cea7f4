#pragma once

#include <string>

#include "engine/Label.h"

// The game's text label: TrueType in the game font, in one of a few numbered styles (size,
// colour, outline).
class LabelEx : public engine::Label {
public:
    // Styles 0-8; any other value looks like 0.
    using LabelType = int;
    static constexpr const char* kFontFile = "fonts/TT_Stick-B.ttf";
    static constexpr float kConversationBodyFontSize = 15.0f;

    // creation: null when the game font is missing
    static LabelEx* create(const std::string& text, LabelType style);
    bool init(const std::string& text, LabelType style);
    LabelEx() = default;
    ~LabelEx() override;

    // False for a size below 1 (the label unchanged); true without work for the current size.
    bool setFontSize(float size);
    float currentFontSize() const { return fontSize_; }
    const std::string& fontFile() const { return fontFile_; }

    struct Style {
        float fontSize;
        engine::Color4 textColor;
        bool outline;
        engine::Color4 outlineColor;
        int outlineWidth;
    };
    static Style styleOf(LabelType style);

private:
    bool applyConfig(float size);

    std::string fontFile_ = kFontFile;
    float fontSize_ = 0;
};
