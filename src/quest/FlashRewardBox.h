#pragma once

#include <string>

#include "ui/LWFNodeEx.h"

// A reward chest on the result: it waits, then opens on the reward's icon.
class FlashRewardBox : public LWFNodeEx {
public:
    static constexpr const char* kFile = "flash/lwf/reward_box/reward_box.lwf";
    static constexpr const char* kIconImage = "graphic_icon.png";
    static constexpr const char* kTreasureClip = "_root.treasure_mc";
    enum ChestKind : int { kChestNormal = 1, kChestRare = 2, kChestSuperRare = 3 };
    enum State : int { kStateWait = 0, kStateOpen = 1 };

    static FlashRewardBox* create(State state, const std::string& itemFormat, ChestKind kind);
    bool init(State state, const std::string& itemFormat, ChestKind kind);
    using LWFNodeEx::init;

    void play(State state);
    virtual std::string getItemFormat() const { return itemFormat_; }
    virtual bool getNewFlg() const { return newFlg_; }
    // The label prefix of a chest kind; "" for a kind the movie does not name.
    static std::string prefixOf(int kind);

private:
    std::string labelPrefix_;
    std::string itemFormat_;
    bool newFlg_ = false;
};
