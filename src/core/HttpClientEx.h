#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/PHPDefine.h"
#include "engine/Node.h"
#include "engine/RefCounted.h"
#include "engine/Value.h"
#include "lib/BaseSingle.h"

namespace engine::net {
class HttpClient;
class HttpRequest;
class HttpResponse;
}  // namespace engine::net

class CSPopup;

// The one client of the game API. Queued requests go out one at a time, in order; immediate ones
// go out at once beside the queue. Replies are checked (transport, return code, signature) and
// either reach the caller's success callback or are reported, by the caller's error callback or
// by the default server error popups.
class HttpClientEx : public BaseSingle<HttpClientEx> {
public:
    using SuccessCallback = std::function<void(engine::ValueMap& reply)>;
    using ErrorCallback = std::function<void(PHPDefine::ServerReturnCode code)>;
    // Runs once, on the main thread, when a request is given up without success: its server-code
    // popup (or the caller's error callback) has answered, or its connection-error popup was left
    // for the start. A retry that succeeds runs the success callback alone. Tables that change
    // rows before posting replay their undo records in it.
    using FailureNotice = std::function<void()>;

    // Request states, as the request cover reads them.
    static constexpr int kStateIdle = 0;
    static constexpr int kStateFailed = 1;
    static constexpr int kStateBusy = 2;

    // What parseResponseData reads out of a reply envelope.
    struct ParsedReply {
        int code = 0;
        std::string result;     // the Base64-decoded "r"
        std::string signature;  // "h", still in Base64
        // The body was an envelope: a JSON object whose "c" is an int and whose "r", when
        // present, is Base64. A reply that is not is an unexpected error, whatever it holds.
        bool wellFormed = false;
    };

    // creation
    // The singleton, made on first use.
    static HttpClientEx* getInstance();
    HttpClientEx();
    ~HttpClientEx() override;
    bool initFromCreateInstance() override { return true; }

    // sending; each answers true when a request was made. A non-empty save path also gets the
    // raw reply body (relative to the writable path).
    bool sendPost(const std::string& path, const engine::ValueMap& params, SuccessCallback success,
                  ErrorCallback error = nullptr, bool immediate = false, const std::string& savePath = "",
                  FailureNotice failed = nullptr);
    bool sendPost(const std::string& path, SuccessCallback success, ErrorCallback error = nullptr,
                  bool immediate = false, const std::string& savePath = "");
    bool sendPost(const std::string& path, const engine::ValueMap& params, ErrorCallback error,
                  bool immediate = false, const std::string& savePath = "");
    bool sendPost(const std::string& path, ErrorCallback error, bool immediate = false,
                  const std::string& savePath = "");
    bool sendGet(const std::string& path, const engine::ValueMap& params, SuccessCallback success,
                 ErrorCallback error = nullptr, bool immediate = false, const std::string& savePath = "",
                 FailureNotice failed = nullptr);
    bool sendGet(const std::string& path, SuccessCallback success, ErrorCallback error = nullptr,
                 bool immediate = false, const std::string& savePath = "");
    bool sendGet(const std::string& path, const engine::ValueMap& params, ErrorCallback error,
                 bool immediate = false, const std::string& savePath = "");
    bool sendGet(const std::string& path, ErrorCallback error, bool immediate = false,
                 const std::string& savePath = "");
    static void callbackEmpty(engine::ValueMap&) {}

    // Queues the request (or sends it at once when immediate).
    void send(engine::net::HttpRequest* request, bool immediate);
    // Hands the request to the engine's HTTP client (the connection-error popup's retry).
    void send(engine::net::HttpRequest* request);
    // Sends the head of the queue again.
    void send();

    // The common keys every request starts from.
    static engine::ValueMap buildRequireParams();
    static ParsedReply parseResponseData(engine::net::HttpResponse* response);
    // Rebuilds the User-Agent from the account's uuid (after a registration, say).
    void setUserAgent();

