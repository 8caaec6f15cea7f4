#pragma once

#include "engine/Node.h"

class LimitTimeNumber;
class LimitTurnNumber;

// The quest limit over the own commander: the turns left, or the time left as a clock.
class LimitNumber : public engine::Node {
public:
    static LimitNumber* create();
    bool init() override;
    using engine::Node::init;
    LimitNumber() = default;
    ~LimitNumber() override;

    void viewTurnNum(int turns);
    void viewTimeNum(int seconds);

    LimitTurnNumber* getTurnNumber() const { return turn_; }
    LimitTimeNumber* getTimeNumber() const { return time_; }

private:
    LimitTurnNumber* turn_ = nullptr;  // a child
    LimitTimeNumber* time_ = nullptr;  // a child
};
