#pragma once

#include <functional>
#include <string>

#include "core/SceneBase.h"
#include "engine/Geometry.h"
#include "engine/Value.h"

class CSLoaderEx;
class FriendSceneData;
namespace engine {
class Node;
class Scene;
}  // namespace engine
namespace engine::ui {
class TableCell;
class TableView;
class TableViewDataSource;
class TableViewDelegate;
}  // namespace engine::ui

// What every friend screen shares: the friend count label, the refresh of the friend table from
// an action's reply, and the table of player cells the list and the pending screens both show.
class FriendSceneUtils {
public:
    static constexpr const char* kCellFile = "csb/home/friend/list/FriendListTableCell.csb";
    static constexpr const char* kCellLayerName = "layer";
    // How far the screens slide their parts out of sight, and how long it takes.
    static constexpr float kSlideDuration = 0.3f;
    static float designWidth();
    // Above the screens' layouts and popups.
    static constexpr int kHeaderZ = 100;

    // The friend screens' header for SceneBase::loadLayout: heading 6, menu type 0, its buttons
    // enabled, above the screens' layouts and popups.
    static SceneBase::Heading heading();
    // Pauses or resumes the touches of the screen and everything on it.
    static void setTouchesPaused(SceneBase* screen, bool paused);
    // Moves the node sideways by `dx` in kSlideDuration, then runs `then`; with no node, `then`
    // runs at once.
    static void slide(engine::Node* node, float dx, std::function<void()> then = nullptr);

    // Writes "count/maximum" (each right-aligned in three places) at the label's path: the
    // friends of the friend table against the player's "friend_max".
    static void updateInfo(CSLoaderEx* layout, const std::string& path);
    // The label's text for any numbers, whole however long they are.
    static std::string countText(long count, int maximum);
    static int friendCount();
    static int friendMax();
    static bool isFriendListFull() { return friendCount() >= friendMax(); }

    // Reloads the friend table from the reply's required "user_friend"; false, reporting the reply
    // as unexpected and changing nothing, when it lacks the table.
    static bool refreshFriendTable(const std::string& path, engine::ValueMap& reply);

    // The scrolling table of player cells inside the layout's "Frame": 1 % in from the frame's
    // origin, 98 % of its size, with the scroll bar beside it. `cellSize` gets the cell layout's size.
    static engine::ui::TableView* createTable(CSLoaderEx* layout, engine::ui::TableViewDataSource* source,
                                              engine::ui::TableViewDelegate* delegate, engine::Size& cellSize);
    // The cell of a player: a reused one keeps its layout (the child "layer"), a new one gets one.
    static engine::ui::TableCell* attachTableCell(engine::ui::TableView* table, const FriendSceneData& player);
};
