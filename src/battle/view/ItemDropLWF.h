#pragma once

#include "battle/view/BattleLWFBase.h"

// A treasure chest dropped by a defeated enemy, which stays on the field until it is collected,
// and the gold that falls without a chest.
class ItemDropLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/item_drop/item_drop.lwf";
    // The chest's picture, one frame a grade.
    static constexpr const char* kChestMovie = "treasure_mc";

    static ItemDropLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    ItemDropLWF() = default;
    ~ItemDropLWF() override;

    // `chestType` is the battle rules' chest grade (1 to 3; an int until the rules name it); 0,
    // no chest, does nothing. The chest stays shown; there is no end callback.
    void startChest(int chestType);
    // Only while the chest is shown; otherwise nothing happens and the callback is never called.
    void startCollect(Callback callback);
    void startGoldDrop(Callback callback);

private:
    int chestType_ = 0;
};
