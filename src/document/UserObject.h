#pragma once

#include "engine/RefCounted.h"

// One integer carried as a node's user object, so that a touch handler shared by many nodes can
// tell which entry it was given (the degree of a list half).
class UserObject : public engine::RefCounted {
public:
    // An object in the release pool; the node it is given to keeps it.
    static UserObject* create(int value) { return engine::createObject<UserObject>(value); }
    bool init(int value) {
        value_ = value;
        return true;
    }
    UserObject() = default;

    int getValue() const { return value_; }

private:
    int value_ = 0;
};
