/*
 * Fills the row from its two columns; the value map constructor delegates to the reader one, so
 * both decode alike.
 */
#include "data/master/RarabuMasterValue.h"

#include "data/master/RowReader.h"

RarabuMasterValue::RarabuMasterValue(const engine::ValueMap& row) : RarabuMasterValue(RowReader(row)) {}

RarabuMasterValue::RarabuMasterValue(const RowReader& read) {
    rarabu_id_ = read.getInt("rarabu_id");
    book_id_ = read.getInt("book_id");
}
