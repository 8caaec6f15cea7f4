/*
 * Writes each reported event or purchase to the log and then files it in a bounded list in memory.
 * Both track functions build a Report and pass it to add(), the one place that appends. The list
 * is touched only under the mutex, and readers get copies, so a result does not change when later
 * reports arrive.
 */
#include "sdk/AnalyticsLog.h"

#include "engine/Log.h"

namespace sdk {

namespace {
// A long session reports a few hundred events at most; the cap only bounds a runaway caller.
constexpr size_t kMaxReports = 1000;
}  // namespace

AnalyticsLog& AnalyticsLog::shared() {
    static AnalyticsLog log;
    return log;
}

void AnalyticsLog::trackEvent(const std::string& service, const std::string& event) {
    engine::logf(engine::LogLevel::Info, "sdk", "{} event {}", service, event);
    add({service, event, {}, 0, {}, 0});
}

void AnalyticsLog::trackPurchase(const std::string& service, const std::string& product, double price,
                                 const std::string& currency, int quantity) {
    engine::logf(engine::LogLevel::Info, "sdk", "{} purchase {} x{} at {} {}", service, product, quantity, price,
                 currency);
    // The empty event name is what tells a purchase from an event in the stored list.
    add({service, {}, product, price, currency, quantity});
}

void AnalyticsLog::add(Report report) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Makes room before appending, so the list never exceeds the cap: report 1001 pushes out
    // report 1.
    if (reports_.size() >= kMaxReports) reports_.erase(reports_.begin());
    reports_.push_back(std::move(report));
}

std::vector<AnalyticsLog::Report> AnalyticsLog::reports() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return reports_;
}

std::vector<AnalyticsLog::Report> AnalyticsLog::reports(const std::string& service) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Report> out;
    for (const auto& r : reports_) {
        if (r.service == service) out.push_back(r);
    }
    return out;
}

void AnalyticsLog::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    reports_.clear();
}

}  // namespace sdk
