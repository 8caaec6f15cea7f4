#pragma once

#include <string>

#include "data/master/BaseMasterData1.h"
#include "data/master/CardMasterValueEx.h"
#include "lib/BaseSingle.h"

// The master table "card_master", rows by "card_id". Loaded in master batch 1 and reloaded by the update check.
template <class V>
class CardMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "card_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "card_id"); }
    std::string getTableName() override { return "card_master"; }
};

class CardMaster : public CardMasterBase<CardMasterValueEx>, public BaseSingle<CardMaster> {
public:
    enum ImageType : int {
        kImageTypePicture = 0,
        kImageTypeIcon = 1,
    };

    // The frame icon of the card's rarity for the icon type, else the card's own picture; a card
    // the table lacks fills in 0.
    std::string getImagePath(int cardId, ImageType type) const;
};
