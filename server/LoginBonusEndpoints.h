#pragma once

#include <optional>
#include <string>

#include <rapidjson/document.h>

#include "Answer.h"

class AccountStore;
class RouteTable;

// The login-bonus endpoints, answered from the account's "user_login_bonus" record (a table of
// the server's own; the game never loads it): the month's rewards and special reward, the days
// received ("day"), the missed days still payable ("not_day"), the paid-leave days, the prices of
// a make-up and the game day of the last bonus ("last_date"), with the newbie and campaign sheets
// waiting to be shown. Days are the server clock's game days (they begin at 05:00).
// - "/login_bonus/perform.php": on a game day after the last, receives today (day + 1), puts its
//   reward in the present box and answers the waiting sheets and the month; the days missed in
//   between become payable ("not_day"), and a new month starts a new sheet. Later the same day,
//   and for a month not "runnable", it answers no month. A seeded record without a date is due
//   when its "due" says so.
// - "/login_bonus/get_setting.php": the month as it stands.
// - "/login_bonus/salaried.php" {"is_single"}: fills one missed day, or every one the player can
//   pay, with the make-up item while the account holds a day's worth of it, else with stones;
//   lowers the account's "user_item" count or "user_data" "real_money_point" and appends the
//   filled days to the paid-leave days. Refused (code 91) when nothing can be filled or paid.
// An account without the record has nothing to perform ({}) and no month to show or make up.
class LoginBonusEndpoints {
public:
    static constexpr const char* kPerformPath = "/login_bonus/perform.php";
    static constexpr const char* kGetSettingPath = "/login_bonus/get_setting.php";
    static constexpr const char* kSalariedPath = "/login_bonus/salaried.php";
    static constexpr const char* kTable = "user_login_bonus";
    static constexpr const char* kPresentComment = "ログインボーナス";

    explicit LoginBonusEndpoints(AccountStore& accounts);

    void addRoutes(RouteTable& routes);

private:
    // The account's record; nothing when it has none.
    std::optional<rapidjson::Document> record(int ownId);
    Answer perform(int ownId);
    Answer setting(int ownId);
    Answer salaried(int ownId, std::optional<bool> single);
    void store(int ownId, const rapidjson::Document& record);

    AccountStore& accounts_;
};
