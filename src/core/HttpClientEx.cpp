#include "core/HttpClientEx.h"

#include <algorithm>
#include <optional>

#include "engine/Base64.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "lib/HTTPHelperEx.h"
#include "lib/JSON.h"
#include "ui/CSPopup.h"
#include "ui/EngineUtils.h"
#include "ui/RegistManager.h"
#include "ui/SystemErrorLayer.h"

using engine::net::HttpClient;
using engine::net::HttpMethod;
using engine::net::HttpRequest;
using engine::net::HttpResponse;

namespace {

constexpr const char* kLogArea = "http";

RegistManager* registManager() {
    if (!RegistManager::_instance) RegistManager::createInstance();
    return RegistManager::_instance;
}

HTTPHelperEx* httpHelper() {
    if (!HTTPHelperEx::_instance) HTTPHelperEx::createInstance();
    return HTTPHelperEx::_instance;
}

// The request's path, for the log: the tag is path + "\n" + JSON, and the JSON is not logged.
std::string pathOf(const HttpRequest* request) {
    const std::string& tag = request->tag();
    return tag.substr(0, tag.find('\n'));
}

}  // namespace

HttpClientEx* HttpClientEx::getInstance() {
    if (!_instance) createInstance();
    return _instance;
}

HttpClientEx::HttpClientEx() {
    httpHelper();
    setUserAgent();
}

HttpClientEx::~HttpClientEx() {
    *alive_ = false;
    // A retry after this point would go to another client: the popups go with this one.
    std::vector<engine::Handle<CSPopup>> popups;
    popups.swap(connectErrorPopups_);
    // They leave at once, without their animation; each lets its request go as it goes.
    for (auto& popup : popups) {
        SystemErrorLayer::withdraw(popup.get());
        popup->removeFromParent();
    }
    failureNotices_.clear();
    queue_.clear();
    HTTPHelperEx::destroyInstance();
    HttpClient::destroyShared();
}

// ---- sending ----

bool HttpClientEx::sendPost(const std::string& path, const engine::ValueMap& params, SuccessCallback success,
                            ErrorCallback error, bool immediate, const std::string& savePath, FailureNotice failed) {
    return sendRequest(static_cast<int>(HttpMethod::Post), path, params, std::move(success), std::move(error),
                       immediate, savePath, std::move(failed));
}

bool HttpClientEx::sendPost(const std::string& path, SuccessCallback success, ErrorCallback error, bool immediate,
                            const std::string& savePath) {
    return sendPost(path, engine::ValueMap(), std::move(success), std::move(error), immediate, savePath);
}

bool HttpClientEx::sendPost(const std::string& path, const engine::ValueMap& params, ErrorCallback error,
                            bool immediate, const std::string& savePath) {
    return sendPost(path, params, callbackEmpty, std::move(error), immediate, savePath);
}

bool HttpClientEx::sendPost(const std::string& path, ErrorCallback error, bool immediate,
                            const std::string& savePath) {
    return sendPost(path, engine::ValueMap(), callbackEmpty, std::move(error), immediate, savePath);
}

bool HttpClientEx::sendGet(const std::string& path, const engine::ValueMap& params, SuccessCallback success,
                           ErrorCallback error, bool immediate, const std::string& savePath, FailureNotice failed) {
    return sendRequest(static_cast<int>(HttpMethod::Get), path, params, std::move(success), std::move(error),
                       immediate, savePath, std::move(failed));
}

bool HttpClientEx::sendGet(const std::string& path, SuccessCallback success, ErrorCallback error, bool immediate,
                           const std::string& savePath) {
    return sendGet(path, engine::ValueMap(), std::move(success), std::move(error), immediate, savePath);
}

bool HttpClientEx::sendGet(const std::string& path, const engine::ValueMap& params, ErrorCallback error,
                           bool immediate, const std::string& savePath) {
    return sendGet(path, params, callbackEmpty, std::move(error), immediate, savePath);
}

