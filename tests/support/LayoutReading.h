#pragma once

#include <string>

#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"

namespace support {

// What a player reads off a screen's layout by the layout's name paths: a label's text ("<none>"
// when the path names none), a bitmap number, whether a node shows, whether a button takes taps,
// and the open popup of a layout file on a screen. For tests of the game's libraries (it needs
// the UI library's layouts).
struct LayoutReading {
    static std::string text(CSLoaderEx* layout, const std::string& path) {
        auto* label = layout ? layout->searchChild<engine::ui::Text>(path) : nullptr;
        return label ? label->string() : "<none>";
    }
    static std::string number(CSLoaderEx* layout, const std::string& path) {
        auto* label = layout ? layout->searchChild<engine::ui::BitmapText>(path) : nullptr;
        return label ? label->string() : "<none>";
    }
    static bool shown(CSLoaderEx* layout, const std::string& path) {
        engine::Node* node = layout ? layout->searchChild(path) : nullptr;
        return node && node->isVisible();
    }
    static bool enabled(CSLoaderEx* layout, const std::string& path) {
        auto* button = layout ? layout->searchChild<engine::ui::Button>(path) : nullptr;
        return button && button->isEnabled();
    }
    // The popup open on the screen whose layout file is `file`, or null.
    static CSPopup* popupOf(engine::Node* screen, const std::string& file) {
        if (!screen) return nullptr;
        for (engine::Node* child : screen->children()) {
            auto* popup = dynamic_cast<CSPopup*>(child);
            if (popup && popup->file() == file && popup->isOpen()) return popup;
        }
        return nullptr;
    }
};

}  // namespace support
