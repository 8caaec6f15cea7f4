/*
 * Drives one movie from three labels: "start1" shows a chest, "end1" collects it and "start2"
 * drops gold. End events are registered for the last two only, which is why a shown chest does not
 * finish by itself.
 */
#include "battle/view/ItemDropLWF.h"

ItemDropLWF* ItemDropLWF::create() { return engine::createObject<ItemDropLWF>(); }

ItemDropLWF::~ItemDropLWF() = default;

bool ItemDropLWF::init() {
    if (!BattleLWFBase::init(kPath, 0)) return false;
    addEndEvent("end1_end");
    addEndEvent("start2_end");
    return true;
}

void ItemDropLWF::startChest(int chestType) {
    if (chestType == 0) return;
    // The grade belongs to this start: the chest shows the latest one when its picture comes.
    chestType_ = chestType;
    addEventHandler("box_rare", [this](lwf::Movie*, lwf::Button*) {
        // A grade above 3 still plays "start1" but selects no chest frame.
        if (chestType_ >= 1 && chestType_ <= 3) stopMovieAt(kChestMovie, chestType_);
    });
    BattleLWFBase::start("start1", {});
}

void ItemDropLWF::startCollect(Callback callback) {
    if (!isVisible()) return;
    BattleLWFBase::start("end1", std::move(callback));
}

void ItemDropLWF::startGoldDrop(Callback callback) { BattleLWFBase::start("start2", std::move(callback)); }
