/*
 * Adds to the quest row the test whether the quest is cleared.
 */
#pragma once

#include "core/PHPDefine.h"
#include "data/user/UserQuestValue.h"

class UserQuestValueEx : public UserQuestValue {
public:
    using UserQuestValue::UserQuestValue;

    bool isClear() const { return state() == PHPDefine::kUserQuestStateClear; }
};