bool HttpClientEx::sendGet(const std::string& path, ErrorCallback error, bool immediate,
                           const std::string& savePath) {
    return sendGet(path, engine::ValueMap(), callbackEmpty, std::move(error), immediate, savePath);
}

bool HttpClientEx::sendRequest(int method, const std::string& path, const engine::ValueMap& params,
                               SuccessCallback success, ErrorCallback error, bool immediate,
                               const std::string& savePath, FailureNotice failed) {
    HttpRequest* request = createRequest(method, path, params, std::move(success), std::move(error), immediate,
                                         savePath);
    if (failed) failureNotices_.push_back({request, std::move(failed)});
    send(request, immediate);
    return true;
}

engine::ValueMap HttpClientEx::buildRequireParams() {
    engine::ValueMap params;
    params["uuid"] = engine::Value(registManager()->getUUID());
    params["verUp_flg"] = engine::Value(1);
    params["os_type"] = engine::Value(2);
    params["update_flg"] = engine::Value(1);
    params["change_day_flg"] = engine::Value(1);
    params["mainte_flg"] = engine::Value(1);
    return params;
}

HttpRequest* HttpClientEx::createRequest(int method, const std::string& path, const engine::ValueMap& params,
                                         SuccessCallback success, ErrorCallback error, bool immediate,
                                         const std::string& savePath) {
    engine::ValueMap all = buildRequireParams();
    for (const auto& [key, value] : params) all[key] = value;
    const std::string json = qfn::JSON::encode(all);

    HttpRequest* request = HttpRequest::create();
    const std::string form = httpHelper()->genRequestData(json, "digest", "data");
    const auto httpMethod = static_cast<HttpMethod>(method);
    request->setMethod(httpMethod);
    request->setHeaders({"User-Agent: " + userAgent_});
    // A GET has no body: its signed fields travel in the query, or the server would get none.
    if (httpMethod == HttpMethod::Get) {
        request->setUrl(engine::Settings::shared().apiBaseUrl() + path + "?" + form);
    } else {
        request->setUrl(engine::Settings::shared().apiBaseUrl() + path);
        request->setBody(form);
    }
    request->setTag(path + "\n" + json);

    Pending pending{std::move(success), std::move(error), immediate, savePath};
    request->setCallback([pending = std::move(pending)](HttpClient* client, HttpResponse* response) {
        // The client that sent it may have been replaced meanwhile; the new one has no business
        // with its reply.
        if (HttpClientEx::_instance) HttpClientEx::_instance->onResponse(pending, client, response);
    });
    return request;
}

void HttpClientEx::send(HttpRequest* request, bool immediate) {
    if (!request) return;
    if (immediate) {
        send(request);
        return;
    }
    queue_.emplace_back(request);
    if (queue_.size() > 1) return;  // waits its turn
    send();
}

void HttpClientEx::send(HttpRequest* request) {
    if (!request) return;
    HttpClient& http = HttpClient::shared();
    http.enableCookies();
    const auto& settings = engine::Settings::shared();
    if (long seconds = settings.httpConnectTimeoutSeconds(); seconds > 0) http.setConnectTimeout(seconds);
    if (long seconds = settings.httpTimeoutSeconds(); seconds > 0) http.setTimeout(seconds);
    http.send(request);
    state_ = kStateBusy;
}

void HttpClientEx::send() {
    if (!queue_.empty()) send(queue_.front().get());
}

void HttpClientEx::setUserAgent() {
    userAgent_ = httpHelper()->genUserAgent(registManager()->getUUID(), HTTPHelperEx::kCryptAESKey());
}

// ---- replies ----

