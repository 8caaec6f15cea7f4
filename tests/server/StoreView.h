#pragma once

#include <map>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "SignedClient.h"

// The local server's store as the tests read it: an account's tables through the game's own table
// requests (never the store file itself), and the control requests that set the server's clock
// and the seed of its draws.
class StoreView {
public:
    StoreView(int port, const SignedClient& client) : port_(port), client_(client) {}

    // The tables the game loads of an account, by name.
    static const std::vector<std::string>& tableNames();

    // One table of the account as the batch answers it, without its update time ({} when the
    // account has none).
    rapidjson::Document table(const std::string& uuid, const std::string& name) const;
    // Every table of the account, each row as its JSON text, in one text (for "nothing changed").
    std::string snapshot(const std::string& uuid) const;
    // A whole number of the first row of a table (-1 when there is none).
    long long value(const std::string& uuid, const std::string& table, const char* column) const;
    // The rows of a table whose column holds the value.
    std::vector<std::string> rowsWhere(const std::string& uuid, const std::string& table, const char* column,
                                       long long value) const;

    // The paths the server registers, with their kinds ("read", "change", "device read", ...).
    std::map<std::string, std::string> routes() const;

    bool setToday(const std::string& day) const { return control("/__control/today", day); }
    bool seed(long long seed) const { return control("/__control/seed", std::to_string(seed)); }

private:
    bool control(const std::string& path, const std::string& body) const;
    rapidjson::Document batch(const std::string& uuid, const std::vector<std::string>& names) const;

    int port_;
    const SignedClient& client_;
};
