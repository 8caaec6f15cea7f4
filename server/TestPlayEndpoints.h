#pragma once

#include <optional>
#include <string>
#include <vector>

class AccountStore;
class RouteTable;

// The developers' test play data, which the battle load scene's debug road asks for after it has
// registered a new device: "/vorenich/create_testplay_data.php" gives the requesting account the
// rows the fixture account `testplay` holds in the tables a battle is built from (its
// characters, their equipment, its parties, status, avatars and esoteric skills), each table's
// rows replaced and their "own_id" made the account's, and answers {"success": 1}. A uuid that
// names no account, and the test account itself, get {"success": 0} and keep what they have.
class TestPlayEndpoints {
public:
    static constexpr const char* kCreatePath = "/vorenich/create_testplay_data.php";
    static constexpr const char* kSourceUuid = "fixture-testplay";

    explicit TestPlayEndpoints(AccountStore& accounts);

    // The tables the test data replaces.
    static const std::vector<std::string>& tables();

    void addRoutes(RouteTable& routes);

private:
    bool copyTables(int fromOwnId, int toOwnId);

    AccountStore& accounts_;
};
