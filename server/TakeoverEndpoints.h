#pragma once

#include <string>

#include "Answer.h"

class AccountStore;
class ApiRequest;
class RouteTable;

// Moving an account to another device:
// - "/take_over/conf.php" {"id", "pass"}: the account whose takeover id and password these are
//   ({"state": "success", "uuid", "own_id"}), else {"state": "failure"}.
// - "/take_over/create_pass.php" {"mail"}: a new password for the account's takeover id (a new
//   id when it has none), sent to the address. This server sends no mail: the letter is added to
//   the mail folder of its state (`mailFile`), where a person playing locally reads it. Answers {}.
class TakeoverEndpoints {
public:
    static constexpr const char* kConfPath = "/take_over/conf.php";
    static constexpr const char* kCreatePassPath = "/take_over/create_pass.php";
    static constexpr size_t kPasswordLength = 10;

    // `mailFile` is the file the letters are added to; "" sends none (the password still changes).
    TakeoverEndpoints(AccountStore& accounts, std::string mailFile) : accounts_(accounts), mailFile_(std::move(mailFile)) {}

    void addRoutes(RouteTable& routes);

private:
    Answer createPass(const ApiRequest& request);

    AccountStore& accounts_;
    std::string mailFile_;
};
