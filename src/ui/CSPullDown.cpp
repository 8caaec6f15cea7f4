/*
 * Shows a list of rows whose height follows a tweened ratio of the full height. open() and close()
 * run the tween, and each value reaches updateTweenAction, which resizes the list view and the
 * background together. init builds the rows through the subclass's numberOfCells and
 * csbDataConvert, then marks the initial one. A tap on a row goes through callbackCellTouch to
 * setSelectIndex, the one place where the selection and its mark change. A tap on the catcher
 * closes the list.
 */
#include "ui/CSPullDown.h"

#include "engine/Director.h"
#include "engine/Invoke.h"
#include "engine/NineSliceSprite.h"
#include "engine/Series.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TouchListener.h"
#include "engine/ValueTween.h"
#include "engine/Visibility.h"
#include "ui/CSLoaderEx.h"
#include "ui/EngineUtils.h"
#include "ui/ListViewEx.h"
#include "ui/ModalLayer.h"
#include "ui/ScrollBar.h"
#include "ui/TouchUtils.h"

CSPullDown::~CSPullDown() = default;

bool CSPullDown::init(const std::string& cellFile, const engine::Size& size, Direction direction, int initialIndex,
                      bool noCatcher, const std::string& markName) {
    if (!engine::Node::init()) return false;
    if (!noCatcher) {
        catcher_ = ModalLayer::create(engine::Color4(0, 0, 0, 0), EngineUtils::kVisibleSize);
        if (!catcher_) return false;
        catcher_->_touchCallbacks[ModalLayer::Began] = [this](ModalLayer* layer) { callbackTouchBegan(layer); };
        catcher_->_touchCallbacks[ModalLayer::Moved] = [this](ModalLayer* layer) { callbackTouchMoved(layer); };
        catcher_->_touchCallbacks[ModalLayer::Ended] = [this](ModalLayer* layer) { callbackTouchEnd(layer); };
        // The catcher hears in drawing order, behind the rows in front of it: the rows stay
        // touchable, and everything else on the screen is caught.
        catcher_->blockInDrawingOrder();
        catcher_->setVisible(false);
        addChild(catcher_);
    }
    // buildCells and setSelectIndex below read these members, so they are filled first.
    markName_ = markName;
    cellFile_ = cellFile;
    fullSize_ = size;
    direction_ = direction;
    setContentSize(size);

    listView_ = ListViewEx::create(size, ListViewEx::Vertical);
    if (!listView_) return false;
    listView_->setAnchorIgnoredForPosition(false);
    // The anchor fixes the edge that stays put as the height changes. At half of a 300 high list,
    // Down covers 150 to 300 and Up covers 0 to 150.
    if (direction == Down) {
        listView_->setAnchor({0, 1});
        listView_->setPosition(0, size.height);
    } else {
        listView_->setAnchor({0, 0});
        listView_->setPosition(0, 0);
    }
    addChild(listView_);

    buildCells();
    setSelectIndex(initialIndex);
    // With a catcher the list waits hidden for open(); without one it is on show from the start.
    if (catcher_) setVisible(false);
    return true;
}

void CSPullDown::buildCells() {
    const int count = numberOfCells();
    for (int i = 0; i < count; ++i) {
        CSLoaderEx* cell = CSLoaderEx::createNode(cellFile_);
        if (!cell) continue;
        // The tag carries the row number that callbackCellTouch hands to setSelectIndex.
        cell->setTag(i);
        cells_.emplace_back(cell);
        std::shared_ptr<TouchUtils> touch = TouchUtils::setTouchEventNode(cell, false);
        if (touch) {
            touch->setTouchCallbackFunc(TouchBase::ShortTouch, [this](engine::Node* sender) { callbackCellTouch(sender); });
        }
        csbDataConvert(cell, i);
        listView_->addNode(cell);
    }
}

// Null for an index outside the rows, which lets setMarkVisible pass over it quietly.
CSLoaderEx* CSPullDown::cellAt(int index) const {
    if (index < 0 || index >= cellCount()) return nullptr;
    return cells_[static_cast<size_t>(index)].get();
}

void CSPullDown::setMarkVisible(int index, bool visible) {
    CSLoaderEx* cell = cellAt(index);
    if (!cell) return;
    if (engine::Node* mark = cell->searchChild(markName_)) mark->setVisible(visible);
}

// With five rows and row 2 selected, index 4 moves the mark and returns true; index 9 then hides
// the mark, leaves -1 and returns false. Choosing the selected row again changes nothing and also
// returns false.
bool CSPullDown::setSelectIndex(int index) {
    if (cells_.empty() || index == selectIndex_) return false;
    if (selectIndex_ >= 0) setMarkVisible(selectIndex_, false);
    if (index >= 0 && index < cellCount()) {
        setMarkVisible(index, true);
        selectIndex_ = index;
        return true;
    }
    selectIndex_ = -1;
    return false;
}

// Only selects: the list stays open after a tap unless an override or the owner closes it.
void CSPullDown::callbackCellTouch(engine::Node* sender) {
    if (sender) setSelectIndex(sender->tag());
}

