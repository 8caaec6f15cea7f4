#pragma once

#include "data/master/BaseMasterData1.h"
#include "data/master/BookWitchMasterValue.h"
#include "lib/BaseSingle.h"

// The master table "book_witch_master", rows by "book_witch_id". Loaded in master batch 3 and reloaded by the update check.
template <class V>
class BookWitchMasterBase : public BaseMasterData1<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->storeRow(row, "book_witch_id"); }
    void setValueData(const RowReader& row) override { this->storeRow(row, "book_witch_id"); }
    std::string getTableName() override { return "book_witch_master"; }
};

class BookWitchMaster : public BookWitchMasterBase<BookWitchMasterValue>, public BaseSingle<BookWitchMaster> {};
