#pragma once

#include "Answer.h"

class AccountStore;
class ApiRequest;
class RouteTable;

// The player's settings, kept in the account's "user_setting" record:
// - "/user/set_setting.php" {"bgm", "se", "voice" (0 to 10), "auto_keep_flg", "auto_skill_flg",
//   "notification", "skip", "auto_flg" (0 or 1)}: stores the eight and answers the record as it now
//   stands (the game rebuilds its record from the whole reply). A value out of its range, or one
//   missing, changes nothing and is refused.
// - "/user/update_push_id.php" {"push_id"}: stores the device's push token as "push_reg_id" and
//   answers {"updated": true}.
class SettingEndpoints {
public:
    static constexpr const char* kSetSettingPath = "/user/set_setting.php";
    static constexpr const char* kPushIdPath = "/user/update_push_id.php";
    static constexpr const char* kTable = "user_setting";
    static constexpr long long kVolumeMax = 10;
    // The notifications are a bit set: information 1, action points 2, the blacksmith 4, the evil
    // spirit 8.
    static constexpr long long kNotificationBits = 15;

    explicit SettingEndpoints(AccountStore& accounts) : accounts_(accounts) {}

    void addRoutes(RouteTable& routes);

private:
    Answer setSetting(const ApiRequest& request);
    Answer setPushId(const ApiRequest& request);

    AccountStore& accounts_;
};
