#include "data/master/RarabuMasterValue.h"

#include "data/master/RowReader.h"

RarabuMasterValue::RarabuMasterValue(const engine::ValueMap& row) {
    const RowReader read(row);
    rarabu_id_ = read.getInt("rarabu_id");
    book_id_ = read.getInt("book_id");
}
