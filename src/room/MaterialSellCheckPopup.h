#pragma once

#include <functional>

#include "data/master/MaterialMasterValueEx.h"
#include "ui/CSPopup.h"

// The sale of a number of one material, at most 999 at a time: the count runs from 1 to the
// count owned (999 when more are owned), set with plus and minus (a hold jumps to the end), and
// the gold and rings shown are the material's price times the count. The server decides the
// payout.
class MaterialSellCheckPopup : public CSPopup {
public:
    using DoneCallback = std::function<void()>;

    static constexpr const char* kFile = "csb/land/MaterialSellCheckPopupLayer.csb";
    static constexpr int kSellMax = 999;

    static MaterialSellCheckPopup* create(DoneCallback done) {
        return engine::createObject<MaterialSellCheckPopup>(std::move(done));
    }
    bool init(DoneCallback done);
    using CSPopup::init;
    MaterialSellCheckPopup() = default;

    void open(int materialId);
    using CSPopup::open;

    void callbackButtonSell();
    void callbackButtonClose();
    void callbackButtonPlus();
    void callbackButtonMinus();
    void callbackButtonPlusLong();
    void callbackButtonMinusLong();
    void callbackWait();

    // state
    int getMaterialId() const { return materialId_; }
    int getCount() const { return count_; }
    int getMaximum() const { return maximum_; }

private:
    void showCount();

    MaterialMasterValueEx material_;
    int materialId_ = 0;
    int count_ = 1;
    int maximum_ = 0;
    DoneCallback done_;
};
