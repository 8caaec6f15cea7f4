#pragma once

#include "engine/Value.h"

// One of the player's buildings on the land.
class UserBuildValue {
public:
    UserBuildValue() = default;
    explicit UserBuildValue(const engine::ValueMap& row);
    virtual ~UserBuildValue() = default;
    UserBuildValue(const UserBuildValue&) = default;
    UserBuildValue& operator=(const UserBuildValue&) = default;

    int own_id() const { return own_id_; }
    // The building number; the building experience tables answer by its kind.
    int build_id() const { return build_id_; }
    int lv() const { return lv_; }
    int exp() const { return exp_; }
    long release_date() const { return release_date_; }

private:
    int own_id_ = 0;
    int build_id_ = 0;
    int lv_ = 0;
    int exp_ = 0;
    long release_date_ = 0;
};
