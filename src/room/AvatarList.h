#pragma once

#include <vector>

#include "ui/ItemListTableBase.h"

class AvatarIcon;
class ScrollBar;

// The grid of the player's avatars, five to a row, of one kind (4: every kind) in the order of the
// avatar table's sort kind. The icons of the greyed list, and every icon once the sale selection
// is full, are drawn grey; they still report their taps, the screens decide what a tap does. A
// long press opens the avatar's detail.
class AvatarList : public ItemListTableBase {
public:
    static AvatarList* create(Callback tap, const std::vector<int>& greyed, int kind, const engine::Size& size) {
        return engine::createObject<AvatarList>(std::move(tap), greyed, kind, size);
    }
    bool init(Callback tap, const std::vector<int>& greyed, int kind, const engine::Size& size);
    using ItemListTableBase::init;
    AvatarList() = default;

    // Adds the grid and its scroll bar to the holder (a layout's "table_bg"); the bar, or null.
    ScrollBar* placeIn(engine::Node* holder);

    // The u_id at a place of the current order; 0 past its end.
    int getAvatarUID(int index) const;
    int getAvatarUID(int row, int column) { return getAvatarUID(column + row * getRowMax()); }
    // Every u_id shown, in order.
    std::vector<int> getAvatarUIDs() const;

    int getDataMax() override;
    // Each row's icons come from one reading of the order.
    engine::ui::TableCell* tableCellAtIndex(engine::ui::TableView* table, size_t row) override;
    engine::Node* createIcon(int index) override;
    int getKind() override { return kind_; }
    void setKind(int kind);
    void callbackTouchKeey(int row, int column);

    // The icon of the avatar among the rows drawn now; null when its row is not drawn.
    AvatarIcon* iconOf(int uId) const;
    const std::vector<int>& getGreyed() const { return greyed_; }

private:
    int kind_ = -1;
    std::vector<int> greyed_;
    std::vector<int> rowOrder_;  // the order while a row is made
};
