#pragma once

#include "engine/Value.h"

// The book a rarabu id stands for in reward strings.
class RarabuMasterValue {
public:
    RarabuMasterValue() = default;
    explicit RarabuMasterValue(const engine::ValueMap& row);
    virtual ~RarabuMasterValue() = default;
    RarabuMasterValue(const RarabuMasterValue&) = default;
    RarabuMasterValue& operator=(const RarabuMasterValue&) = default;

    int rarabu_id() const { return rarabu_id_; }
    int book_id() const { return book_id_; }

private:
    int rarabu_id_ = 0;
    int book_id_ = 0;
};
