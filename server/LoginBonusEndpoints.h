#pragma once

#include <optional>
#include <string>

#include <rapidjson/document.h>

class AccountStore;

// The login-bonus endpoints, answered from the account's "user_login_bonus" record (a table of
// the server's own; the game never loads it): the month's rewards and special reward, the days
// received ("day"), the missed days still payable ("not_day"), the paid-leave days, the prices of
// a make-up and whether today's bonus is still due ("due"), with the newbie and campaign sheets
// waiting to be shown.
// - "/login_bonus/perform.php": when due, receives today (day + 1) and answers the waiting
//   sheets and the month; afterwards, and for a month not "runnable", answers no month.
// - "/login_bonus/get_setting.php": the month as it stands.
// - "/login_bonus/salaried.php" {"is_single"}: fills one missed day, or every one the player can
//   pay, with the make-up item while the account holds a day's worth of it, else with stones;
//   lowers the account's "user_item" count or "user_data" "real_money_point" and appends the
//   filled days to the paid-leave days. Refused (code 91) when nothing can be filled or paid.
// An account without the record answers the fixtures (nothing to perform) and refuses make-ups.
class LoginBonusEndpoints {
public:
    static constexpr const char* kPerformPath = "/login_bonus/perform.php";
    static constexpr const char* kGetSettingPath = "/login_bonus/get_setting.php";
    static constexpr const char* kSalariedPath = "/login_bonus/salaried.php";
    static constexpr const char* kTable = "user_login_bonus";

    explicit LoginBonusEndpoints(AccountStore& accounts);

    // The result JSON for the account of the uuid; nothing for other paths, for an account
    // without the record (`code` stays 0: the fixture answers) or for a refusal (`code` set).
    std::optional<std::string> answer(const std::string& path, const rapidjson::Document& params,
                                      const std::string& uuid, int& code);

private:
    std::optional<std::string> perform(int ownId, rapidjson::Document& record);
    std::optional<std::string> salaried(int ownId, rapidjson::Document& record, bool single, int& code);

    AccountStore& accounts_;
};
