/*
 * Sorts the mission rows into an open and a received list and serves the one being shown to a
 * table view. Touching a reached open mission sends a claim; the reply then moves that entry to
 * the received list or turns it into its next step, reloads the table and plays the reward. The
 * table keeps no rows of its own, so a change to either list or to the flag that selects one has
 * to be followed by a reload.
 */
#include "shop/MissionListView.h"

#include <algorithm>

#include "core/HttpRequestCover.h"
#include "core/SceneBase.h"
#include "data/ini/ItemUtils.h"
#include "data/master/RowReader.h"
#include "data/user/UserTableUpdates.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "engine/Sprite.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "frame/Header.h"
#include "home/HomeScene.h"
#include "lib/StrUtils.h"
#include "shop/LayoutTableCell.h"
#include "shop/MissionRewardView.h"
#include "ui/EngineUtils.h"
#include "ui/ScrollBar.h"

namespace {

engine::EventDispatcher& events() { return engine::Director::shared().eventDispatcher(); }

std::string thousands(int number) { return qfn::StrUtils::numberFormat(number); }

}  // namespace

MissionListView::MissionData::MissionData(const engine::ValueMap& row) {
    const RowReader read(row);
    missionId = read.getInt("mission_id");
    category = read.getInt("category");
    name = read.getString("name");
    rewards = read.getString("rewards");
    nowCount = read.getInt("now_count");
    clearCount = read.getInt("clear_count");
    isDaily = read.getBool("is_daily");
}

float MissionListView::MissionData::percent() const {
    // Tested first so that the division below has a goal above zero. A count of 3 with a goal of 4
    // gives 75; 7 with a goal of 5 would give 140 and is clamped to 100.
    if (clearCount <= 0) return 100.0f;
    return std::clamp(100.0f * static_cast<float>(nowCount) / static_cast<float>(clearCount), 0.0f, 100.0f);
}

