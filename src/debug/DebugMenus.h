#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/MenuItem.h"

namespace engine {
class Label;
class Menu;
}  // namespace engine

// What the debug screens build alike: the magenta title and the column menus of labelled
// buttons. Kept apart from any one screen so that none of them includes another for it.
class DebugMenus {
public:
    static constexpr const char* kFontFile = "fonts/TT_Stick-B.ttf";
    static constexpr float kTitleFontSize = 18;
    static constexpr const char* kButtonImage = "image/UI/button/00_base/button03.png";

    // The magenta title of the debug screens, hung from its top-left corner at the screen's.
    static engine::Label* createTitle(const std::string& text, const engine::Size& visible);

    // A button of the test scenes' menus: its tag and label.
    struct MenuEntry {
        int tag;
        const char* label;
    };
    // The test scenes' menu at the screen centre: labelled buttons in the entries' order, the first
    // at (-0.25 w, 0.25 h), each next lower by the one above's height plus `gap`, and after
    // `perColumn` of them a second column from (0.25 w, 0.25 h).
    static engine::Menu* createColumnMenu(const std::vector<MenuEntry>& entries, size_t perColumn, float gap,
                                          const engine::Size& visible, const engine::MenuItem::Callback& callback);
};
