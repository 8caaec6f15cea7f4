#pragma once

#include <functional>

#include "core/SceneBase.h"
#include "engine/Geometry.h"
#include "ui/TableViewEx.h"

namespace engine {
class Node;
}  // namespace engine
class CSLoaderEx;
class ScrollBar;

// What every replay screen builds the same way: the header frame on top (loaded with the layout
// by SceneBase::loadLayout), a list in the frame with its scroll bar, the empty-list notice, and
// the wait for the update check.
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
    // The land's header for SceneBase::loadLayout (heading 1, the menu's dim and footer, the menu
    // button on), above the screen's layout and popups.
    static SceneBase::Heading heading();
    // Puts the list at `position` in `frame` with a short tap on a row bound to `onTap` (when
    // given), and a scroll bar beside it moved by `barOffset`; the bar, or null without a frame.
    static ScrollBar* addList(engine::Node* frame, TableViewEx* table, const engine::Vec2& position,
                              const engine::Vec2& barOffset, TableViewEx::CellCallback onTap = nullptr);
    // The list when it found a place in the tree, else null (a layout without its frame leaves
    // the list to the release pool, and no screen may keep pointing at it).
    template <class T>
    static T* placed(T* table) {
        return table && table->parent() ? table : nullptr;
    }
    // The notice that nothing can be replayed, at the centre of `frame`.
    static void addEmptyNotice(engine::Node* frame);
    // Replaces the screen with the character list in its replay mode.
    static void replaceWithCharacterListReplay();
};
