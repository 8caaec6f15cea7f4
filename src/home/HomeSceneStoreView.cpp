/*
 * Builds the store view, whose whole setup is binding five purchase buttons to one callback;
 * create returns null if the layout fails.
 */
#include "home/HomeSceneStoreView.h"

HomeSceneStoreView* HomeSceneStoreView::create(ButtonCallback callback) {
    return createView<HomeSceneStoreView>(std::move(callback));
}

bool HomeSceneStoreView::initialize(ButtonCallback callback) {
    if (!initLayout(kLayoutFile, {"purchase_stone_btn", "purchase_item_btn", "recover_atcpt_btn", "extension_btn", "exchange_ring_btn"}, std::move(callback))) return false;
    return true;
}
