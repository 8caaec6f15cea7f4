#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/RefCounted.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace engine::net {

// Sends HTTP requests on one worker thread and hands each response to its request's callback on
// the main thread, at the main-thread queue's next run. Requests may overlap on the wire; each
// reply is delivered on its own.
//
// Destroying the client abandons whatever is in flight: transfers are cut off, and no callback
// runs afterwards, even for a reply that had already been posted to the main thread.
class HttpClient {
public:
    // The process-wide client, made on first use.
    static HttpClient& shared();
    // Destroys the process-wide client (the next `shared` makes a fresh one).
    static void destroyShared();
    static bool hasShared();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // sending (main thread). The request is retained until its callback has run.
    void send(HttpRequest* request);
    // Requests sent whose callbacks have not run yet.
    size_t pendingCount() const { return pending_.size(); }
    // Of those, the ones whose reply has not even been posted to the main thread yet: still on the
    // wire (main thread).
    size_t awaitingReplyCount() const;

    // cookies: when enabled, cookies persist between requests and between runs: the cookie file
    // is read by the first transfer and written after every reply that sets a cookie.
    void enableCookies(const std::string& file = std::string());
    void disableCookies() { cookiesEnabled_ = false; }
    bool cookiesEnabled() const { return cookiesEnabled_; }
    const std::string& cookieFile() const { return cookieFile_; }
    // The file used when `enableCookies` is given none: "cookies.txt" in the file system's
    // writable folder.
    static std::string defaultCookieFile();

    // timeouts, in seconds, taken at `send`
    void setConnectTimeout(double seconds) { connectTimeout_ = seconds; }
    double connectTimeout() const { return connectTimeout_; }
    void setTimeout(double seconds) { timeout_ = seconds; }
    double timeout() const { return timeout_; }

    static constexpr double kDefaultConnectTimeout = 10.0;
    static constexpr double kDefaultTimeout = 30.0;

private:
    // What the worker needs of a request, copied on the main thread.
    struct Job {
        uint64_t id = 0;
        std::string url;
        HttpMethod method = HttpMethod::Get;
        std::vector<std::string> headers;
        std::string body;
        std::string cookieFile;  // empty: no cookies
        long connectTimeoutMs = 0;
        long timeoutMs = 0;
    };
    // What the worker found, handed back to the main thread.
    struct Result {
        long statusCode = 0;
        bool completed = false;
        std::string errorText;
        std::string body;
        std::vector<HttpHeader> headers;
    };
    struct Transfer;
    // Read on the main thread by posted deliveries; cleared when the client goes away.
    struct AliveToken {
        bool alive = true;
    };

    void runWorker();
    void deliver(uint64_t id, Result result);

    // main-thread state
    std::map<uint64_t, Handle<HttpRequest>> pending_;
    uint64_t nextId_ = 1;
    bool cookiesEnabled_ = false;
    std::string cookieFile_;
    double connectTimeout_ = kDefaultConnectTimeout;
    double timeout_ = kDefaultTimeout;
    std::shared_ptr<AliveToken> token_;
    // Replies the worker has posted whose delivery has not run yet. The worker counts a reply and
    // posts it under `posting_`, so that a reply no longer counted on the wire is in the queue
    // already: a frame that waited for it runs it, not the frame after by the worker's luck.
    std::atomic<size_t> repliesPosted_{0};
    mutable std::mutex posting_;

    // shared with the worker
    std::mutex mutex_;
    std::deque<Job> queue_;
    bool stopping_ = false;
    void* multi_ = nullptr;  // CURLM*, woken from the main thread
    std::thread worker_;
};

}  // namespace engine::net
