#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

// The action-point recovery of "/shop/act_recover.php" as the local server keeps it between
// requests. Without "type" it spends a full-recovery ticket when the account holds one, else one
// premium stone, and adds the maximum to the points; with {"type": 1} it spends a half-recovery
// ticket and adds half the maximum. It answers the changed "user_status", "user_item" and
// "user_data". An account starts from its stored tables; the state is kept in memory per uuid
// and a control reset puts every account back to its fixture.
class ActRecover {
public:
    static constexpr const char* kPath = "/shop/act_recover.php";
    static constexpr int kTypeHalf = 1;
    static constexpr int kStoneCost = 1;

    // A user table of the account a uuid names, as the account store answers it.
    using UserTable = std::function<std::optional<std::string>(const std::string& uuid, const std::string& table)>;

    // `ticketFile` is the rule table naming the two tickets' item ids.
    ActRecover(UserTable userTable, const std::string& ticketFile);

    // The result JSON, or nothing when the account has nothing to pay with (it is unchanged).
    std::optional<std::string> recover(const std::string& paramsJson);
    void reset();

private:
    struct Account {
        int actpt = 0;
        int actptMax = 0;
        std::string statusRow;    // the stored record, as JSON
        std::string userDataRow;  // the stored record, as JSON
        int stones = 0;
        std::map<int, std::string> itemRows;  // item id -> the stored row, as JSON
        std::map<int, int> items;             // item id -> count
    };
    Account load(const std::string& uuid) const;
    std::string reply(const Account& account) const;

    UserTable userTable_;
    int fullTicket_ = 0;
    int halfTicket_ = 0;
    std::mutex mutex_;  // the server answers on several threads
    std::map<std::string, Account> accounts_;
};