HttpClientEx::ParsedReply HttpClientEx::parseResponseData(HttpResponse* response) {
    ParsedReply parsed;
    engine::ValueMap body = qfn::JSON::decodeObjectFromString(response->body(), parsed.wellFormed);
    auto read = [&body](const char* key) -> const engine::Value* {
        auto it = body.find(key);
        return it == body.end() ? nullptr : &it->second;
    };
    // "c" decides what the reply means, so it is read strictly.
    const engine::Value* c = read("c");
    std::optional<int> code = c ? c->toInt() : std::nullopt;
    parsed.code = code.value_or(0);
    if (!code) parsed.wellFormed = false;
    if (const engine::Value* r = read("r")) {
        std::vector<uint8_t> bytes;
        if (!engine::Base64::decode(r->asString(), bytes)) parsed.wellFormed = false;
        parsed.result.assign(bytes.begin(), bytes.end());
    }
    if (const engine::Value* h = read("h")) parsed.signature = h->asString();
    return parsed;
}

void HttpClientEx::onResponse(const Pending& pending, HttpClient* client, HttpResponse* response) {
    HttpRequest* request = response->request();
    engine::Handle<HttpRequest> keep(request);
    engine::ValueMap reply;
    if (!checkResponseSuccess(client, response, pending, reply)) return;

    if (!pending.savePath.empty() && !EngineUtils::writeToFile(response->body(), pending.savePath)) {
        engine::Log::warning(kLogArea, "could not write the reply of " + pathOf(request) + " to " + pending.savePath);
    }
    // Answered: whatever the request changed beforehand is the server's now.
    takeFailureNotice(request);
    std::shared_ptr<bool> alive = alive_;
    if (pending.success) pending.success(reply);
    // The callback may have destroyed the client (the title screen starts with a fresh one).
    if (!*alive) return;
    advanceQueue(request, pending.immediate);
}

bool HttpClientEx::checkResponseSuccess(HttpClient*, HttpResponse* response, const Pending& pending,
                                        engine::ValueMap& reply) {
    HttpRequest* request = response->request();
    // A 200 without a body is no reply at all: the same as a lost connection.
    if (response->statusCode() != 200 || !response->succeeded() || response->body().empty()) {
        engine::Log::warning(kLogArea, pathOf(request) + ": transport failure (" +
                                           (response->errorText().empty() ? std::string("empty reply")
                                                                          : response->errorText()) + ")");
        state_ = kStateFailed;
        openConnectErrorPopup(request);
        return false;
    }
    ParsedReply parsed = parseResponseData(response);
    int code = parsed.code;
    std::string problem;
    if (!parsed.wellFormed) {
        code = PHPDefine::kServerReturnCodeUnknown;
        problem = " (not a reply envelope)";
    } else if (code == PHPDefine::kServerReturnCodeSuccess) {
        if (httpHelper()->verifyResponse(parsed.signature, parsed.result)) {
            // Signed, but a result that is not a JSON object would reach the caller as an empty
            // reply it cannot tell from a real one.
            bool resultWellFormed = false;
            reply = qfn::JSON::decodeObjectFromString(parsed.result, resultWellFormed);
            if (resultWellFormed) return true;
            code = PHPDefine::kServerReturnCodeUnknown;
            problem = " (the result is not a JSON object)";
        } else {
            code = PHPDefine::kServerReturnCodeSignatureError;
        }
    }
    engine::Log::warning(kLogArea, pathOf(request) + ": return code " + std::to_string(code) + problem);
    state_ = kStateFailed;
    if (pending.error) {
        std::shared_ptr<bool> alive = alive_;
        engine::Handle<HttpRequest> keep(request);
        pending.error(static_cast<PHPDefine::ServerReturnCode>(code));
        // Reported: the caller owns the reaction, and the queue must not wait on it.
        if (*alive) releaseFailedRequest(request);
    } else {
        callbackError(code, parsed.result, request);
    }
    return false;
}

void HttpClientEx::reportUnexpectedReply(const std::string& path) {
    engine::Log::warning(kLogArea, path + ": the reply lacks what it must carry");
    ++reportedFailures_;
    callbackError(PHPDefine::kServerReturnCodeUnknown, std::string(), nullptr);
}

