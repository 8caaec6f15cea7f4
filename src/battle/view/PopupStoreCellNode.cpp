/*
 * Fills one store row from a pack and starts the purchase when its buy button is pressed. The
 * table calls setViewData again when it reuses a row, which replaces both the labels and the pack
 * to be bought.
 */
#include "battle/view/PopupStoreCellNode.h"

#include "core/HttpRequestCover.h"
#include "lib/StoreService.h"

PopupStoreCellNode* PopupStoreCellNode::create(const PopupStoreData::DataSet& pack, engine::Node* coverLayer) {
    return engine::createObject<PopupStoreCellNode>(pack, coverLayer);
}

PopupStoreCellNode::~PopupStoreCellNode() = default;

bool PopupStoreCellNode::init(const PopupStoreData::DataSet& pack, engine::Node* coverLayer) {
    if (!CSLoaderEx::init(kLayout, nullptr)) return false;
    setViewData(pack, coverLayer);
    return true;
}

// A price of 480 gives a backslash followed by 480, without digit grouping.
std::string PopupStoreCellNode::priceText(int price) { return "\\" + std::to_string(price); }

void PopupStoreCellNode::setViewData(const PopupStoreData::DataSet& pack, engine::Node* coverLayer) {
    setLabelStringFromInt(kStonesLabel, pack.stones);
    setLabelString(kMessageLabel, pack.message);
    setLabelString(kPriceLabel, priceText(pack.price));
    // The handler keeps its own copies, so it does not depend on the pack reference after this
    // call. The cover layer is captured as a bare pointer and must outlive the row.
    const int stones = pack.stones;
    const std::string productId = pack.productId;
    setCommonButtonCallbackShort(kBuyButton, [stones, productId, coverLayer](engine::Node* touched) {
        buyCallback(touched, stones, productId, coverLayer);
    });
}

// A layout without the frame gives a zero size.
engine::Size PopupStoreCellNode::getContentSize() const {
    const engine::Node* frame = searchChild(kFrame);
    return frame ? frame->contentSize() : engine::Size();
}

void PopupStoreCellNode::buyCallback(engine::Node*, int, const std::string& productId, engine::Node* coverLayer) {
    // The cover takes every touch until the purchase's end removes it, so no second buy starts.
    if (!coverLayer) return;
    if (HttpRequestCover* cover = HttpRequestCover::addTo(coverLayer)) cover->setName(kCoverName);

    qfn::StoreService::getInstance()->launchInAppPurchaseFlow(productId);
}
