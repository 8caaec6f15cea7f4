/*
 * Keeps the parsed ring offers and hands their count and contents to the table code of the base
 * class.
 */
#pragma once

#include <string>
#include <vector>

#include "shop/RingExchangeSceneBaseRingDataSrc.h"

// The ring list: rewards of any kind, each given as a reward string.
class RingExchangeSceneRingDataSrc : public RingExchangeSceneBaseRingDataSrc {
public:
    // One offer, read once from its map and unchanged afterwards, as it has getters but no
    // setters.
    class ConfigData {
    public:
        explicit ConfigData(const engine::ValueMap& offer);
        int order_id() const { return order_id_; }
        const std::string& product() const { return product_; }
        const std::string& name() const { return name_; }
        int num() const { return num_; }
        int price() const { return price_; }
        const std::string& info() const { return info_; }

    private:
        int order_id_ = 0;
        // Must stay declared ahead of name_ and num_: members are initialised in declaration
        // order, and both are computed from this string.
        std::string product_;
        std::string name_;
        int num_ = 0;
        int price_ = 0;
        std::string info_;
    };

    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return offers_.size(); }
    const std::vector<ConfigData>& offers() const { return offers_; }

protected:
    void setupData(const engine::ValueVector& offers) override;
    void setupCellLayer(CSLoaderEx* cell, size_t offer) override;

private:
    // Cell buttons point into this vector, so it may change only in setupData, never while filled
    // cells are in use.
    std::vector<ConfigData> offers_;
};
