/*
 * Puts a load of signed requests on a local server and measures it. run first builds the requests
 * of all clients, then gives each client a thread and a connection that sends its own requests one
 * after the other, and after the join merges times, failures and spent money into Figures.
 */
#include "LoadRun.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <httplib.h>

#include "SignedClient.h"

namespace {

constexpr const char* kRead = "/user/get_user_data.php";
constexpr const char* kSpendPath = "/user/game_money_use.php";

// path is kRead or kSpendPath itself, not a copy of the text, which is why run can tell a spend by
// comparing pointers.
struct Request {
    const char* path;
    std::string body;
};

bool succeeded(const httplib::Result& res) {
    if (!res || res->status != 200) return false;
    const std::string& body = res->body;
    // The envelope's code: {"c":1,...}; the body is not decoded further, its cost is the client's.
    const size_t at = body.find("\"c\":");
    // The comma is part of the match: "c":1, passes, while "c":12, does not.
    return at != std::string::npos && body.compare(at + 4, 2, "1,") == 0;
}

}  // namespace

LoadRun::LoadRun(int port, std::vector<std::string> accounts) : port_(port), accounts_(std::move(accounts)) {}

LoadRun::Figures LoadRun::run(int clients, int requestsEach) const {
    const SignedClient signer(port_);
    std::vector<std::vector<Request>> planned(static_cast<size_t>(clients));
    for (int c = 0; c < clients; ++c) {
        // Clients take the accounts in turn: with 2 accounts the third client (c = 2) uses the
        // first again. accounts_ must not be empty, or this divides by zero.
        const std::string& uuid = accounts_[static_cast<size_t>(c) % accounts_.size()];
        for (int i = 0; i < requestsEach; ++i) {
            // One request in four spends: of 8, those with i = 3 and i = 7.
            const bool spend = i % 4 == 3;
            const std::string json = spend ? SignedClient::commonParametersOf(uuid, "\"game_money\":" + std::to_string(kSpend))
                                           : SignedClient::commonParametersOf(uuid, R"("name":"user_data")");
            planned[static_cast<size_t>(c)].push_back({spend ? kSpendPath : kRead, signer.formBody(json)});
        }
    }

    // Each thread writes to its own slot c of these presized vectors, so no lock is needed.
    std::vector<std::vector<double>> latencies(static_cast<size_t>(clients));
    std::vector<int> failures(static_cast<size_t>(clients), 0);
    std::vector<long long> spends(static_cast<size_t>(clients), 0);
    // The clock starts after the signing, so its cost stays out of the figures.
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        // c is captured by value, as the loop changes it while the thread runs.
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port_);
            client.set_keep_alive(true);
            // The form goes as its head and then its body: without this the body waits for the
            // server's delayed acknowledgement of the head.
            client.set_tcp_nodelay(true);
            client.set_read_timeout(30, 0);
            for (const Request& request : planned[static_cast<size_t>(c)]) {
                const auto sent = std::chrono::steady_clock::now();
                const httplib::Result res = client.Post(request.path, request.body, "application/x-www-form-urlencoded");
                latencies[static_cast<size_t>(c)].push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
                if (!succeeded(res)) {
                    ++failures[static_cast<size_t>(c)];
                } else if (request.path == kSpendPath) {
                    spends[static_cast<size_t>(c)] += kSpend;
                }
            }
        });
    }
    for (std::thread& t : threads) t.join();

    Figures figures;
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::vector<double> all;
    for (int c = 0; c < clients; ++c) {
        all.insert(all.end(), latencies[static_cast<size_t>(c)].begin(), latencies[static_cast<size_t>(c)].end());
        figures.failed += failures[static_cast<size_t>(c)];
        figures.spent[accounts_[static_cast<size_t>(c) % accounts_.size()]] += spends[static_cast<size_t>(c)];
    }
    figures.requests = static_cast<int>(all.size());
    figures.perSecond = figures.seconds > 0 ? figures.requests / figures.seconds : 0;
    std::sort(all.begin(), all.end());
    auto at = [&](double share) {
        // The rank is cut to a whole index: with 10 times, at(0.5) reads index 5, and at(0.99)
        // turns 9.9 into index 9, the slowest.
        return all.empty() ? 0.0 : all[std::min(all.size() - 1, static_cast<size_t>(share * static_cast<double>(all.size())))];
    };
    figures.p50Ms = at(0.5);
    figures.p99Ms = at(0.99);
    return figures;
}
