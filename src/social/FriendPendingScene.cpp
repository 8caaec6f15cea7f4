/*
 * Manages friend requests that are not settled yet, split into those sent and those received, with
 * one table showing whichever list current_ points at. init fetches both in one reply and wait
 * holds the scene until they are sorted. A touched cell opens a popup for its kind: a sent request
 * can be cancelled, a received one approved or rejected. These actions go through postAction,
 * which runs the follow-up only once the friend table has been refreshed from the reply; the
 * follow-up then updates the list and closes the popup. The change button swaps the lists while
 * the layout's parts are off screen.
 */
#include "social/FriendPendingScene.h"

#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "data/master/RowReader.h"
#include "data/user/ReplyCheck.h"
#include "data/user/UserFriend.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "engine/ui/TableCell.h"
#include "social/FriendSceneUtils.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"

namespace {

constexpr const char* kInfoPath = "BG.Info.Num";
constexpr int kPopupZ = 10;

// The cancel, reject and approve requests all name the other player by this one parameter.
engine::ValueMap ownerParams(const FriendSceneData& player) {
    return {{"friend_own_id", engine::Value(std::to_string(player.getOwnerId()))}};
}

}  // namespace

FriendPendingScene::~FriendPendingScene() = default;

bool FriendPendingScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&FriendPendingScene::wait);
    // Raised before the request is sent, so wait cannot report the screen ready before the reply.
    loading_ = true;
    engine::Handle<FriendPendingScene> self(this);
    HttpClientEx::getInstance()->sendPost(kPendingPath, engine::ValueMap{}, [self](engine::ValueMap& reply) {
        self->onReceiveFriendsData(reply);
    });
    return true;
}

bool FriendPendingScene::wait() { return !loading_; }

void FriendPendingScene::onReceiveFriendsData(engine::ValueMap& reply) {
    // A reply without the key, or with something other than a list, leaves loading_ true and the
    // screen waiting.
    if (!ReplyCheck(kPendingPath).hasKeys(reply, {"friends"})) return;
    const engine::Value& list = reply.at("friends");
    if (list.type() != engine::Value::Type::Vector) {
        HttpClientEx::getInstance()->reportUnexpectedReply(kPendingPath);
        return;
    }
    for (const engine::Value& entry : list.asValueVector()) {
        FriendSceneData record;
        // The type is tested before the map is read, and the key's presence is what allows the
        // at() call below.
        const bool hasKind = entry.type() == engine::Value::Type::Map && entry.asValueMap().count("apply_kind") != 0;
        if (!hasKind || !record.assign(entry)) {
            engine::Log::warning("friend", std::string(kPendingPath) + ": a pending entry lacks what a profile needs; skipped");
            continue;
        }
        const int kind = entry.asValueMap().at("apply_kind").asInt();
        // An entry of neither kind goes into neither list.
        if (kind == kApplyKindSent) sent_.push_back(record);
        if (kind == kApplyKindReceived) received_.push_back(record);
    }
    // The received requests show first. The pointer is set before loading_ is cleared, because the
    // table functions dereference it without a check.
    current_ = &received_;
    loading_ = false;
}

void FriendPendingScene::onEnter() {
    SceneBase::onEnter();
    // On a later entry the layout and both lists are kept; only unused textures are dropped.
    if (layout_) {
        engine::TextureCache::shared().removeUnused();
        return;
    }
    layout_ = loadLayout(
        kLayoutFile, FriendSceneUtils::heading(),
        {
            {"Buttons.Return", [this](engine::Node*) { popScene(); }},
            {"Buttons.Change", [this](engine::Node*) { onPushedChangeButton(); }},
            {"Buttons.RejectAll", [this](engine::Node*) { onPushedRejectAllButton(); }},
        },
        [this] { popScene(); });
    if (!layout_) return;
    FriendSceneUtils::updateInfo(layout_, kInfoPath);
    // An empty list shows an empty table, without the layout's text.
    layout_->setVisibleFromNameList({"Frame.Text"}, false, false);
    table_ = FriendSceneUtils::createTable(layout_, this, this, cellSize_);
}

engine::Size FriendPendingScene::cellSizeForTable(engine::ui::TableView*) { return cellSize_; }

size_t FriendPendingScene::numberOfCellsInTableView(engine::ui::TableView*) { return current_->size(); }

engine::ui::TableCell* FriendPendingScene::tableCellAtIndex(engine::ui::TableView* table, size_t index) {
    return attachTableCell(table, index);
}

engine::ui::TableCell* FriendPendingScene::attachTableCell(engine::ui::TableView* table, size_t index) {
    // An index past the end of the shown list gets a blank cell.
    if (index >= current_->size()) return engine::ui::TableCell::create();
    return FriendSceneUtils::attachTableCell(table, (*current_)[index]);
}

