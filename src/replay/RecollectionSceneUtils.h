#pragma once

#include "engine/Geometry.h"

namespace engine {
class Node;
namespace ui {
class TableView;
}
}  // namespace engine
class SceneBase;
class ScrollBar;

// What every replay screen builds the same way: the header frame on top, the scroll bar beside a
// list, the empty-list notice, and the wait for the update check.
class RecollectionSceneUtils {
public:
    static constexpr const char* kEmptyNoticeImage = "image/UI/font/09_land/country_font19.png";
    static constexpr const char* kEmptyNoticeName = "empty_notice";
    static constexpr int kHeaderZ = 100;
    // The character list (a screen above, by its SceneFactory name) and its replay mode.
    static constexpr const char* kCharaListScreen = "chara-list";
    static constexpr int kCharaListReplayMode = 5;

    // No request of the game API is in flight.
    static bool isClientIdle();
    // The land's header (heading 1, the menu's dim and footer, the menu button on).
    static void addHeader(SceneBase* screen);
    // A bar for the list, added to `parent` (the list's own parent) and moved by `offset`.
    static ScrollBar* addScrollBar(engine::Node* parent, engine::ui::TableView* table, const engine::Vec2& offset);
    // The notice that nothing can be replayed, at the centre of `frame`.
    static void addEmptyNotice(engine::Node* frame);
    // Replaces the screen with the character list in its replay mode.
    static void replaceWithCharacterListReplay();
};
