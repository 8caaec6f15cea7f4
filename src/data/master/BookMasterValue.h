/*
 * Holds one row of the book table, filled by a constructor and afterwards changed only by
 * assigning a whole row.
 */
#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// One collectible book.
class BookMasterValue {
public:
    // The table's default row is built this way, so a book it lacks reads as 0 and empty strings.
    BookMasterValue() = default;
    explicit BookMasterValue(const engine::ValueMap& row);
    // Having this constructor lets storeRow fill the row straight from a document, without a value
    // map between.
    explicit BookMasterValue(const RowReader& read);
    virtual ~BookMasterValue() = default;
    BookMasterValue(const BookMasterValue&) = default;
    BookMasterValue& operator=(const BookMasterValue&) = default;

    int book_id() const { return book_id_; }
    const std::string& name() const { return name_; }
    const std::string& img_path() const { return img_path_; }
    const std::string& comment() const { return comment_; }
    int animation_flg() const { return animation_flg_; }

private:
    int book_id_ = 0;
    std::string name_;
    std::string img_path_;
    std::string comment_;
    int animation_flg_ = 0;
};