void CSPullDown::reloadData() {
    cells_.clear();
    listView_->removeNode();
    // Kept by number, not by content: if 5 was selected and only three rows come back, the
    // selection ends as none.
    const int remembered = selectIndex_;
    selectIndex_ = -1;
    buildCells();
    // From "none", so that the remembered row shows its mark whatever its layout gave it, row 0
    // included.
    setSelectIndex(remembered);
}

void CSPullDown::open() {
    setVisible(true);
    if (catcher_) catcher_->setVisible(true);
    // Opening and closing share one tag, so the two never run together; a close cut short here
    // does not get to hide the list.
    stopActionByTag(kTweenTag);
    auto* tween = engine::ValueTween::create(kTableActionDuration, kActionTweenDelegateKey, startRatio_, 1.0f);
    tween->setTag(kTweenTag);
    runAction(tween);
}

void CSPullDown::close() {
    stopActionByTag(kTweenTag);
    // The list hides only after shrinking, and callbackClose comes last, so the owner hears of the
    // close when nothing is on show.
    auto* sequence = engine::Series::create(
        {engine::ValueTween::create(kTableActionDuration, kActionTweenDelegateKey, 1.0f, startRatio_),
         engine::Visibility::hide(), engine::Invoke::create([this] { callbackClose(); })});
    sequence->setTag(kTweenTag);
    runAction(sequence);
    if (catcher_) catcher_->setVisible(false);
}

void CSPullDown::callbackClose() {
    // A copy: the owner may reassign or drop the callback from inside it.
    std::function<void(CSPullDown*)> closed = _closeCallback;
    if (closed) closed(this);
}

void CSPullDown::setStartSize(float height) {
    const float full = contentSize().height;
    // A start height of 60 in a 300 high list gives 0.2; a list without height gives 0 instead of
    // dividing by zero. The next open() or close() uses it.
    startRatio_ = full > 0 ? height / full : 0;
}

void CSPullDown::updateTweenAction(float value, const std::string& key) {
    if (key != kActionTweenDelegateKey) return;
    // Below minRatio_ the list view keeps its last size while the background goes on following the
    // value.
    if (value >= minRatio_) {
        const engine::Size view(fullSize_.width, fullSize_.height * value);
        listView_->setViewSize(view);
        // The first row stays at the top edge of the view; the rows keep their left edge (the
        // container may be wider than a view narrowed to a background's insets).
        const engine::Size& container = listView_->containerSize();
        // A 150 high view over a 500 high container needs -350, which puts the container's top at
        // the view's top.
        listView_->setContentOffset({0, view.height - container.height});
    }
    if (background_) {
        background_->setContentSize({contentSize().width, contentSize().height * value});
    }
}

void CSPullDown::setBackgroundImage(const std::string& image, const engine::Rect& capInsets) {
    setBackgroundImage(engine::NineSliceSprite::create(image, capInsets));
}

void CSPullDown::setBackgroundImage(engine::Texture* texture, const engine::Rect& capInsets) {
    if (!texture) return;
    const engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    // The frame covers the whole texture, and the overload below ignores a null result.
    setBackgroundImage(engine::NineSliceSprite::createWithFrame(engine::SpriteFrame::create(texture, whole), capInsets));
}

void CSPullDown::setBackgroundImage(engine::NineSliceSprite* background) {
    if (!background) return;
    // The old background leaves first, so there is one at a time; a null argument has already
    // returned and keeps the old one.
    if (background_) background_->removeFromParent();
    const engine::Rect insets = background->capInsets();
    const float x = insets.origin.x, y = insets.origin.y, h = insets.size.height;
    background_ = background;
    background_->setContentSize(contentSize());
    addChild(background_, kBackgroundZOrder);
    const engine::Size margin(x + insets.size.width + x, y + h + y);
    if (direction_ == Up) {
        background_->setAnchor({0, 0});
        background_->setPosition(0, 0);
        listView_->setPosition(x, y);
    } else {
        background_->setAnchor({0, 1});
        background_->setPosition(0, contentSize().height);
        // The list hangs from the top edge, so its top goes below the top border.
        listView_->setPosition(x, contentSize().height - y);
    }
    // From here fullSize_ is the list's own full size, smaller than contentSize(), which still
    // sizes the background. The list view takes it up with the next tween value that reaches
    // minRatio_.
    fullSize_ = {contentSize().width - margin.width, contentSize().height - margin.height};
    const float height = contentSize().height;
    // This comes to h / height: for a height of 200 and an h of 20 it is 0.1.
    minRatio_ = height > 0 ? 1 - (height - h) / height : 0;
}

bool CSPullDown::createScrollBar(bool outside, float margin) {
    if (!listView_->parent()) return false;
    ScrollBar* bar = ScrollBar::create(static_cast<engine::ui::ScrollLayer*>(listView_), ScrollBar::kImagePathDefault,
                                       outside, margin);
    if (!bar) return false;
    // The bar is a sibling of the list view, not one of its rows, so it does not scroll away with
    // them.
    listView_->parent()->addChild(bar);
    return true;
}

void CSPullDown::callbackTouchBegan(engine::Node*) { moved_ = false; }

void CSPullDown::callbackTouchMoved(engine::Node*) { moved_ = true; }

void CSPullDown::callbackTouchEnd(engine::Node*) {
    // A single move event since the touch began makes it a drag, and a drag leaves the list open.
    if (!moved_) close();
}
