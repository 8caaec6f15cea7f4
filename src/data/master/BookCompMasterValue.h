#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// A set of books whose completion gives a reward; both lists are kept as the server sent them.
class BookCompMasterValue {
public:
    BookCompMasterValue() = default;
    explicit BookCompMasterValue(const engine::ValueMap& row);
    explicit BookCompMasterValue(const RowReader& read);
    virtual ~BookCompMasterValue() = default;
    BookCompMasterValue(const BookCompMasterValue&) = default;
    BookCompMasterValue& operator=(const BookCompMasterValue&) = default;

    int book_comp_id() const { return book_comp_id_; }
    const std::string& name() const { return name_; }
    // A list string of book ids.
    const std::string& book_ids() const { return book_ids_; }
    // An item string.
    const std::string& comp_item_format() const { return comp_item_format_; }

private:
    int book_comp_id_ = 0;
    std::string name_;
    std::string book_ids_;
    std::string comp_item_format_;
};
