#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

// The requests of every route the local server registers, as the tests of the route table play
// them on fixture accounts (server/data/accounts/<name>).

struct RouteRequest {
    const char* path;
    std::string params;  // members beside the common ones
};

struct RouteCase {
    const char* name;
    const char* account;
    RouteRequest request;
    std::vector<RouteRequest> before;  // what the player did first, from the fixture account
    bool changes = true;               // false: the request is one the account has had its way already
    // Reply keys that name another table than they usually do ("equipment" of the avatars' slots).
    std::map<std::string, std::string> tables = {};
};

inline std::ostream& operator<<(std::ostream& out, const RouteCase& c) { return out << c.name; }

// A refusal: the request is wrong, or the account cannot pay for it or do it now.
struct RefusalCase {
    const char* name;
    const char* account;
    RouteRequest request;
    const char* why;
    int code = 91;  // the server's code for a request it will not carry out
};

inline std::ostream& operator<<(std::ostream& out, const RefusalCase& c) { return out << c.name; }

// The conversation's code for a script it does not have, and a result's for a battle that is
// paid or was never entered.
inline constexpr int kCodeUnknownConversation = 93;
inline constexpr int kCodeAlreadyPaid = 93;

namespace routecases {

// Requests that change an account, each of which the account can make.
const std::vector<RouteCase>& changes();
// Requests that read (an account's data, or replies that hold none): they change nothing.
const std::vector<RouteCase>& reads();
// Changing requests the server must refuse, changing nothing.
const std::vector<RefusalCase>& refusals();

}  // namespace routecases
