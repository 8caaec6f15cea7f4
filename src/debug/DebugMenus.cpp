/*
 * Builds the title label and the two-column button menu for debug screens. Both functions return a
 * detached node, or null on failure, and leave adding it to the caller.
 */
#include "debug/DebugMenus.h"

#include "engine/ImageMenuItem.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "ui/EngineUtils.h"

namespace {

constexpr engine::Color4 kMagenta{255, 0, 255, 255};

}  // namespace

engine::Label* DebugMenus::createTitle(const std::string& text, const engine::Size& visible) {
    engine::Label* title = engine::Label::createTrueType(text, kFontFile, kTitleFontSize);
    if (!title) return nullptr;
    // Anchored at its top-left corner, so longer text grows to the right and stays on screen at
    // the left.
    title->setAnchor({0, 1});
    title->setPosition(5, visible.height - 5);
    title->setTextColor(kMagenta);
    return title;
}

engine::Menu* DebugMenus::createColumnMenu(const std::vector<MenuEntry>& entries, size_t perColumn, float gap,
                                          const engine::Size& visible, const engine::MenuItem::Callback& callback) {
    engine::Menu* menu = engine::Menu::create();
    if (!menu) return nullptr;
    menu->setPosition(visible.width / 2, visible.height / 2);
    engine::Vec2 next{-0.25f * visible.width, 0.25f * visible.height};
    for (size_t i = 0; i < entries.size(); ++i) {
        // With perColumn 5, entries 0 to 4 go left and all later ones right; there is no third
        // column.
        if (i == perColumn) next = {0.25f * visible.width, 0.25f * visible.height};
        engine::ImageMenuItem* item = EngineUtils::createMenuItemSpriteAddedLabel(kButtonImage, callback, entries[i].label, 20);
        // A button that fails leaves no gap, but its index still counts towards perColumn.
        if (!item) continue;
        item->setTag(entries[i].tag);
        item->setPosition(next);
        menu->addChild(item);
        next.y -= item->contentSize().height + gap;
    }
    return menu;
}
