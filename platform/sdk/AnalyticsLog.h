#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace sdk {

// The analytics services' stand-in (install attribution, event tracking): nothing leaves the
// machine; every event and purchase a service is told is logged and kept, oldest first, so that
// tests and a person at the log can see what the app reported. Usable from any thread.
class AnalyticsLog {
public:
    struct Report {
        std::string service;  // "AppsFlyer", "Partytrack", ...
        std::string event;    // the event's name, or its id as decimal text; "" for a purchase
        std::string product;  // purchases only
        double price = 0;
        std::string currency;
        int quantity = 0;
        bool operator==(const Report&) const = default;
    };

    static AnalyticsLog& shared();

    void trackEvent(const std::string& service, const std::string& event);
    void trackPurchase(const std::string& service, const std::string& product, double price,
                       const std::string& currency = {}, int quantity = 1);

    std::vector<Report> reports() const;
    std::vector<Report> reports(const std::string& service) const;
    void clear();

private:
    AnalyticsLog() = default;
    void add(Report report);

    mutable std::mutex mutex_;
    std::vector<Report> reports_;
};

}  // namespace sdk