void HttpClientEx::callbackError(int code, const std::string& result, HttpRequest* request) {
    CSPopup* popup = createServerErrorPopup(code, result);
    if (!popup) {
        // Nobody can answer it: let it go rather than hold back every later request.
        engine::Log::error(kLogArea, "no popup could report return code " + std::to_string(code));
        if (request) releaseFailedRequest(request);
        return;
    }
    // The player's answer lets the request go; so does the popup going away unanswered with
    // its screen, so that the queue is never left waiting on a popup nobody can see.
    struct Release {
        engine::Handle<HttpRequest> request;
        ~Release() {
            if (request && HttpClientEx::_instance) HttpClientEx::_instance->releaseFailedRequest(request.get());
        }
    };
    auto release = std::make_shared<Release>();
    release->request = request;
    // Answered and reported, the request now only holds the queue until the popup goes. Its
    // callback goes now (the client runs a copy of it): it keeps its caller's screen alive, and
    // held through the popup on that screen it would keep screen, popup and request alive for
    // good once the screen goes unanswered.
    if (request) request->setCallback(nullptr);
    popup->_closedCallback = [release](CSPopup*) mutable { release.reset(); };
    SystemErrorLayer::openPopup(popup);
}

void HttpClientEx::openConnectErrorPopup(HttpRequest* request) {
    // Between screens the popup waits for the next one (SystemErrorLayer::openPopup).
    CSPopup* popup = createConnectErrorPopup(request);
    if (!popup || !SystemErrorLayer::openPopup(popup, SystemErrorLayer::Placement::RaisedOnTallLayer)) {
        engine::Log::error(kLogArea, "no connection-error popup for " + pathOf(request));
        return;
    }
    connectErrorPopups_.emplace_back(popup);
}

void HttpClientEx::releaseFailedRequest(HttpRequest* request) {
    engine::Handle<HttpRequest> keep(request);
    if (FailureNotice notice = takeFailureNotice(request)) {
        std::shared_ptr<bool> alive = alive_;
        notice();
        if (!*alive) return;
    }
    // Counted after the notice, so that a cover that sees the failure sees the tables restored.
    ++reportedFailures_;
    if (queue_.empty() || queue_.front().get() != request) return;  // immediate, or already gone
    queue_.pop_front();
    // The state stays failed until the next request goes out, so that a cover waiting for this
    // one does not take the failure for success.
    if (!queue_.empty()) send();
}

void HttpClientEx::forgetConnectErrorPopup(CSPopup* popup) {
    const engine::Node* node = popup;
    auto it = std::find_if(connectErrorPopups_.begin(), connectErrorPopups_.end(),
                           [node](const auto& held) { return held.get() == node; });
    if (it != connectErrorPopups_.end()) connectErrorPopups_.erase(it);
}

bool HttpClientEx::holdsConnectErrorPopup(const engine::Node* node) const {
    return std::any_of(connectErrorPopups_.begin(), connectErrorPopups_.end(),
                       [node](const auto& held) { return held.get() == node; });
}

void HttpClientEx::advanceQueue(HttpRequest* request, bool immediate) {
    if (immediate) {
        if (queue_.empty()) state_ = kStateIdle;
        return;
    }
    auto it = std::find_if(queue_.begin(), queue_.end(), [request](const auto& held) { return held.get() == request; });
    if (it != queue_.end()) queue_.erase(it);
    if (queue_.empty()) {
        state_ = kStateIdle;
    } else {
        send();
    }
}

HttpClientEx::FailureNotice HttpClientEx::takeFailureNotice(HttpRequest* request) {
    auto it = std::find_if(failureNotices_.begin(), failureNotices_.end(),
                           [request](const NoticeEntry& entry) { return entry.request.get() == request; });
    if (it == failureNotices_.end()) return nullptr;
    FailureNotice notice = std::move(it->notice);
    failureNotices_.erase(it);
    return notice;
}
