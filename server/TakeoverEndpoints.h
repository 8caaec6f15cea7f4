#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

#include "Answer.h"

class AccountStore;
class ApiRequest;
class RouteTable;

// Moving an account to another device:
// - "/take_over/conf.php" {"id", "pass"}: the account whose takeover id and password these are
//   ({"state": "success", "uuid", "own_id"}), else {"state": "failure"}. After kAttemptsAllowed
//   wrong passwords for one id, that id is answered "failure" whatever the password until
//   kAttemptWindow has passed since the first of them, so that a password cannot be guessed by
//   trying them all.
// - "/take_over/create_pass.php" {"mail"}: a new password for the account's takeover id (a new
//   id when it has none), sent to the address. This server sends no mail: the letter is added to
//   the mail folder of its state (`mailFile`), where a person playing locally reads it. Answers {}.
class TakeoverEndpoints {
public:
    static constexpr const char* kConfPath = "/take_over/conf.php";
    static constexpr const char* kCreatePassPath = "/take_over/create_pass.php";
    static constexpr size_t kPasswordLength = 10;
    static constexpr int kAttemptsAllowed = 5;
    static constexpr std::chrono::minutes kAttemptWindow{10};
    static constexpr size_t kAttemptsKept = 4096;

    // `mailFile` is the file the letters are added to; "" sends none (the password still changes).
    TakeoverEndpoints(AccountStore& accounts, std::string mailFile) : accounts_(accounts), mailFile_(std::move(mailFile)) {}

    void addRoutes(RouteTable& routes);
    // The wrong attempts forgotten, as with the accounts put back for a test.
    void forgetAttempts();

private:
    Answer createPass(const ApiRequest& request);
    Answer confirm(const ApiRequest& request);

    // The wrong passwords of one takeover id in its current window.
    struct Attempts {
        std::chrono::steady_clock::time_point first;
        int wrong = 0;
    };

    AccountStore& accounts_;
    std::string mailFile_;
    std::mutex attemptsMutex_;
    std::map<std::string, Attempts> attempts_;
};
