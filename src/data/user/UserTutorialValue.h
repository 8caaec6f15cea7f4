#pragma once

#include "engine/Value.h"

// The player's tutorial progress, the one row of "user_tutorial"; a missing column reads 0. The
// device never works these out: it stores what the tutorial replies carry.
class UserTutorialValue {
public:
    UserTutorialValue() = default;
    explicit UserTutorialValue(const engine::ValueMap& row);
    virtual ~UserTutorialValue() = default;
    UserTutorialValue(const UserTutorialValue&) = default;
    UserTutorialValue& operator=(const UserTutorialValue&) = default;

    int own_id() const { return own_id_; }
    // The main tutorial's step; 7 and more once it is over.
    int main_step() const { return main_step_; }
    // The cleared screen tutorials, one bit each (PHPDefine::Sub1Tutorial, Sub2Tutorial).
    int sub1_flags() const { return sub1_flags_; }
    int sub2_flags() const { return sub2_flags_; }

    void setMainStep(int value) { main_step_ = value; }
    void setSub1Flags(int value) { sub1_flags_ = value; }
    void setSub2Flags(int value) { sub2_flags_ = value; }

private:
    int own_id_ = 0;
    int main_step_ = 0;
    int sub1_flags_ = 0;
    int sub2_flags_ = 0;
};
