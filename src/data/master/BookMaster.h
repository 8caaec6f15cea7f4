#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/BookMasterValue.h"
#include "lib/BaseSingle.h"

// The master table "book_master", rows by "book_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class BookMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "book_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "book_id"); }
    std::string getTableName() override { return "book_master"; }
};

class BookMaster : public BookMasterBase<BookMasterValue>, public BaseSingle<BookMaster> {};
