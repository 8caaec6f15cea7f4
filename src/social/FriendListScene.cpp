/*
 * Fetches the friends while the scene loads, shows them in a table and hands the vector itself to
 * the profile screen. init sends the request and wait holds the scene back until the reply has
 * been read. A touched cell slides the layout away and pushes the profile; when that is popped,
 * onEnter runs again and slideBackIn reloads the table from the changed vector. profileOpen_ marks
 * the time between touch and return.
 */
#include "social/FriendListScene.h"

#include "core/HttpClientEx.h"
#include "data/user/ReplyCheck.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "engine/ui/TableCell.h"
#include "social/FriendListProfileScene.h"
#include "social/FriendSceneUtils.h"
#include "ui/CSLoaderEx.h"

namespace {

constexpr const char* kInfoPath = "BG.Info.Num";

}  // namespace

FriendListScene::~FriendListScene() = default;

bool FriendListScene::init() {
    if (!SceneBase::init()) return false;
    // wait is polled as the load state; loading_ is raised before the request goes out, so the
    // scene cannot pass as loaded before the reply.
    setSceneLoadState(&FriendListScene::wait);
    loading_ = true;
    // Sent once: the profile changes this list in place. A reply that never comes keeps the
    // screen behind the switch, with the client's popup on top.
    engine::Handle<FriendListScene> self(this);
    HttpClientEx::getInstance()->sendPost(kFriendsPath, engine::ValueMap{}, [self](engine::ValueMap& reply) {
        self->onReceiveFriendsData(reply);
    });
    return true;
}

bool FriendListScene::wait() { return !loading_; }

void FriendListScene::onReceiveFriendsData(engine::ValueMap& reply) {
    // The early returns here leave loading_ true, so a malformed reply keeps the screen waiting.
    if (!ReplyCheck(kFriendsPath).hasKeys(reply, {"friends"})) return;
    const engine::Value& list = reply.at("friends");
    if (list.type() != engine::Value::Type::Vector) {
        HttpClientEx::getInstance()->reportUnexpectedReply(kFriendsPath);
        return;
    }
    for (const engine::Value& player : list.asValueVector()) {
        FriendSceneData record;
        // One bad entry is dropped with a warning and the others still show.
        if (!record.assign(player)) {
            engine::Log::warning("friend", std::string(kFriendsPath) + ": a friend entry lacks what a profile needs; skipped");
            continue;
        }
        friends_.push_back(record);
    }
    // Cleared last, once the vector is complete, since wait lets the screen in from here on.
    loading_ = false;
}

void FriendListScene::onEnter() {
    SceneBase::onEnter();
    // A later entry keeps the layout; it slides back only if a profile was opened from here.
    if (layout_) {
        if (profileOpen_) slideBackIn();
        return;
    }
    layout_ = loadLayout(
        kLayoutFile, FriendSceneUtils::heading(),
        {
            {"ReturnBtn", [this](engine::Node*) { popScene(); }},
        },
        [this] { popScene(); });
    if (!layout_) return;
    FriendSceneUtils::updateInfo(layout_, kInfoPath);
    // An empty list keeps the layout's own text and has no table.
    if (friends_.empty()) return;
    layout_->setVisibleFromNameList({"Frame.Text"}, false, false);
    table_ = FriendSceneUtils::createTable(layout_, this, this, cellSize_);
}

void FriendListScene::slideBackIn() {
    profileOpen_ = false;
    // The profile may have erased a friend or changed a favourite, so the cells are rebuilt before
    // the frame comes into view.
    if (table_) table_->reloadData();
    // Deleting the last friend brings the layout's empty-list text back.
    layout_->setVisibleFromNameList({"Frame.Text"}, friends_.empty(), false);
    FriendSceneUtils::updateInfo(layout_, kInfoPath);
    const float width = FriendSceneUtils::designWidth();
    // Undoes the slide of tableCellTouched: the frame left by -width and the button by +width, so
    // each returns by the opposite amount.
    FriendSceneUtils::slide(layout_->searchChild("Frame"), width);
    engine::Handle<FriendListScene> self(this);
    FriendSceneUtils::slide(layout_->searchChild("ReturnBtn"), -width,
                            [self] { FriendSceneUtils::setTouchesPaused(self.get(), false); });
    engine::TextureCache::shared().removeUnused();
}

engine::Size FriendListScene::cellSizeForTable(engine::ui::TableView*) { return cellSize_; }

size_t FriendListScene::numberOfCellsInTableView(engine::ui::TableView*) { return friends_.size(); }

engine::ui::TableCell* FriendListScene::tableCellAtIndex(engine::ui::TableView* table, size_t index) {
    return attachTableCell(table, index);
}

engine::ui::TableCell* FriendListScene::attachTableCell(engine::ui::TableView* table, size_t index) {
    // An index past the end gets a blank cell instead of a read outside the vector.
    if (index >= friends_.size()) return engine::ui::TableCell::create();
    return FriendSceneUtils::attachTableCell(table, friends_[index]);
}

void FriendListScene::tableCellTouched(engine::ui::TableView*, engine::ui::TableCell* cell) {
    // idx() is tested for a negative value before the cast, which would turn -1 into a huge index.
    // profileOpen_ refuses a second touch while the list slides away.
    if (!cell || cell->idx() < 0 || static_cast<size_t>(cell->idx()) >= friends_.size() || profileOpen_) return;
    const size_t index = static_cast<size_t>(cell->idx());
    profileOpen_ = true;
    FriendSceneUtils::setTouchesPaused(this, true);
    const float width = FriendSceneUtils::designWidth();
    FriendSceneUtils::slide(layout_->searchChild("Frame"), -width);
    engine::Handle<FriendListScene> self(this);
    // The index is captured instead of the cell, because a table may reuse its cells.
    FriendSceneUtils::slide(layout_->searchChild("ReturnBtn"), width, [self, index] {
        FriendListProfileScene* profile = FriendListProfileScene::create();
        if (!profile) return;
        // The profile borrows this vector, which must outlive it; this screen remains below it on
        // the stack.
        profile->setFriendList(&self->friends_);
        profile->setIndex(index);
        // Straight onto the stack: the profile slides itself in.
        if (engine::Scene* scene = FriendListProfileScene::createScene(profile)) {
            engine::Director::shared().pushScene(scene);
        }
    });
}
