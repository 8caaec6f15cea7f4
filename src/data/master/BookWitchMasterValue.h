/*
 * Carries one row of the book_witch_master table, with its own id as key and the id of the book it
 * belongs to.
 */
#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// An exchange entry tied to a book.
class BookWitchMasterValue {
public:
    BookWitchMasterValue() = default;
    explicit BookWitchMasterValue(const engine::ValueMap& row);
    explicit BookWitchMasterValue(const RowReader& read);
    virtual ~BookWitchMasterValue() = default;
    BookWitchMasterValue(const BookWitchMasterValue&) = default;
    BookWitchMasterValue& operator=(const BookWitchMasterValue&) = default;

    int book_witch_id() const { return book_witch_id_; }
    // A plain number, not checked against the book table when the row is read.
    int book_id() const { return book_id_; }
    // An item string.
    const std::string& item_format() const { return item_format_; }

private:
    int book_witch_id_ = 0;
    int book_id_ = 0;
    std::string item_format_;
};
