/*
 * Reads an exchange entry's columns through a RowReader, whichever of the two row forms the table
 * was loaded from.
 */
#include "data/master/BookWitchMasterValue.h"

#include "data/master/RowReader.h"

BookWitchMasterValue::BookWitchMasterValue(const engine::ValueMap& row) : BookWitchMasterValue(RowReader(row)) {}

BookWitchMasterValue::BookWitchMasterValue(const RowReader& read) {
    book_witch_id_ = read.getInt("book_witch_id");
    book_id_ = read.getInt("book_id");
    item_format_ = read.getString("item_format");
}
