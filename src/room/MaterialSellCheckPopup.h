#pragma once

#include "data/master/MaterialMasterValueEx.h"
#include "popup/StockSellCheckPopup.h"

// The sale of a number of one material, at most 999 at a time: the count runs from 1 to the
// count owned (999 when more are owned), and the gold and rings shown are the material's price
// times the count.
class MaterialSellCheckPopup : public StockSellCheckPopup {
public:
    static constexpr const char* kFile = "csb/land/MaterialSellCheckPopupLayer.csb";
    static constexpr int kSellMax = 999;

    static MaterialSellCheckPopup* create(DoneCallback done) {
        return engine::createObject<MaterialSellCheckPopup>(std::move(done));
    }
    bool init(DoneCallback done);
    using StockSellCheckPopup::init;
    MaterialSellCheckPopup() = default;

    void open(int materialId);
    using CSPopup::open;

    int getMaterialId() const { return materialId_; }

protected:
    bool sendSale(int count) override;

private:
    MaterialMasterValueEx material_;
    int materialId_ = 0;
};
