/*
 * Pairs a rarabu id with a book id, both 0 in a default-built row. There are no setters, so a row
 * changes only by being assigned as a whole.
 */
#pragma once

#include "engine/Value.h"

class RowReader;

// The book a rarabu id stands for in reward strings.
class RarabuMasterValue {
public:
    RarabuMasterValue() = default;
    explicit RarabuMasterValue(const engine::ValueMap& row);
    explicit RarabuMasterValue(const RowReader& read);
    virtual ~RarabuMasterValue() = default;
    RarabuMasterValue(const RarabuMasterValue&) = default;
    RarabuMasterValue& operator=(const RarabuMasterValue&) = default;

    int rarabu_id() const { return rarabu_id_; }
    int book_id() const { return book_id_; }

private:
    int rarabu_id_ = 0;
    int book_id_ = 0;
};
