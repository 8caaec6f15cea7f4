/*
 * Shows a chest whose kind is fixed at init as a label prefix; play then joins that prefix to the
 * state, so a super rare chest opens on "sr_open".
 */
#include "quest/FlashRewardBox.h"

#include "data/ini/ItemUtils.h"

FlashRewardBox* FlashRewardBox::create(State state, const std::string& itemFormat, ChestKind kind) {
    return engine::createObject<FlashRewardBox>(state, itemFormat, kind);
}

std::string FlashRewardBox::prefixOf(int kind) {
    switch (kind) {
        case kChestNormal: return "n_";
        case kChestRare: return "r_";
        case kChestSuperRare: return "sr_";
        default: return "";
    }
}

bool FlashRewardBox::init(State state, const std::string& itemFormat, ChestKind kind) {
    if (!LWFNodeEx::init(kFile)) return false;
    setLwfScale(0.5f, 0.5f);
    setLwfAnchorPoint({0.5f, 0.5f});
    // Has to be set before play, which builds its label from it.
    labelPrefix_ = prefixOf(kind);
    replaceImage(kIconImage, ItemUtils::createIconPath(itemFormat));
    itemFormat_ = itemFormat;
    // Read once here; getNewFlg keeps returning this answer even if the item's state changes
    // later.
    newFlg_ = ItemUtils::isNew(itemFormat);
    play(state);
    return true;
}

void FlashRewardBox::play(State state) {
    gotoAndPlayWhenShown(kTreasureClip, labelPrefix_ + (state == kStateOpen ? "open" : "wait"));
}
