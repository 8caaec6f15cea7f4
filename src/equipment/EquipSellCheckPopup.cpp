/*
 * Fills a confirmation popup with the chosen equipment and its totals, sends the sale and reports
 * how it ended. open() keeps its own list of u_ids, so the request sends the choice as it stood
 * then. Confirming goes through the request cover to callbackWait(), which has two ends: sold or
 * given up. totalsOf() needs no popup and also feeds the running totals of the sale screen.
 */
#include "equipment/EquipSellCheckPopup.h"

#include <cstdio>

#include "core/HttpRequestCover.h"
#include "data/user/UserEquipment.h"
#include "ui/EquipIcon.h"

// An empty list gives {0, 0}; a piece worth 100 gold and no ring plus one worth 250 gold and 1
// ring give {350, 1}.
std::pair<int, int> EquipSellCheckPopup::totalsOf(const std::vector<int>& uIds) {
    int gold = 0;
    int rings = 0;
    UserEquipment* pieces = UserEquipment::getOrCreate();
    for (int uId : uIds) {
        const UserEquipmentValueEx* row = pieces->getValueFromPrimaryKey(uId);
        gold += row->getSellMoney();
        rings += row->getRing();
    }
    return {gold, rings};
}

namespace {

// Turns a zero-based index into a one-based, two-digit node path: 0 gives PopupFrame.icon01 and 9
// gives PopupFrame.icon10.
std::string iconPath(size_t i) {
    char path[32];
    std::snprintf(path, sizeof path, "PopupFrame.icon%02zu", i + 1);
    return path;
}

}  // namespace

bool EquipSellCheckPopup::init() {
    if (!CSPopup::init(kFile, "PopupFrame", {"SellButton", "CloseButton"})) return false;
    setCommonButtonCallbackShort("SellButton", [this](engine::Node*) { callbackButtonSell(); });
    setCommonButtonCallbackShort("CloseButton", [this](engine::Node*) { callbackButtonClose(); });
    _escapeKeyCallback = [this] { callbackButtonClose(); };
    return true;
}

void EquipSellCheckPopup::open(const std::vector<int>& uIds, std::function<void()> soldCallback) {
    uIds_ = uIds;
    soldCallback_ = std::move(soldCallback);
    UserEquipment* pieces = UserEquipment::getOrCreate();
    for (size_t i = 0; i < static_cast<size_t>(kIconMax); ++i) {
        const std::string path = iconPath(i);
        // Hidden first, so that icons from an earlier, longer selection don't show: with three
        // pieces now, places 4 to 10 stay hidden.
        setVisibleFromNameList({path}, false, false);
        engine::Node* place = searchChild(path);
        if (!place || i >= uIds_.size()) continue;
        place->removeAllChildren();
        if (EquipIcon* icon = EquipIcon::create(pieces->getValueFromPrimaryKey(uIds_[i])->equipment_id(), false, 0)) {
            addChildCenter(path, icon);
        }
        place->setVisible(true);
    }
    const auto [gold, rings] = totalsOf(uIds_);
    setLabelStringFromInt("PopupFrame.CoinFrame.NumText", gold);
    setLabelStringFromInt("PopupFrame.RingFrame.NumText", rings);
    setVisibleFromNameList({"PopupFrame.RarityText"}, rings != 0, false);
    CSPopup::open();
}

void EquipSellCheckPopup::callbackButtonSell() {
    // Nothing goes out when a piece is gone already: nothing was taken either.
    HttpRequestCover::run(
        this, [this] { return UserEquipment::getOrCreate()->sellConfRequest(uIds_); },
        [this](HttpRequestCover::Outcome outcome) { callbackWait(outcome == HttpRequestCover::Outcome::Success); });
}


void EquipSellCheckPopup::callbackWait(bool sold) {
    if (sold) {
        // A copy: the screen may reopen the popup from inside it.
        std::function<void()> done = soldCallback_;
        if (done) done();
        close();
        return;
    }
    // Copied into the closing callback, which runs after the popup has closed and so doesn't reach
    // into its members.
    std::function<void()> givenUp = _givenUpCallback;
    close([givenUp] {
        if (givenUp) givenUp();
    });
}

void EquipSellCheckPopup::callbackButtonClose() { close(); }