void FriendPendingScene::tableCellTouched(engine::ui::TableView*, engine::ui::TableCell* cell) {
    // The sign is tested before the cast, since -1 would become a huge index. switching_ refuses
    // touches while the lists are being swapped.
    if (!cell || cell->idx() < 0 || static_cast<size_t>(cell->idx()) >= current_->size() || switching_) return;
    const size_t index = static_cast<size_t>(cell->idx());
    if (showsReceived()) {
        createOfferProfilePopup(index);
    } else {
        createScoutProfilePopup(index);
    }
}

// Opens a popup filled from the shown list and returns it so that the caller can add its own
// buttons, or null if it could not be created. The index must be in range; tableCellTouched has
// checked it.
CSPopup* FriendPendingScene::openProfilePopup(const char* file, const std::vector<std::string>& buttons, size_t index) {
    CSPopup* popup = CSPopup::create(file, "Frame", buttons);
    if (!popup) return nullptr;
    (*current_)[index].attachProfile(popup);
    popup->setButtonAsRemoveAfterClose("CloseBtn");
    addChild(popup, kPopupZ);
    popup->open();
    return popup;
}

void FriendPendingScene::closeAndRemove(CSPopup* popup) {
    // A popup already closing is left alone, so it is not closed or removed twice.
    if (!popup || !popup->isOpen()) return;
    // The handle keeps the popup alive until the close callback has taken it off its parent.
    engine::Handle<CSPopup> held(popup);
    popup->close([held] { held->removeFromParent(); });
}

void FriendPendingScene::postAction(const char* path, const engine::ValueMap& params,
                                    std::function<void(engine::ValueMap&)> done) {
    // Copied into a string because the request and its reply handler may run after this function
    // has returned.
    const std::string endpoint = path;
    HttpRequestCover::run(this, [endpoint, params, done = std::move(done)] {
        return HttpClientEx::getInstance()->sendPost(endpoint, params, [endpoint, done](engine::ValueMap& reply) {
            // A reply the friend table refuses ends here: done is not called, so the list keeps
            // its entry and the popup stays open.
            if (FriendSceneUtils::refreshFriendTable(endpoint, reply)) done(reply);
        });
    });
}


void FriendPendingScene::removeEntry(std::vector<FriendSceneData>* list, size_t index) {
    // The index dates from when the popup opened, so it is checked again in case the list has
    // become shorter.
    if (index < list->size()) list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
    // Reloading must follow the erase, as the table asks for the new count and cells. It reads
    // current_, which need not be the list just changed.
    if (table_) table_->reloadData();
    FriendSceneUtils::updateInfo(layout_, kInfoPath);
}

void FriendPendingScene::createScoutProfilePopup(size_t index) {
    CSPopup* popup = openProfilePopup(kScoutPopupFile, {"CancelBtn", "CloseBtn"}, index);
    if (!popup) return;
    // The list is remembered along with the index, because the index means nothing in the other
    // list if current_ has changed by the time the reply arrives.
    std::vector<FriendSceneData>* list = current_;
    // Built now from the record, so the request names the player whose popup was opened whatever
    // happens to the list later.
    const engine::ValueMap params = ownerParams((*list)[index]);
    // The buttons borrow the screen and the popup they sit on; the requests hold them.
    popup->setCommonButtonCallbackShort("CancelBtn", [this, popup, list, index, params](engine::Node*) {
        cancelEntry(popup, list, index, params);
    });
}

// Serves both cancelling a sent request and rejecting a received one: the server call is the same,
// and the list pointer tells which entry goes.
void FriendPendingScene::cancelEntry(CSPopup* popup, std::vector<FriendSceneData>* list, size_t index,
                                     const engine::ValueMap& params) {
    // A tap on a popup that is already closing sends nothing.
    if (!popup->isOpen()) return;
    // From here the reply handler needs the screen and the popup, so both are held until it is
    // done.
    engine::Handle<FriendPendingScene> self(this);
    engine::Handle<CSPopup> held(popup);
    postAction(UserFriend::kCancelConfPath, params, [self, held, list, index](engine::ValueMap&) {
        self->removeEntry(list, index);
        closeAndRemove(held.get());
    });
}

