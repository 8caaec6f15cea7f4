#pragma once

#include "data/user/UserAvatarValue.h"

// An owned avatar with the question the sell screen asks of it.
class UserAvatarValueEx : public UserAvatarValue {
public:
    using UserAvatarValue::UserAvatarValue;

    // Worn in one of the four slots.
    bool isEquipment() const;
};
