/*
 * Reads a book's columns in one constructor, to which the value map constructor delegates, so a
 * new column is added in one place.
 */
#include "data/master/BookMasterValue.h"

#include "data/master/RowReader.h"

BookMasterValue::BookMasterValue(const engine::ValueMap& row) : BookMasterValue(RowReader(row)) {}

BookMasterValue::BookMasterValue(const RowReader& read) {
    book_id_ = read.getInt("book_id");
    name_ = read.getString("name");
    img_path_ = read.getString("img_path");
    comment_ = read.getString("comment");
    animation_flg_ = read.getInt("animation_flg");
}