void FriendPendingScene::createOfferProfilePopup(size_t index) {
    CSPopup* popup = openProfilePopup(kOfferPopupFile, {"ApproveBtn", "RejectBtn", "CloseBtn"}, index);
    if (!popup) return;
    // A full friend list keeps approving out of reach: greyed, it stays off when the buttons arrive.
    if (FriendSceneUtils::isFriendListFull()) popup->setButtonEnable("ApproveBtn", false);
    std::vector<FriendSceneData>* list = current_;
    const engine::ValueMap params = ownerParams((*list)[index]);
    popup->setCommonButtonCallbackShort("ApproveBtn", [this, popup, list, index, params](engine::Node*) {
        // Fullness is tested again at the tap, since the friend table may have changed after the
        // popup opened.
        if (!popup->isOpen() || FriendSceneUtils::isFriendListFull()) return;
        engine::Handle<FriendPendingScene> self(this);
        engine::Handle<CSPopup> held(popup);
        postAction(UserFriend::kAcceptConfPath, params, [self, held, list, index](engine::ValueMap& reply) {
            // Without the flag the outcome is unknown, so the entry and the popup are left as they
            // are.
            if (!ReplyCheck(UserFriend::kAcceptConfPath).hasKeys(reply, {"apply_flg"})) return;
            // An approval takes the entry out of the list. A refusal keeps it there and opens the
            // failure popup, and in both cases the profile popup closes.
            if (RowReader(reply).getBool("apply_flg")) {
                self->removeEntry(list, index);
            } else {
                self->openFailureApprovePopup();
            }
            closeAndRemove(held.get());
        });
    });
    popup->setCommonButtonCallbackShort("RejectBtn", [this, popup, list, index, params](engine::Node*) {
        cancelEntry(popup, list, index, params);
    });
}

void FriendPendingScene::openFailureApprovePopup() {
    CSPopup* popup = CSPopup::create(kFailurePopupFile, "Popup", {"CloseBtn"});
    if (!popup) return;
    popup->setButtonAsRemoveAfterClose("CloseBtn");
    addChild(popup, kPopupZ);
    popup->open();
}

void FriendPendingScene::onPushedRejectAllButton() {
    // The button slides with the others, so it is ignored during a swap.
    if (switching_) return;
    CSPopup* popup = CSPopup::create(kRejectAllPopupFile, "Popup", {"RejectBtn", "CloseBtn"});
    if (!popup) return;
    popup->setButtonAsRemoveAfterClose("CloseBtn");
    popup->setCommonButtonCallbackShort("RejectBtn", [this, popup](engine::Node*) {
        if (!popup->isOpen()) return;
        engine::Handle<FriendPendingScene> self(this);
        engine::Handle<CSPopup> held(popup);
        // The request carries no parameters; it applies to the received requests as a whole.
        postAction(kRejectAllPath, {}, [self, held](engine::ValueMap&) {
            // The button shows with the offers only.
            self->received_.clear();
            // Needed after the clear, or the table would go on showing cells for entries that no
            // longer exist.
            if (self->table_) self->table_->reloadData();
            closeAndRemove(held.get());
        });
    });
    addChild(popup, kPopupZ);
    popup->open();
}

void FriendPendingScene::onPushedChangeButton() {
    // A second press in mid-slide would start from displaced positions and swap the lists again.
    if (switching_ || !layout_) return;
    switching_ = true;
    FriendSceneUtils::setTouchesPaused(this, true);
    const float width = FriendSceneUtils::designWidth();
    engine::Node* frame = layout_->searchChild("Frame");
    engine::Node* buttons = layout_->searchChild("Buttons");
    engine::Handle<FriendPendingScene> self(this);
    // The frame goes out by -width and comes back by +width, ending where it began. It needs no
    // handle of its own, as the buttons' slide holds the screen.
    FriendSceneUtils::slide(frame, -width, [frame, width] { FriendSceneUtils::slide(frame, width); });
    FriendSceneUtils::slide(buttons, width, [self, buttons, width] {
        // The contents change at the turning point, when the buttons have slid out, so the new
        // label and the hidden or shown reject button come in with them.
        self->switchLists();
        FriendSceneUtils::slide(buttons, -width, [self] {
            // Touches and the handlers guarded by switching_ come back only after the buttons have
            // returned.
            self->switching_ = false;
            FriendSceneUtils::setTouchesPaused(self.get(), false);
        });
    });
}

void FriendPendingScene::switchLists() {
    // Worked out before current_ changes. With the received list on show it is false: current_
    // moves to the sent list, the button offers the way back to the offers, and the reject-all
    // button is hidden.
    const bool toReceived = !showsReceived();
    current_ = toReceived ? &received_ : &sent_;
    layout_->setLabelString("Buttons.Change.Text", toReceived ? kToSentText : kToOffersText);
    layout_->setVisibleFromNameList({"Buttons.RejectAll"}, toReceived, true);
    // Comes after current_ has changed, because the count and the cells are read through it.
    if (table_) table_->reloadData();
}
