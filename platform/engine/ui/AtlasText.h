#pragma once

#include <string>

#include "engine/ui/TextWidget.h"

namespace engine::ui {

// A text widget drawn from a character map: an image of equal cells holding consecutive
// characters from a start character. Its content size follows the text.
class AtlasText : public TextWidget {
public:
    // creation
    static AtlasText* create();
    static AtlasText* create(const std::string& text, const std::string& image, int cellWidth, int cellHeight,
                             const std::string& startChar);
    bool init() override;
    AtlasText() = default;

    // The whole character map at once; false, the map and text shown before kept, when the image
    // or cells do not fit. Cell sizes are the image's pixels; the start character is the first
    // of `startChar`.
    bool setProperty(const std::string& text, const std::string& image, int cellWidth, int cellHeight,
                     const std::string& startChar);
    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    const std::string& imageFile() const { return image_; }
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }
    const std::string& startChar() const { return startChar_; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* from) override;

private:
    std::string text_;
    std::string image_;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    std::string startChar_;
};

}  // namespace engine::ui
