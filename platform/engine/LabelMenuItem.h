#pragma once

#include <string>

#include "engine/MenuItem.h"

namespace engine {

class Label;

// An item showing a label. Selected, it grows to 1.2 times its scale; disabled, its label turns
// the disabled colour. Its size is the label's.
class LabelMenuItem : public MenuItem {
public:
    static constexpr float kSelectedZoom = 1.2f;

    // creation
    static LabelMenuItem* create(Label* label, Callback callback = nullptr);
    bool init(Label* label, Callback callback);
    LabelMenuItem() = default;

    // label
    void setLabel(Label* label);
    Label* label() const { return label_; }
    void setText(const std::string& text);
    void setDisabledColor(const Color3& color);
    const Color3& disabledColor() const { return disabledColor_; }

    // state
    void select() override;
    void unselect() override;
    void setEnabled(bool enabled) override;

protected:
    void fitToLabel();

    Label* label_ = nullptr;  // child
    Color3 disabledColor_{126, 126, 126};
    Color3 enabledColor_;
    float baseScale_ = 1;
};

}  // namespace engine