MissionListView* MissionListView::create(const engine::ValueVector& normal) {
    auto* view = new (std::nothrow) MissionListView();
    if (view && view->initWith(normal)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

MissionListView::~MissionListView() {
    if (_tableView) {
        // The table calls back into this view through both pointers, so they are cut before the
        // view's own parts are destroyed.
        _tableView->setDataSource(nullptr);
        _tableView->setTableDelegate(nullptr);
    }
}

// Fails when the layout does not load. A missing "ListFrame" or table still gives a usable view,
// with its buttons but no list, which is why other methods test `_tableView`.
bool MissionListView::initWith(const engine::ValueVector& normal) {
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    for (const engine::Value& value : normal) {
        if (value.type() != engine::Value::Type::Map) continue;
        const engine::ValueMap& row = value.asValueMap();
        auto received = row.find("is_received");
        // A row without "is_received" counts as open.
        if (received != row.end() && received->second.asBool()) {
            _receivedList.emplace_back(row);
        } else {
            _openList.emplace_back(row);
        }
    }
    setCommonButtonCallbackShortFromNameList({
        {"ChangeBtn", [](engine::Node*) { engine::Application::shared().showMessageBox("イベント", "TODO"); }},
        {"DegreeBtn", [](engine::Node*) { engine::Application::shared().showMessageBox("称号一覧へ", "TODO"); }},
        {"ClearedBtn", [this](engine::Node*) { onPushedClearedButton(); }},
        {"ReturnBtn",
         [](engine::Node*) {
             SceneBase::replaceScene(HomeScene::createScene(HomeScene::kViewMain), kTransitionAnimationCurtain);
         }},
    });
    // Loaded just to measure a row. The size must be known before reloadData(), since
    // cellSizeForTable() answers with it.
    engine::Handle<CSLoaderEx> sample(CSLoaderEx::createNode(kCellFile));
    if (sample && sample->root()) _cellSize = sample->root()->contentSize();
    engine::Node* frame = searchChild("ListFrame");
    if (!frame) return true;
    const engine::Size size = frame->boundingBox().size;
    // The table takes 98% of the frame. In a frame 600 wide it is 588 wide and starts at 6 + 5 =
    // 11, so it ends at 599, still inside.
    _tableView = engine::ui::TableView::create(this, engine::Size(size.width * 0.98f, size.height * 0.98f));
    if (!_tableView) return true;
    _tableView->setTableDelegate(this);
    _tableView->setPosition(size.width * 0.01f + 5, size.height * 0.01f);
    frame->addChild(_tableView);
    if (ScrollBar* bar = ScrollBar::create(_tableView, ScrollBar::kImagePathDefault, false, 5)) frame->addChild(bar);
    _tableView->reloadData();
    return true;
}

engine::Size MissionListView::cellSizeForTable(engine::ui::TableView*) { return _cellSize; }

// Follows the list being shown, so the answer changes when `_showsReceived` flips.
size_t MissionListView::numberOfCellsInTableView(engine::ui::TableView*) { return shown().size(); }

const MissionListView::MissionData* MissionListView::entryOfCell(size_t index) const {
    const std::deque<MissionData>& list = shown();
    // Also covers an empty list, and keeps the unsigned subtraction below from wrapping. The order
    // is reversed: with 3 entries, index 0 gives entry 2 and index 2 gives entry 0.
    if (index >= list.size()) return nullptr;
    return &list[list.size() - 1 - index];
}

engine::ui::TableCell* MissionListView::tableCellAtIndex(engine::ui::TableView* table, size_t index) {
    CSLoaderEx* layout = nullptr;
    engine::ui::TableCell* cell = LayoutTableCell::dequeue(table, kCellFile, layout);
    // A layout that failed to load leaves the cell blank, but the table still gets its cell.
    if (const MissionData* mission = entryOfCell(index); mission && layout) fillCell(layout, *mission);
    return cell;
}

// Cells are reused, so what one mission sets here has to be set again for the next, including the
// hidden daily mark and an absent icon.
void MissionListView::fillCell(CSLoaderEx* cell, const MissionData& mission) const {
    cell->replaceSprite("Frame.Category", kCategoryImage + std::to_string(mission.category) + ".png");
    cell->setVisibleFromNameList({"Frame.Category.Daily"}, mission.isDaily, false);
    cell->setLabelString("Frame.Name.Text", mission.name);
    // The reward's icon sits in its frame, made again for the row the cell shows now.
    if (engine::Node* reward = cell->searchChild("Frame.Reward")) {
        reward->removeAllChildren();
        const std::string iconPath = ItemUtils::createIconPath(mission.rewards);
        // An empty path leaves the frame bare; the previous row's icon is already gone by then.
        if (engine::Sprite* icon = iconPath.empty() ? nullptr : engine::Sprite::create(iconPath)) {
            cell->addChildCenter("Frame.Reward", icon);
        }
    }
    std::string progress;
    // In the received list the text ignores the counts. In the open list a count of 3 with a goal
    // of 5 shows the progress text, and 5 with a goal of 5 shows that the reward can be claimed.
    if (_showsReceived) {
        progress = kCompleted;
    } else if (mission.nowCount < mission.clearCount) {
        progress = "達成度：" + thousands(mission.nowCount) + "/" + thousands(mission.clearCount);
    } else {
        progress = kReceivable;
    }
    cell->setLabelString("Frame.Progress.Text", progress);
    cell->setProgressBarPercent("Frame.Progress.Bar", mission.percent());
}

void MissionListView::tableCellTouched(engine::ui::TableView*, engine::ui::TableCell* cell) {
    // The index is checked while still signed, because the cast below would turn -1 into a huge
    // number.
    if (_showsReceived || !cell || cell->idx() < 0) return;
    const MissionData* mission = entryOfCell(static_cast<size_t>(cell->idx()));
    if (!mission || mission->nowCount < mission->clearCount) return;
    // The path and id are copied because `mission` points into the open list, which a reply can
    // change. The weak pointer expires with the view, so a late reply does not reach a destroyed
    // object.
    std::weak_ptr<char> alive = _alive;
    const std::string path = mission->isDaily ? kCompleteDailyPath : kCompleteNormalPath;
    const int missionId = mission->missionId;
    HttpRequestCover::run(this, [this, alive, path, missionId] {
        return HttpClientEx::getInstance()->sendPost(path, {{"mission_id", engine::Value(missionId)}},
                                                     [this, alive](engine::ValueMap& reply) {
                                                         if (!alive.expired()) onReceiveCompleteRequest(reply);
                                                     });
    });
}

void MissionListView::onReceiveCompleteRequest(engine::ValueMap& reply) {
    const RowReader read(reply);
    // The header above the list counts to the paid stones and gold on this visit, not the next.
    if (UserTableUpdates::applyFromReply(reply)) events().dispatchCustom(Header::kEventUpdate);
    // Set when a row leaves the open list. A next step reuses its row, so the row count and the
    // scroll position stay as they are.
    bool shifted = false;
    auto next = reply.find("next");
    if (next != reply.end() && next->second.type() == engine::Value::Type::Map) {
        const MissionData step(next->second.asValueMap());
        auto it = std::find_if(_openList.begin(), _openList.end(), [&step](const MissionData& mission) {
            // Daily missions are passed over here, so a daily one with the same id is not
            // overwritten by a normal mission's step.
            return !mission.isDaily && mission.missionId == step.missionId;
        });
        if (it != _openList.end()) {
            // The finished step is copied before its fields are overwritten. Id and daily flag
            // stay, and the entry keeps its place in the list.
            _receivedList.push_back(*it);
            it->category = step.category;
            it->name = step.name;
            it->rewards = step.rewards;
            it->nowCount = step.nowCount;
            it->clearCount = step.clearCount;
        }
    } else {
        const int id = read.getInt("mission_id");
        const bool daily = read.getBool("is_daily");
        auto it = std::find_if(_openList.begin(), _openList.end(), [id, daily](const MissionData& mission) {
            // Id and daily flag are compared together, so a daily and a normal mission with equal
            // ids are told apart.
            return mission.missionId == id && mission.isDaily == daily;
        });
        if (it != _openList.end()) {
            // Copied first, since erase() invalidates the iterator.
            _receivedList.push_back(*it);
            _openList.erase(it);
            shifted = true;
        }
    }
    // Steps of one mission end up side by side by rising goal: id 7 goal 10, id 3 goal 5, id 7
    // goal 5 become 3/5, 7/5, 7/10.
    std::stable_sort(_receivedList.begin(), _receivedList.end(), [](const MissionData& a, const MissionData& b) {
        return a.missionId != b.missionId ? a.missionId < b.missionId : a.clearCount < b.clearCount;
    });
    if (_tableView) {
        engine::Vec2 offset = _tableView->contentOffset();
        // The rows above the claimed one stay where the finger left them.
        if (shifted && !_showsReceived) offset.y += _cellSize.height;
        _tableView->reloadData();
        _tableView->setContentOffset(offset, false);
        // Brings back an offset that the shorter list no longer allows. A list scrolled to its end
        // at 0 would stand at 100 after the shift and glides back to 0; one that fits the view
        // goes to its top position.
        if (_tableView->containerSize().height <= _tableView->viewSize().height) {
            _tableView->setContentOffset(_tableView->minContainerOffset(), true);
        } else if (_tableView->contentOffset().y > 0) {
            _tableView->setContentOffset({_tableView->contentOffset().x, 0}, true);
        }
    }
    MissionRewardView* reward = MissionRewardView::create();
    if (!reward) return;
    addChild(reward);
    // If no reward can be shown the callback runs at once, and the new view is removed again
    // before this call returns.
    reward->doAnimation(read.getString("rewards"), [reward] { reward->removeFromParent(); });
}

void MissionListView::onPushedClearedButton() {
    engine::Node* frame = searchChild("ListFrame");
    // Checked before the listeners are paused, because the action that resumes them runs on this
    // frame.
    if (!frame) return;
    events().pauseEventListenersForTarget(this, true);
    const float width = EngineUtils::kVisibleSize.width;
    // The handle is copied into the actions and keeps the view alive until the slide has ended and
    // the listeners are resumed.
    engine::Handle<MissionListView> self(this);
    frame->runAction(engine::Series::create({
        engine::Move::by(kSlideDuration, {-width, 0}),
        engine::Invoke::create([self] {
            // The swap happens while the frame is moved one screen width to the left. The title
            // names the list now shown, the button the one it leads to.
            self->_showsReceived = !self->_showsReceived;
            if (self->_showsReceived) {
                self->setLabelString("BG.Info.Text", "ミッション（受取済み）");
                self->setLabelString("ClearedBtn.Text", "未受取へ");
            } else {
                self->setLabelString("BG.Info.Text", "ミッション");
                self->setLabelString("ClearedBtn.Text", "受取済みへ");
            }
            // Each list opens at its first entry: the other list's offset may lie past its rows.
            if (self->_tableView) {
                self->_tableView->reloadData();
                self->_tableView->setContentOffset(self->_tableView->minContainerOffset(), false);
            }
        }),
        engine::Move::by(kSlideDuration, {width, 0}),
        engine::Invoke::create([self] { events().resumeEventListenersForTarget(self.get(), true); }),
    }));
}
