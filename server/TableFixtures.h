#pragma once

#include <optional>
#include <string>
#include <vector>

class ServerCrypto;

// The batched table endpoints: each names its tables in "list" (joined by ":") and gets back,
// per table, the signed payload {"r": Base64 of the table JSON, "h": signature}. The table JSON
// comes from tables/<kind>/<name>.json under the data folder (a rule table's request name
// "/lock/setting.ini" reads tables/ini/lock/setting.json). The signature covers the table's
// request name, a line feed and the table JSON, so a payload cannot pass for another table's.
class TableFixtures {
public:
    TableFixtures(std::string dataDir, const ServerCrypto& crypto);

    // "master", "user" or "ini" for the batch endpoints; "" for any other path.
    static std::string batchKind(const std::string& path);
    static bool isSingleUserTable(const std::string& path) { return path == "/user/get_user_data.php"; }

    // The result JSON of a batch request (tables without a fixture are left out). The broken
    // tables travel as the first half of their text, signed as it stands.
    std::string batch(const std::string& kind, const std::string& paramsJson, const std::vector<std::string>& badTables,
                      const std::vector<std::string>& omitTables,
                      const std::vector<std::string>& brokenTables = {}) const;
    // The table JSON of the user table named by "name", unsigned: the envelope signs it.
    std::optional<std::string> singleUserTable(const std::string& paramsJson) const;

    // The table JSON of a fixture, compacted; nothing for names that leave the folder.
    std::optional<std::string> tableJson(const std::string& kind, const std::string& name) const;
    std::string signedPayload(const std::string& name, const std::string& tableJson, bool badSignature) const;

private:
    std::string dataDir_;
    const ServerCrypto& crypto_;
};
