#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ServerCrypto;

// The batched table endpoints: each names its tables in "list" (joined by ":") and gets back,
// per table, the signed payload {"r": Base64 of the table JSON, "h": signature}. Master and rule
// tables come from tables/<kind>/<name>.json under the data folder (a rule table's request name
// "/lock/setting.ini" reads tables/ini/lock/setting.json); user tables are the requesting
// account's, from the account store. The signature covers the table's request name, a line feed
// and the table JSON, so a payload cannot pass for another table's.
class TableFixtures {
public:
    TableFixtures(std::string dataDir, const ServerCrypto& crypto);

    // The table JSON of a table name, nothing when there is no such table.
    using Lookup = std::function<std::optional<std::string>(const std::string& name)>;

    // "master", "user" or "ini" for the batch endpoints; "" for any other path.
    static std::string batchKind(const std::string& path);
    static bool isSingleUserTable(const std::string& path) { return path == "/user/get_user_data.php"; }
    // Letters, digits, "_" and "/" between non-empty parts: a name that cannot leave its folder.
    static bool safeTableName(const std::string& name);

    // The result JSON of a batch request (tables the lookup does not find are left out). The
    // broken tables travel as the first half of their text, signed as it stands.
    std::string batch(const std::string& paramsJson, const Lookup& lookup, const std::vector<std::string>& badTables,
                      const std::vector<std::string>& omitTables,
                      const std::vector<std::string>& brokenTables = {}) const;

    // The table JSON of a master or rule table fixture, compacted; nothing for names that leave
    // the folder.
    std::optional<std::string> tableJson(const std::string& kind, const std::string& name) const;
    std::string signedPayload(const std::string& name, const std::string& tableJson, bool badSignature) const;
    // The update check's result: every master table's and rule table's update time, by the name
    // the game asks for it ("quest_master", "/user/exp_table.ini").
    std::string updateTimes() const;

private:
    std::string dataDir_;
    const ServerCrypto& crypto_;
};
