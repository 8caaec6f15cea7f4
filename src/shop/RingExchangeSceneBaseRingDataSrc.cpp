#include "shop/RingExchangeSceneBaseRingDataSrc.h"

#include "data/user/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "lib/LocalizedStrings.h"
#include "shop/LayoutTableCell.h"
#include "shop/ShopJson.h"
#include "ui/CSLoaderEx.h"
#include "ui/EngineUtils.h"

void RingExchangeSceneBaseRingDataSrc::initWithData(const std::string& text) {
    bool parsed = false;
    engine::ValueVector offers = ShopJson::arrayOrTell(text, parsed);
    if (!parsed) return;
    setupData(offers);
    if (CSLoaderEx* cell = CSLoaderEx::createNode(kCellFile)) {
        if (engine::Node* root = cell->root()) cellSize_ = root->contentSize();
    }
}

engine::ui::TableCell* RingExchangeSceneBaseRingDataSrc::tableCellAtIndex(engine::ui::TableView* table, size_t index) {
    CSLoaderEx* layer = nullptr;
    engine::ui::TableCell* cell = LayoutTableCell::dequeue(table, kCellFile, layer);
    const size_t count = numberOfCellsInTableView(table);
    // The table fills from the bottom: the first offer is the top row.
    if (layer && index < count) setupCellLayer(layer, count - 1 - index);
    return cell;
}

void RingExchangeSceneBaseRingDataSrc::setupExchangeButton(CSLoaderEx* cell, int price, void* offer) {
    auto* button = cell->searchChild<engine::ui::Button>("Frame.ExchangeBtn");
    if (!button) return;
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    const bool affordable = (record ? record->getRingNum() : 0) >= price;
    button->setEnabled(affordable);
    button->setColor(affordable ? engine::Color3(255, 255, 255) : EngineUtils::kGrayScale);
    cell->setLabelString("Frame.ExchangeBtn.Text",
                         affordable ? std::string(kExchangeText) : qfn::LocalizedStrings::getInstance()->get(kShortageId));
    button->setUserData(affordable ? offer : nullptr);
    ExchangeCallback exchange = exchange_;
    cell->setCommonButtonCallbackShort("Frame.ExchangeBtn", [exchange](engine::Node* pressed) {
        if (exchange && pressed && pressed->userData()) exchange(pressed);
    });
}
