/*
 * Fills a row from its named columns; a value map is wrapped in a RowReader, so both sources share
 * one reading.
 */
#include "data/master/BookCompMasterValue.h"

#include "data/master/RowReader.h"

BookCompMasterValue::BookCompMasterValue(const engine::ValueMap& row) : BookCompMasterValue(RowReader(row)) {}

BookCompMasterValue::BookCompMasterValue(const RowReader& read) {
    book_comp_id_ = read.getInt("book_comp_id");
    name_ = read.getString("name");
    book_ids_ = read.getString("book_ids");
    comp_item_format_ = read.getString("comp_item_format");
}
