#pragma once

#include <optional>
#include <string>

#include <rapidjson/document.h>

class AccountStore;
class ApiRequest;
class RouteTable;

// The title endpoint, answered from the requesting account's rows:
// - "/user/status_degree_conf.php" {"degree_id"}: a degree the account has earned (a
//   "user_degree" row of that id) becomes the "degree_id" of its "user_status" row, and the
//   answer is {"status": that row}. The degree already worn is set again the same way. A degree
//   it has not earned, or an id that is no whole number, changes nothing and is refused.
class DegreeEndpoints {
public:
    static constexpr const char* kStatusDegreeConfPath = "/user/status_degree_conf.php";

    explicit DegreeEndpoints(AccountStore& accounts);

    void addRoutes(RouteTable& routes);

private:
    std::optional<std::string> setDegree(int ownId, long long degreeId);

    AccountStore& accounts_;
};
