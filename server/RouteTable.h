#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Answer.h"

class ApiRequest;

// The game API paths this server answers, each registered by the endpoint class that owns it.
// A route is a read or a change, of an account or of a device:
// - an account's route gets the request's account, resolved once before it runs; a device's
//   (registration, takeover, replies that hold no player data) runs without one;
// - a change runs in one transaction with everything else of its request, and its reply is kept
//   under the request's identity, so that the game's repeat of it (the same request sent again
//   after a cut connection) gets the same reply and changes nothing more.
// A path nobody registered has no answer here: the server refuses it.
class RouteTable {
public:
    using Handler = std::function<Answer(const ApiRequest&)>;
    enum class Kind { Read, Change };
    enum class Caller { Account, Device };
    struct Route {
        Kind kind = Kind::Read;
        Caller caller = Caller::Account;
        Handler handler;
    };

    void reads(const std::string& path, Handler handler) { add(path, {Kind::Read, Caller::Account, std::move(handler)}); }
    void changes(const std::string& path, Handler handler) { add(path, {Kind::Change, Caller::Account, std::move(handler)}); }
    void deviceReads(const std::string& path, Handler handler) { add(path, {Kind::Read, Caller::Device, std::move(handler)}); }
    void deviceChanges(const std::string& path, Handler handler) {
        add(path, {Kind::Change, Caller::Device, std::move(handler)});
    }

    // The route of a path; null for a path nobody registered.
    const Route* find(const std::string& path) const;
    // Paths registered more than once (a mistake of the server's own; it does not start).
    const std::vector<std::string>& duplicates() const { return duplicates_; }
    std::vector<std::string> paths() const;

private:
    void add(const std::string& path, Route route);

    std::map<std::string, Route> routes_;
    std::vector<std::string> duplicates_;
};
