/*
 * Fills the arena log's cells with fixed sample content. The row vector only sets how many cells
 * there are; its values are not read when a cell is filled, so the cells differ just in their
 * number.
 */
#include "land/LandArenaLogTable.h"

#include <ctime>

#include "lib/DateTime.h"
#include "social/ClassIcon.h"
#include "ui/CSLoaderEx.h"
#include "ui/MainCharacterIcon.h"

bool LandArenaLogTable::init() {
    // Set before the base init, so a cell count asked for during it is already 3.
    rows_ = {1, 2, 3};
    return CSTableView::init(kCellFile, kViewSize);
}

void LandArenaLogTable::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout) return;
    layout->setLabelString("frame.date", qfn::DateTime::format(kDateFormat, std::time(nullptr)));
    // The index counts from zero, so the first cell shows "1".
    layout->setLabelString("frame.num", std::to_string(index + 1));
    const struct {
        const char* icon;
        int avatar;
        bool mirrored;
        const char* rank;
        int classId;
    } sides[] = {{"frame.icon01", 1, false, "frame.rank_node01", 1}, {"frame.icon02", 2, true, "frame.rank_node02", 2}};
    for (const auto& side : sides) {
        if (engine::Node* holder = layout->searchChild(side.icon)) {
            // A table view reuses its cells, so the same layout can be filled again; without
            // emptying the holder, icons would pile up.
            holder->removeAllChildren();
            if (MainCharacterIcon* face = MainCharacterIcon::create(side.avatar, side.avatar, side.avatar,
                                                                    MainCharacterIcon::kDefaultIconSize)) {
                // Negating the current scale flips the face and keeps its size, for example 0.5
                // becomes -0.5.
                if (side.mirrored) face->setScaleX(-face->scaleX());
                layout->addChildCenter(side.icon, face);
            }
        }
        if (engine::Node* holder = layout->searchChild(side.rank)) {
            holder->removeAllChildren();
            if (ClassIcon* emblem = ClassIcon::create(side.classId)) layout->addChildCenter(side.rank, emblem);
        }
    }
    layout->setLabelString("frame.ranking01.num", "1");
    layout->setLabelString("frame.ranking02.num", "2");
    layout->setLabelString("frame.name01.text", kSampleName1);
    layout->setLabelString("frame.name02.text", kSampleName2);
}
