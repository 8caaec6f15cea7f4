#pragma once

#include <functional>
#include <string>

#include "engine/ui/StretchImage.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class CheckBox;

// What a touch did to a check box (the numbers are part of the contract).
enum class CheckBoxEvent { Selected = 0, Unselected = 1 };

// A box that a tap selects and unselects. Its look: the background (its pressed form while
// pressed, its disabled form while not bright), with the cross on top while selected. Only a
// touch reports a change; selecting in code is silent.
class CheckBox : public Widget {
public:
    using SelectionCallback = std::function<void(CheckBox*, CheckBoxEvent)>;

    // creation
    static CheckBox* create();
    static CheckBox* create(const std::string& background, const std::string& cross,
                            TextureKind kind = TextureKind::File);
    bool init() override;
    CheckBox() = default;

    // images
    void loadTextures(const std::string& background, const std::string& backgroundSelected,
                      const std::string& cross, const std::string& backgroundDisabled,
                      const std::string& crossDisabled, TextureKind kind = TextureKind::File);
    void loadTextureBackground(const std::string& name, TextureKind kind = TextureKind::File);
    void loadTextureBackgroundSelected(const std::string& name, TextureKind kind = TextureKind::File);
    void loadTextureCross(const std::string& name, TextureKind kind = TextureKind::File);
    void loadTextureBackgroundDisabled(const std::string& name, TextureKind kind = TextureKind::File);
    void loadTextureCrossDisabled(const std::string& name, TextureKind kind = TextureKind::File);
    StretchImage* crossRenderer() const { return cross_; }

    // state
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void setSelectionCallback(SelectionCallback callback) { selectionCallback_ = std::move(callback); }

    void setContentSize(const Size& size) override;

protected:
    void releaseUpEvent() override;
    void onPressStateChanged() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* from) override;

private:
    void load(StretchImage* image, const std::string& name, TextureKind kind);
    void layoutParts();

    StretchImage* background_ = nullptr;          // children
    StretchImage* backgroundSelected_ = nullptr;
    StretchImage* backgroundDisabled_ = nullptr;
    StretchImage* cross_ = nullptr;
    StretchImage* crossDisabled_ = nullptr;
    bool selected_ = false;
    SelectionCallback selectionCallback_;
};

}  // namespace engine::ui
