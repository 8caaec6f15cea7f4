#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "ui/CSPopup.h"

// The question before an equipment sale: the chosen pieces, the gold and rings they bring, and
// a warning when one of them brings a ring (a rare piece). The sale goes out from here; the popup
// closes when the server has answered.
class EquipSellCheckPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/equip/EquipSellCheckPopupLayer.csb";
    static constexpr int kIconMax = 10;

    static EquipSellCheckPopup* create() { return engine::createObject<EquipSellCheckPopup>(); }
    // The gold and rings of the chosen pieces, which the list shows as they are chosen.
    static std::pair<int, int> totalsOf(const std::vector<int>& uIds);
    bool init() override;
    using CSPopup::init;

    void open(const std::vector<int>& uIds, std::function<void()> soldCallback);
    using CSPopup::open;
    void callbackButtonSell();
    void callbackButtonClose();
    // After the cover: the sold callback, then closing, on success; a sale given up only closes
    // the popup (its rows are back in the table by then) and runs the given-up callback.
    void callbackWait(bool sold);
    // Run when a sale is given up, after the popup has closed.
    std::function<void()> _givenUpCallback;

    const std::vector<int>& getUIds() const { return uIds_; }

private:
    std::vector<int> uIds_;
    std::function<void()> soldCallback_;
};
