#pragma once

#include <string>
#include <vector>

#include "ui/CSPullDown.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

// The drop-down list of themes in the character sort popup: row 0 stands for no theme, row i
// for the i-th theme of ThemaMaster. It opens upwards from the button it replaces while open.
class ThemePullDown : public CSPullDown {
public:
    static constexpr engine::Size kListSize{180, 222};
    static constexpr const char* kUnselectedName = "－－－";
    static constexpr float kArrowPositionY = 13;
    static constexpr const char* kCellFile = "csb/chara/CharaThemePullDownItemLayer.csb";

    struct Theme {
        int themaId = 0;
        std::string name;
    };

    static ThemePullDown* create(engine::ui::Button* button, engine::Sprite* arrow);
    bool init(engine::ui::Button* button, engine::Sprite* arrow);
    using CSPullDown::init;
    ThemePullDown() = default;

    int numberOfCells() override { return static_cast<int>(themes_.size()) + 1; }
    void csbDataConvert(CSLoaderEx* cell, int index) override;
    // The chosen theme's id and name; -1 and kUnselectedName when row 0 or nothing is chosen.
    int getThemeId(std::string& name) const;
    // Chooses the theme's row; an id no theme has changes nothing.
    void setThemeId(int themeId);
    void updateTweenAction(float value, const std::string& key) override;
    void callbackCellTouch(engine::Node* sender) override;

    const std::vector<Theme>& themes() const { return themes_; }

private:
    std::vector<Theme> themes_;
    engine::Sprite* arrow_ = nullptr;  // child
};
