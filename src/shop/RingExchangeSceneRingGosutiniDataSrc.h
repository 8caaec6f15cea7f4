/*
 * Stores the book offers and supplies the table with their number, while the base class drives the
 * cells.
 */
#pragma once

#include <deque>
#include <string>

#include "shop/RingExchangeSceneBaseRingDataSrc.h"

// The book list: books of the collection for rings, one volume each.
class RingExchangeSceneRingGosutiniDataSrc : public RingExchangeSceneBaseRingDataSrc {
public:
    static constexpr const char* kBookIcon = "image/item/book/icon.png";
    static constexpr const char* kOneVolume = "1冊";

    // A book offer as plain values; the title is not kept here, only the id that leads to it.
    class ReleaseData {
    public:
        explicit ReleaseData(const engine::ValueMap& offer);
        int book_id() const { return book_id_; }
        int price() const { return price_; }
        const std::string& info() const { return info_; }

    private:
        int book_id_ = 0;
        int price_ = 0;
        std::string info_;
    };

    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return offers_.size(); }
    const std::deque<ReleaseData>& offers() const { return offers_; }

protected:
    void setupData(const engine::ValueVector& offers) override;
    void setupCellLayer(CSLoaderEx* cell, size_t offer) override;

private:
    // Buttons hold addresses of these elements. Appending to the end of a deque leaves its
    // elements where they are, but the clear in setupData ends them all.
    std::deque<ReleaseData> offers_;
};
