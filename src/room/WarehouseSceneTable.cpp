/*
 * Fills the menu's cells: init fixes the row order, and csbDataConvert turns a row index into its
 * kind and writes that kind's labels.
 */
#include "room/WarehouseSceneTable.h"

#include "data/user/UserAvatar.h"
#include "data/user/UserEquipment.h"
#include "ui/CSLoaderEx.h"

bool WarehouseSceneTable::init() {
    // Set before the base init, so the data-source overrides already have answers if the base asks
    // for them there.
    rows_ = {kButtonEquipment, kButtonAvatar, kButtonMaterial, kButtonUseItem, kButtonCard};
    cellSize_ = kCellSize;
    return CSTableView::init(kCellFile, kViewSize, true);
}

void WarehouseSceneTable::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout || index >= rows_.size()) return;
    const ButtonKind kind = rows_[index];
    // Indexed by the kind's enum value, not by the row: the order here must follow ButtonKind,
    // whatever the order of rows_.
    static const char* const kNames[] = {"装備", "アバター", "素材", "重要アイテム", "カード"};
    // The two boxes with a size show their name on the left and the count; the rest centred.
    const bool counted = kind == kButtonEquipment || kind == kButtonAvatar;
    layout->setLabelString("background.name1", counted ? kNames[kind] : "");
    layout->setLabelString("background.name2", counted ? "" : kNames[kind]);
    if (!counted) {
        // Blanked, since a layout that had served a counted row would still show its numbers.
        for (const char* label : {"background.now", "background.line", "background.max"}) layout->setLabelString(label, "");
        return;
    }
    const int rows = kind == kButtonEquipment ? UserEquipment::getOrCreate()->getValueMax()
                                              : UserAvatar::getOrCreate()->getValueMax();
    layout->setLabelStringFromInt("background.now", rows);
    layout->setLabelString("background.line", "/");
    layout->setLabelStringFromInt("background.max", kBoxMax);
}
