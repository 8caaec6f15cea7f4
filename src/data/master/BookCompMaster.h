#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/BookCompMasterValue.h"
#include "lib/BaseSingle.h"

// The master table "book_comp_master", rows by "book_comp_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class BookCompMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "book_comp_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "book_comp_id"); }
    std::string getTableName() override { return "book_comp_master"; }
};

class BookCompMaster : public BookCompMasterBase<BookCompMasterValue>, public BaseSingle<BookCompMaster> {};
