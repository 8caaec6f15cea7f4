#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// A title (degree) a player can earn and wear.
class DegreeMasterValue {
public:
    DegreeMasterValue() = default;
    explicit DegreeMasterValue(const engine::ValueMap& row);
    explicit DegreeMasterValue(const RowReader& read);
    virtual ~DegreeMasterValue() = default;
    DegreeMasterValue(const DegreeMasterValue&) = default;
    DegreeMasterValue& operator=(const DegreeMasterValue&) = default;

    int degree_id() const { return degree_id_; }
    // The category the degree list shows at a time.
    int kind() const { return kind_; }
    int rarity() const { return rarity_; }
    const std::string& name() const { return name_; }
    // How the degree is earned.
    const std::string& comment() const { return comment_; }

private:
    int degree_id_ = 0;
    int kind_ = 0;
    int rarity_ = 0;
    std::string name_;
    std::string comment_;
};