    // A server-code failure has been answered by the player (a default popup's way out): the
    // failed request is let go, its failure notice runs and the queue moves on.
    void releaseFailedRequest(engine::net::HttpRequest* request);
    // A reply that came back as a success but lacks what the game requires of it: reported with
    // the unexpected-error popup, and counted as a failure so that a waiting cover does not take
    // it for success. What the reply carried is the caller's to leave unapplied.
    void reportUnexpectedReply(const std::string& path);
    // A connection-error popup is done with its request (retried or left for the start).
    void forgetConnectErrorPopup(CSPopup* popup);
    // The node is a connection-error popup of this client still waiting for the player's answer
    // (the screen switch takes such popups over to the destination).
    bool holdsConnectErrorPopup(const engine::Node* node) const;

    // The popups that report a failure to the player. The client names them without including
    // them: they are defined with the popups (HttpClientExPopups.cpp), whose retry and ways back
    // to the start lead through the client and the screens above it. Null when none could be
    // made.
    // The popup of a server return code; `result` is the reply's decoded result (the
    // maintenance message).
    static CSPopup* createServerErrorPopup(int code, const std::string& result);
    // The transport-failure popup: it retries the request or lets it go through this client.
    static CSPopup* createConnectErrorPopup(engine::net::HttpRequest* request);

    // state
    int getRequestState() const { return state_; }
    const std::string& getUserAgent() const { return userAgent_; }
    size_t queuedCount() const { return queue_.size(); }
    // No request in flight and none queued: what a screen waiting on its requests loads behind.
    bool isIdle() const { return state_ == kStateIdle && queue_.empty(); }
    // How many failures have been reported and let go so far (their notices have run); a
    // request cover compares it to tell a failure from success once the client is idle again.
    int reportedFailureCount() const { return reportedFailures_; }

private:
    struct Pending {
        SuccessCallback success;
        ErrorCallback error;
        bool immediate = false;
        std::string savePath;
    };

    bool sendRequest(int method, const std::string& path, const engine::ValueMap& params, SuccessCallback success,
                     ErrorCallback error, bool immediate, const std::string& savePath, FailureNotice failed);
    engine::net::HttpRequest* createRequest(int method, const std::string& path, const engine::ValueMap& params,
                                            SuccessCallback success, ErrorCallback error, bool immediate,
                                            const std::string& savePath);
    void onResponse(const Pending& pending, engine::net::HttpClient* client, engine::net::HttpResponse* response);
    // True for a good reply, with its decoded result in `reply`; otherwise the failure has
    // been reported (or a popup opened).
    bool checkResponseSuccess(engine::net::HttpClient* client, engine::net::HttpResponse* response,
                              const Pending& pending, engine::ValueMap& reply);
    // Shows the default popup of the code; answering it lets the request (when there is one) go.
    void callbackError(int code, const std::string& result, engine::net::HttpRequest* request);
    void openConnectErrorPopup(engine::net::HttpRequest* request);
    // Takes a handled request out of the queue and sends the next one.
    void advanceQueue(engine::net::HttpRequest* request, bool immediate);
    // The request's failure notice, taken out of the list (empty when it has none).
    FailureNotice takeFailureNotice(engine::net::HttpRequest* request);

    struct NoticeEntry {
        engine::Handle<engine::net::HttpRequest> request;
        FailureNotice notice;
    };

    std::deque<engine::Handle<engine::net::HttpRequest>> queue_;
    std::string userAgent_;
    int state_ = kStateIdle;
    int reportedFailures_ = 0;
    // The failure notices of requests not yet answered. A client that goes away drops them
    // unrun: the game then starts over and loads every table again.
    std::vector<NoticeEntry> failureNotices_;
    // Open connection-error popups, closed when the client goes away.
    std::vector<engine::Handle<CSPopup>> connectErrorPopups_;
    // Cleared when the client goes away, so that a reply handler whose callbacks destroyed the
    // client does not touch it afterwards.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
