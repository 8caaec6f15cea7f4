#pragma once

// One drop of a battle as the result screens show it: the chest it comes in, the kind and id of
// the item inside, and how many.
class DropData {
public:
    DropData() = default;
    DropData(int chestType, int itemType, int itemId, int num)
        : chestType_(chestType), itemType_(itemType), itemId_(itemId), num_(num) {}
    virtual ~DropData() = default;

    int getChestType() const { return chestType_; }
    int getItemType() const { return itemType_; }
    int getItemId() const { return itemId_; }
    int getNum() const { return num_; }

private:
    int chestType_ = 0;
    int itemType_ = 0;
    int itemId_ = 0;
    int num_ = 0;
};
