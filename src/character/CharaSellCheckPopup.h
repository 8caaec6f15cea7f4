#pragma once

#include <functional>
#include <vector>

#include "ui/CSPopup.h"

// The question before a sale: the chosen characters, the gold and rings they bring, and a warning
// when one of them is rare. The sale goes out from here; the popup closes when the server has
// answered.
class CharaSellCheckPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/chara/CharaSellCheckPopupLayer.csb";
    static constexpr int kIconMax = 10;
    // A chosen character above this rarity shows the warning.
    static constexpr int kWarningRarity = 2;

    static CharaSellCheckPopup* create() { return engine::createObject<CharaSellCheckPopup>(); }
    bool init() override;
    using CSPopup::init;

    void open(int gold, int rings, const std::vector<int>& uIds, std::function<void()> closeCallback);
    using CSPopup::open;
    void callbackButtonSell();
    void callbackButtonClose();
    // After the cover: the close callback on success; a sale given up only closes the popup (its
    // rows are back in the table by then).
    void callbackWait(bool sold);
    // Run when a sale is given up, after the popup has closed.
    std::function<void()> _givenUpCallback;

    const std::vector<int>& getUIds() const { return uIds_; }

private:
    std::vector<int> uIds_;
    std::function<void()> closeCallback_;
};
