/*
 * Filters the degree master down to one kind at init and shows the result two to a row. Filling a
 * cell rewrites both of its halves and hangs a new touch node with the degree id on each half in
 * use. A touch reads that id back and passes it to the owner's callback. The touch areas follow
 * the list's view rectangle and are set again when the screen transition has finished.
 */
#include "document/DegreeTable.h"

#include "data/master/DegreeMaster.h"
#include "data/user/UserDegree.h"
#include "data/user/UserStatus.h"
#include "document/UserObject.h"
#include "engine/Node.h"
#include "ui/CSLoaderEx.h"
#include "ui/TouchUtils.h"

namespace {

const engine::Color4 kOwnedColour(0, 0, 0, 255);
const engine::Color4 kUnownedColour(255, 255, 255, 255);

}  // namespace

DegreeTable::~DegreeTable() = default;

bool DegreeTable::init(int kind, std::function<void(int)> onCell) {
    kind_ = kind;
    onCell_ = std::move(onCell);
    std::vector<DegreeMasterValue> all;
    DegreeMaster::getOrCreate()->getValueToVector(all);
    for (const DegreeMasterValue& degree : all) {
        if (degree.kind() == kind) degrees_.push_back(degree);
    }
    // The degrees are gathered before the base starts, so a row count asked for during its init
    // already includes them.
    return CSTableView::init(kCellFile, kViewSize);
}

bool DegreeTable::isOwned(int degreeId) {
    const auto& rows = UserDegree::getOrCreate()->getValue();
    auto it = rows.find(degreeId);
    // A missing row, a null row and a row with a zero date all count as not owned.
    return it != rows.end() && it->second && it->second->insert_date() != 0;
}

void DegreeTable::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout) return;
    const UserStatusValueEx* status = UserStatus::getOrCreate()->getValue();
    const int currentTitle = status ? status->getDegreeId() : 0;
    for (size_t half = 0; half < 2; ++half) {
        const std::string base = kHalves[half];
        engine::Node* node = layout->searchChild(base);
        if (!node) continue;
        // Row 3 covers entries 6 and 7. With 7 degrees there are (7 + 1) / 2 = 4 rows, so the
        // right half of the last row finds no entry 7 and is hidden.
        const size_t at = index * 2 + half;
        if (at >= degrees_.size()) {
            node->setVisible(false);
            continue;
        }
        const DegreeMasterValue& degree = degrees_[at];
        node->setVisible(true);
        // A reused cell may still show the marks of the degree it held before, so all four are
        // hidden before the right one is shown.
        layout->setVisibleFromNameList({base + ".not_open", base + ".frame1", base + ".frame2", base + ".frame3"}, false,
                                       false);
        if (isOwned(degree.degree_id())) {
            layout->setLabelString(base + ".name", degree.name());
            layout->setLabelColor(base + ".name", kOwnedColour);
            // Another rarity shows no frame.
            if (degree.rarity() >= 1 && degree.rarity() <= 3) {
                layout->setVisibleFromNameList({base + ".frame" + std::to_string(degree.rarity())}, true, false);
            }
        } else {
            layout->setLabelString(base + ".name", kUnknownName);
            layout->setLabelColor(base + ".name", kUnownedColour);
            layout->setVisibleFromNameList({base + ".not_open"}, true, false);
        }
        layout->setVisibleFromNameList({base + ".selected"}, degree.degree_id() == currentTitle, false);
        if (engine::Node* touch = touchNodeOf(node)) touch->setUserObject(UserObject::create(degree.degree_id()));
    }
}

engine::Node* DegreeTable::touchNodeOf(engine::Node* half) {
    // A cell the list recycles leaves it with its children cleaned up, listeners and all: the
    // touch node of a half is made again at every fill.
    if (engine::Node* old = half->childByTag(kTouchNodeTag)) old->removeFromParent();
    engine::Node* touch = engine::Node::create();
    if (!touch) return nullptr;
    touch->setContentSize({kCellSize.width / 2, kCellSize.height});
    touch->setAnchorIgnoredForPosition(false);
    touch->setAnchor({0.5f, 0.5f});
    touch->setPosition(half->contentSize().width / 2, half->contentSize().height / 2);
    half->addChild(touch, 0, kTouchNodeTag);
    if (std::shared_ptr<TouchUtils> utils = TouchUtils::setTouchEventNode(touch, false)) {
        utils->setTouchCallbackFunc(TouchBase::ShortTouch, [this](engine::Node* sender) { callbackTouch(sender); });
        // Without a parent the list has no place on the screen to measure; the area is then left
        // to refreshTouchAreas.
        if (parent()) utils->setTouchArea(viewRectInWorld());
        // The map is keyed by the half, so a refill replaces the helper of the touch node removed
        // above instead of adding a second one.
        touches_[half] = std::move(utils);
    }
    return touch;
}

void DegreeTable::onEnterTransitionDidFinish() {
    CSTableView::onEnterTransitionDidFinish();
    // In place at last: the cells of the first reload were made before the list was placed,
    // and the screen switch moves the screen while it runs.
    refreshTouchAreas();
}

void DegreeTable::refreshTouchAreas() {
    const engine::Rect area = viewRectInWorld();
    for (const auto& [half, utils] : touches_) utils->setTouchArea(area);
}

void DegreeTable::callbackTouch(engine::Node* sender) {
    // A drag of the list that ends on a half opens nothing.
    if (!sender || isTouchMoved()) return;
    auto* degree = dynamic_cast<UserObject*>(sender->userObject());
    if (degree && onCell_) onCell_(degree->getValue());
}
