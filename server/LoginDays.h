#pragma once

class AccountStore;

// The player's login days, kept in the player record ("user_data": the last login "login_date",
// the days logged in "login_cnt", the days in a row "con_login_cnt") and echoed in the lifetime
// record ("user_document", under the records screen's names: "login_cnt" the days in a row,
// "total_login_cnt" the days in all) when the account keeps one.
// Every start of the game (its registration) stamps the login with the server clock's time. The
// first start of a game day (the clock's, from 05:00: the day the login bonus turns on, which that
// bonus's own request pays) counts it: one day more in all, and one more in a row when the last
// login was on the game day before, else a row of one. A later start that day, or one on a day the
// clock was set back to, counts nothing.
class LoginDays {
public:
    explicit LoginDays(AccountStore& accounts);

    // A known account starts. False when the store kept nothing of it.
    bool start(int ownId);
    // A new account's first start: its record's first login day is today.
    bool open(int ownId);

private:
    bool stamp(int ownId, bool isNew);

    AccountStore& accounts_;
};
