#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/SceneBase.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "social/FriendSceneData.h"

class CSLoaderEx;
class CSPopup;

// The pending friendships in one table, one kind at a time: the offers the player received
// (approve, reject, or reject them all) and the requests the player sent (withdraw). Every change
// goes to the server, which answers with the player's whole friend table.
class FriendPendingScene : public SceneBase,
                           public engine::ui::TableViewDataSource,
                           public engine::ui::TableViewDelegate {
public:
    static constexpr const char* kLayoutFile = "csb/home/friend/pending/FriendPendingScene.csb";
    static constexpr const char* kScoutPopupFile = "csb/home/friend/pending/FriendPendingScoutProfilePopup.csb";
    static constexpr const char* kOfferPopupFile = "csb/home/friend/pending/FriendPendingOfferProfilePopup.csb";
    static constexpr const char* kFailurePopupFile = "csb/home/friend/pending/FriendPendingFailurePopup.csb";
    static constexpr const char* kRejectAllPopupFile = "csb/home/friend/pending/FriendPendingConfirmRejectAllPopup.csb";
    static constexpr const char* kPendingPath = "/friend/get_pending_data.php";
    static constexpr const char* kRejectAllPath = "/friend/reject_all.php";
    // The change button's text while the offers show, and while the sent requests show.
    static constexpr const char* kToSentText = "申請中一覧へ";
    static constexpr const char* kToOffersText = "承認待ち\n一覧へ";
    // "apply_kind" of the two kinds of pending entries.
    static constexpr int kApplyKindSent = 0;
    static constexpr int kApplyKindReceived = 1;

    static FriendPendingScene* create() { return engine::createObject<FriendPendingScene>(); }
    FriendPendingScene() = default;
    ~FriendPendingScene() override;
    bool init() override;

    // loading: false until the entries have arrived
    bool wait();
    void onReceiveFriendsData(engine::ValueMap& reply);

    void onEnter() override;
    void onPushedChangeButton();
    void onPushedRejectAllButton();
    void createScoutProfilePopup(size_t index);
    void createOfferProfilePopup(size_t index);
    void openFailureApprovePopup();

    // the table
    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t index) override;
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::ui::TableCell* attachTableCell(engine::ui::TableView* table, size_t index);
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableCell* cell) override;

    // state
    const std::vector<FriendSceneData>& sentList() const { return sent_; }
    const std::vector<FriendSceneData>& receivedList() const { return received_; }
    bool showsReceived() const { return current_ == &received_; }
    CSLoaderEx* layout() const { return layout_; }
    engine::ui::TableView* tableView() const { return table_; }

private:
    // The profile popup of entry `index` of the current list: its record, filled in.
    CSPopup* openProfilePopup(const char* file, const std::vector<std::string>& buttons, size_t index);
    // Posts an action for a player behind a cover; `done` runs with the reply once the friend
    // table is refreshed from it.
    void postAction(const char* path, const engine::ValueMap& params, std::function<void(engine::ValueMap&)> done);
    // Rejects an offer or withdraws a sent request (both "cancel_conf.php"): the entry leaves
    // its list and the popup closes.
    void cancelEntry(CSPopup* popup, std::vector<FriendSceneData>* list, size_t index, const engine::ValueMap& params);
    // Takes entry `index` out of the current list and shows the list without it.
    void removeEntry(std::vector<FriendSceneData>* list, size_t index);
    static void closeAndRemove(CSPopup* popup);
    void switchLists();

    std::vector<FriendSceneData> sent_;
    std::vector<FriendSceneData> received_;
    std::vector<FriendSceneData>* current_ = &received_;
    engine::Size cellSize_;
    CSLoaderEx* layout_ = nullptr;            // a child
    engine::ui::TableView* table_ = nullptr;  // a child of the layout's "Frame"
    bool loading_ = false;
    bool switching_ = false;
};
