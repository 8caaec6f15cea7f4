/*
 * Static helpers for screens that show players in a scrolling table: they slide nodes, pause
 * touches, write the count label and build the table with its cells. Nothing is stored here. The
 * counts are read from UserFriend and UserStatus at each call, so refreshFriendTable has to run
 * before updateInfo for the label to show the new number of friends. createTable measures the same
 * layout file that attachTableCell puts into the cells, which keeps the row size and the row
 * content in step.
 */
#include "social/FriendSceneUtils.h"

#include <cstdio>

#include "core/SceneBase.h"
#include "data/user/ReplyCheck.h"
#include "data/user/UserFriend.h"
#include "data/user/UserStatus.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "engine/Scene.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "social/FriendSceneData.h"
#include "ui/CSLoaderEx.h"
#include "ui/EngineUtils.h"
#include "ui/ScrollBar.h"
#include "frame/HeaderEx.h"

float FriendSceneUtils::designWidth() { return EngineUtils::kVisibleSize.width; }

SceneBase::Heading FriendSceneUtils::heading() { return {HeaderEx::create(Header::kHeadingLevelGauge), kHeaderZ}; }

void FriendSceneUtils::slide(engine::Node* node, float dx, std::function<void()> then) {
    if (!node) {
        // Without a node `then` runs before slide returns, not after kSlideDuration, so a caller
        // must already be ready for it.
        if (then) then();
        return;
    }
    engine::Move* move = engine::Move::by(kSlideDuration, {dx, 0});
    if (!then) {
        node->runAction(move);
        return;
    }
    // The series starts `then` only when the move has ended. The move is relative, so a later
    // slide by -dx brings the node back.
    node->runAction(engine::Series::create({move, engine::Invoke::create(std::move(then))}));
}

void FriendSceneUtils::setTouchesPaused(SceneBase* screen, bool paused) {
    engine::EventDispatcher& events = engine::Director::shared().eventDispatcher();
    if (paused) {
        events.pauseEventListenersForTarget(screen, true);
    } else {
        events.resumeEventListenersForTarget(screen, true);
    }
}

int FriendSceneUtils::friendCount() {
    // Looks at the instance without creating it; until there is one the count is 0.
    return UserFriend::_instance ? static_cast<int>(UserFriend::_instance->getFriendIndex().size()) : 0;
}

int FriendSceneUtils::friendMax() {
    const UserStatus* status = UserStatus::getInstance();
    // Until the status has a value the maximum is 0, and isFriendListFull() then answers true even
    // without friends (0 >= 0).
    return status && status->getValue() ? status->getValue()->getFriendMax() : 0;
}

std::string FriendSceneUtils::countText(long count, int maximum) {
    // The widest long and int with their signs and the slash fit with room to spare.
    char text[48];
    // The widths are minimums: 7 of 50 gives "  7/ 50", while 1234 of 50 gives "1234/ 50" with no
    // digit lost.
    std::snprintf(text, sizeof text, "%3ld/%3d", count, maximum);
    return text;
}

void FriendSceneUtils::updateInfo(CSLoaderEx* layout, const std::string& path) {
    if (layout) layout->setLabelString(path, countText(friendCount(), friendMax()));
}

bool FriendSceneUtils::refreshFriendTable(const std::string& path, engine::ValueMap& reply) {
    const engine::ValueMap* table = ReplyCheck(path).requireMap(reply, "user_friend");
    if (!table) return false;
    // The table found belongs to the reply and is read-only here, so initResponse gets a copy to
    // work on.
    engine::ValueMap rows = *table;
    UserFriend::getOrCreate()->initResponse(rows);
    return true;
}

engine::ui::TableView* FriendSceneUtils::createTable(CSLoaderEx* layout, engine::ui::TableViewDataSource* source,
                                                     engine::ui::TableViewDelegate* delegate, engine::Size& cellSize) {
    engine::Node* frame = layout ? layout->searchChild("Frame") : nullptr;
    if (!frame) return nullptr;
    // This layout is loaded only to be measured and is not added to the table. If it does not
    // load, `cellSize` keeps the caller's value. It is filled before the table is created, so a
    // source that reports this variable as its cell size has the measured one ready.
    engine::Handle<CSLoaderEx> sample(CSLoaderEx::createNode(kCellFile));
    if (sample && sample->root()) cellSize = sample->root()->contentSize();
    const engine::Size size = frame->contentSize();
    engine::ui::TableView* table =
        engine::ui::TableView::create(source, engine::Size(size.width * 0.98f, size.height * 0.98f));
    if (!table) return nullptr;
    table->setTableDelegate(delegate);
    // A frame 500 wide gets a table 490 wide at x = 5, which leaves the same 5 on the other side.
    table->setPosition(size.width * 0.01f, size.height * 0.01f);
    frame->addChild(table);
    if (ScrollBar* bar = ScrollBar::create(table, ScrollBar::kImagePathDefault, false, 1)) frame->addChild(bar);
    table->reloadData();
    return table;
}

engine::ui::TableCell* FriendSceneUtils::attachTableCell(engine::ui::TableView* table, const FriendSceneData& player) {
    engine::ui::TableCell* cell = table->dequeueCell();
    CSLoaderEx* layout = cell ? dynamic_cast<CSLoaderEx*>(cell->childByName(kCellLayerName)) : nullptr;
    // A dequeued cell without the named layout is treated like no cell at all and replaced by a
    // new one.
    if (!cell || !layout) {
        cell = engine::ui::TableCell::create();
        layout = CSLoaderEx::createNode(kCellFile);
        if (!cell) return nullptr;
        if (layout) cell->addChild(layout, 0, kCellLayerName);
    }
    // Runs for reused cells too, since they still show the player they had before.
    player.attachCell(layout);
    return cell;
}
