/*
 * Turns the player's avatar table into a grid of icons and maps places in that grid back to u_ids.
 * The order is read afresh from UserAvatar on each lookup, so a changed sort kind or a sold avatar
 * shows after reloadData. The one exception is the making of a row, when tableCellAtIndex keeps
 * the order in rowOrder_ for createIcon. A tap goes to the owner's callback, while a long press is
 * handled here.
 */
#include "room/AvatarList.h"

#include <algorithm>

#include "data/master/AvatarMaster.h"
#include "data/user/UserAvatar.h"
#include "engine/ui/TableCell.h"
#include "room/AvatarSellManager.h"
#include "ui/AvatarIcon.h"
#include "room/AvatarDetailScene.h"
#include "ui/EngineUtils.h"
#include "ui/ScrollBar.h"

bool AvatarList::init(Callback tap, const std::vector<int>& greyed, int kind, const engine::Size& size) {
    kind_ = kind;
    greyed_ = greyed;
    return ItemListTableBase::init(std::move(tap), [this](int row, int column) { callbackTouchKeey(row, column); }, size);
}

ScrollBar* AvatarList::placeIn(engine::Node* holder) {
    if (!holder) return nullptr;
    holder->addChild(this);
    ScrollBar* bar = ScrollBar::create(this, ScrollBar::kImagePathDefault, false, 0);
    if (bar) holder->addChild(bar);
    return bar;
}

std::vector<int> AvatarList::getAvatarUIDs() const {
    std::vector<UserAvatarValueEx> rows;
    UserAvatar::getOrCreate()->getValueToVectorFromSortKind(rows);
    const AvatarMaster* masters = AvatarMaster::getOrCreate();
    std::vector<int> uIds;
    for (const UserAvatarValueEx& row : rows) {
        if (kind_ != UserAvatar::kAvatarKindAll && masters->getValueFromPrimaryKey(row.avatar_id())->kind() != kind_) continue;
        uIds.push_back(row.u_id());
    }
    return uIds;
}

int AvatarList::getAvatarUID(int index) const {
    if (index < 0) return 0;
    const std::vector<int> uIds = getAvatarUIDs();
    return index < static_cast<int>(uIds.size()) ? uIds[index] : 0;
}

// This count has to match the length of getAvatarUIDs for the same kind, since a place past the
// end of that order yields u_id 0.
int AvatarList::getDataMax() { return UserAvatar::getOrCreate()->getHaveNum(kind_); }

engine::ui::TableCell* AvatarList::tableCellAtIndex(engine::ui::TableView* table, size_t row) {
    // The base class calls createIcon while it makes the row, and without this copy each icon
    // would read and sort the whole table again. It is cleared afterwards so that no later lookup
    // uses an old order.
    rowOrder_ = getAvatarUIDs();
    engine::ui::TableCell* cell = ItemListTableBase::tableCellAtIndex(table, row);
    rowOrder_.clear();
    return cell;
}

engine::Node* AvatarList::createIcon(int index) {
    const bool ordered = index >= 0 && index < static_cast<int>(rowOrder_.size());
    const int uId = ordered ? rowOrder_[index] : getAvatarUID(index);
    AvatarIcon* icon = AvatarIcon::createFromUserUniqueId(uId, true);
    if (!icon) return nullptr;
    // The tag carries the u_id, which is how iconOf recognises the icon later.
    icon->setTag(uId);
    const AvatarSellManager* selection = AvatarSellManager::getOrCreate();
    const bool full = static_cast<int>(selection->getSelectList().size()) >= selection->getSellSelectMax();
    if (full || std::find(greyed_.begin(), greyed_.end(), uId) != greyed_.end()) icon->setColor(EngineUtils::kGrayScale);
    return icon;
}

void AvatarList::setKind(int kind) {
    kind_ = kind;
    reloadData();
}

void AvatarList::callbackTouchKeey(int row, int column) {
    const int uId = getAvatarUID(row, column);
    if (uId == 0) return;
    if (engine::Scene* detail = AvatarDetailScene::createScene(*UserAvatar::getOrCreate()->getValueFromPrimaryKey(uId))) {
        SceneBase::pushScene(detail);
    }
}

AvatarIcon* AvatarList::iconOf(int uId) const {
    // Rounds up to whole rows: at five to a row, 11 avatars give (11 + 4) / 5 = 3. A row without a
    // cell at present is passed over.
    const int rows = (static_cast<int>(getAvatarUIDs().size()) + kDefaultRowMax - 1) / kDefaultRowMax;
    for (int row = 0; row < rows; ++row) {
        engine::ui::TableCell* cell = cellAtIndex(static_cast<size_t>(row));
        if (!cell) continue;
        for (engine::Node* child : cell->children()) {
            auto* icon = dynamic_cast<AvatarIcon*>(child);
            if (icon && icon->tag() == uId) return icon;
        }
    }
    return nullptr;
}
