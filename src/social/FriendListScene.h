#pragma once

#include <vector>

#include "core/SceneBase.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "social/FriendSceneData.h"

class CSLoaderEx;

// Every friend of the player in a scrolling table, fetched once as the screen is made. A touch
// slides the list away and opens that friend's profile, which changes this list in place, so
// that coming back needs no new request.
class FriendListScene : public SceneBase,
                        public engine::ui::TableViewDataSource,
                        public engine::ui::TableViewDelegate {
public:
    static constexpr const char* kLayoutFile = "csb/home/friend/list/FriendListScene.csb";
    static constexpr const char* kFriendsPath = "/friend/get_friends_data.php";

    static FriendListScene* create() { return engine::createObject<FriendListScene>(); }
    FriendListScene() = default;
    ~FriendListScene() override;
    bool init() override;

    // loading: false until the friends have arrived
    bool wait();
    void onReceiveFriendsData(engine::ValueMap& reply);

    void onEnter() override;

    // the table
    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t index) override;
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::ui::TableCell* attachTableCell(engine::ui::TableView* table, size_t index);
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableCell* cell) override;

    // state
    std::vector<FriendSceneData>& friends() { return friends_; }
    CSLoaderEx* layout() const { return layout_; }
    // null while the list was empty at the first entry
    engine::ui::TableView* tableView() const { return table_; }

private:
    void slideBackIn();

    std::vector<FriendSceneData> friends_;
    engine::Size cellSize_;
    CSLoaderEx* layout_ = nullptr;            // a child
    engine::ui::TableView* table_ = nullptr;  // a child of the layout's "Frame"
    bool loading_ = false;
    bool profileOpen_ = false;
};
