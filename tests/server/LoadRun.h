#pragma once

#include <map>
#include <string>
#include <vector>

// Clients at once against a running local server over loopback, each on a kept-alive connection
// of its own and an account of its own, sending the game's signed forms as fast as replies come:
// three reads of the player record to one spend of gold. The forms are made before the clock
// starts, so that the figures are the server's.
class LoadRun {
public:
    struct Figures {
        int requests = 0;
        int failed = 0;  // no reply, or a reply that is no success
        double seconds = 0;
        double perSecond = 0;
        double p50Ms = 0;
        double p99Ms = 0;
        std::map<std::string, long long> spent;  // the gold each account's acknowledged spends took
    };

    static constexpr long long kSpend = 1;

    // The accounts are uuids; client i plays accounts[i % size].
    LoadRun(int port, std::vector<std::string> accounts);

    Figures run(int clients, int requestsEach) const;

private:
    int port_;
    std::vector<std::string> accounts_;
};
