#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

// The base of the text widgets (Text, BitmapText, AtlasText): one label, centred in the widget,
// whose size the widget takes (or the text area's, along an axis where it is set). A change that
// needs a new label (another font, another character map) keeps the label shown when the new
// one does not load, so that a bad font or image never blanks a text that was showing.
class TextWidget : public Widget {
public:
    // The label that draws the text; null until one has loaded.
    Label* label() const { return label_; }

protected:
    // Puts `label` in the place of the current one and fits the widget to it. A null label (a
    // font or image that did not load) leaves everything as it was and answers false.
    bool replaceLabel(Label* label);
    // Takes the label's size again, after a change to its text or look.
    void fitToText();
    void setTextArea(const Size& area);
    const Size& textArea() const { return area_; }

private:
    Label* label_ = nullptr;  // a part (child) of the widget
    Size area_;
};

}  // namespace engine::ui
