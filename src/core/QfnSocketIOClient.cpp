/*
 * Runs one socket.io connection from its start to its end. init() arms a timeout and opens the
 * socket, and then onConnect(), onError() or callbackTimeout() settles the attempt and tells the
 * connect callback. Once connected, emit() signs and wraps outgoing parameters, while
 * onReceiveEvent() unwraps, verifies and parses incoming frames before calling the handler
 * registered by on(). The delegate methods first take a handle on the client, because a callback
 * or the manager may drop the last other reference while they run.
 */
#include "core/QfnSocketIOClient.h"

#include <fmt/format.h>

#include "core/HttpClientEx.h"
#include "core/QfnSocketIO.h"
#include "engine/Director.h"
#include "engine/Invoke.h"
#include "engine/Log.h"
#include "engine/Series.h"
#include "engine/Settings.h"
#include "engine/Wait.h"
#include "lib/Base64.h"
#include "lib/HTTPHelperEx.h"
#include "lib/JSON.h"
#include "ui/EngineUtils.h"

using engine::Value;
using engine::ValueMap;
using engine::net::SocketIOClient;

namespace {

constexpr const char* kLogArea = "realtime";

HTTPHelperEx* httpHelper() {
    if (!HTTPHelperEx::_instance) HTTPHelperEx::createInstance();
    return HTTPHelperEx::_instance;
}

}  // namespace

QfnSocketIOClient* QfnSocketIOClient::create(const std::string& path, ConnectCallback callback) {
    return engine::createObject<QfnSocketIOClient>(path, std::move(callback));
}

QfnSocketIOClient::~QfnSocketIOClient() {
    // A connection still under way would otherwise report to a client that is gone.
    abandon();
}

void QfnSocketIOClient::abandon() {
    cancelTimeout();
    // A finished socket is left alone. Otherwise the delegate goes first, so that the disconnect
    // itself is not reported to this client.
    if (socket_ && !socket_->isFinished()) {
        socket_->setDelegate(nullptr);
        socket_->disconnect();
    }
}

std::string QfnSocketIOClient::urlOf(const std::string& path) {
    const engine::Settings& settings = engine::Settings::shared();
    return fmt::format("http://{}:{}{}", settings.realtimeHost(), settings.realtimePort(), path);
}

bool QfnSocketIOClient::init(const std::string& path, ConnectCallback callback) {
    if (path.empty() || path[0] != '/') {
        engine::logf(engine::LogLevel::Warning, kLogArea, "a namespace path must start with \"/\": \"{}\"", path);
        return false;
    }
    connectCallback_ = std::move(callback);
    path_ = path;

    // Without a callback there is nobody to tell, so no timeout is set and the attempt lasts until
    // the socket itself answers.
    if (connectCallback_) {
        engine::Node* overlay = engine::Director::shared().notificationNode();
        if (overlay) {
            engine::Series* timeout = engine::Series::create(
                {engine::Wait::create(kConnectTimeout), engine::Invoke::create([this] { callbackTimeout(); })});
            timeoutNode_ = overlay;
            timeoutAction_ = timeout;
            overlay->runAction(timeout);
        } else {
            engine::logf(engine::LogLevel::Warning, kLogArea, "{}: no overlay node, so the connection has no timeout",
                         path_);
        }
    }

    socket_ = SocketIOClient::connect(urlOf(path_), this);
    if (!socket_) {
        // No callback may follow a failed start, the timeout's included.
        cancelTimeout();
        return false;
    }
    return true;
}

// ---- events ----

bool QfnSocketIOClient::on(const std::string& event, EventHandler handler) {
    if (state_ != ConnectState::Connected || !socket_) return false;
    handlers_[event] = std::move(handler);
    // The socket gets the same small forwarder for every event name. The real handler is looked up
    // in handlers_ when an event arrives, so a later on() for the name takes effect through the
    // map.
    socket_->on(event, [this](SocketIOClient* client, const std::string& eventJson) {
        onReceiveEvent(client, eventJson);
    });
    return true;
}

bool QfnSocketIOClient::emit(const std::string& event, const ValueMap& params) {
    if (state_ != ConnectState::Connected || !socket_) return false;
    ValueMap all = HttpClientEx::buildRequireParams();
    // Unlike an API request, a common key is never replaced by the caller's.
    for (const auto& [key, value] : params) all.emplace(key, value);
    const std::string text = qfn::JSON::encode(all);
    // The digest covers the plain JSON text, not its Base64 form; onReceiveEvent() likewise checks
    // the decoded text.
    const std::string digest = httpHelper()->getMessageDigest(text, false);
    // Base64 and the digest need no escaping inside the JSON strings.
    const std::string frame = "{\"data\":\"" + qfn::base64Encode(text) + "\",\"h\":\"" + digest + "\"}";
    socket_->emit(event, frame);
    return true;
}

void QfnSocketIOClient::close() {
    if (!QfnSocketIO::_instance) QfnSocketIO::createInstance();
    // A client that has been replaced under its path must not take its successor with it.
    if (QfnSocketIO::_instance->client(path_) != this) return;
    QfnSocketIO::_instance->close(path_);
}

// ---- callbacks ----

void QfnSocketIOClient::callConnectCallback(QfnSocketIOClient* client) {
    if (!connectCallback_) return;
    // Running a copy keeps the function and its captures alive even if the callback leads to the
    // end of this client.
    ConnectCallback callback = connectCallback_;
    callback(client);
}

void QfnSocketIOClient::onConnect(SocketIOClient*) {
    engine::Handle<QfnSocketIOClient> self(this);
    cancelTimeout();
    // The state changes before the callback runs, because on() and emit() refuse to work unless
    // connected and the callback is the natural place to call them.
    state_ = ConnectState::Connected;
    callConnectCallback(this);
}

// Plain messages are ignored; named events come in through the forwarders set by on().
void QfnSocketIOClient::onMessage(SocketIOClient*, const std::string&) {}

void QfnSocketIOClient::onClose(SocketIOClient*) {
    // Leaving the manager may drop the last reference while this runs.
    engine::Handle<QfnSocketIOClient> self(this);
    cancelTimeout();
    // With the state already Closed, the manager takes its abandon() branch and does not treat the
    // client as connected. The connect callback is not told about a close.
    state_ = ConnectState::Closed;
    close();
}

void QfnSocketIOClient::onError(SocketIOClient*, const std::string& error) {
    engine::Handle<QfnSocketIOClient> self(this);
    engine::logf(engine::LogLevel::Warning, kLogArea, "{}: connection failed: {}", path_, error);
    cancelTimeout();
    // Marked Closed before the callback, so that a retry from inside it, connecting to the same
    // path, replaces this client instead of reusing it. The close() afterwards then finds the
    // successor under the path and leaves it alone.
    state_ = ConnectState::Closed;
    callConnectCallback(nullptr);
    close();
}

void QfnSocketIOClient::callbackTimeout() {
    engine::Handle<QfnSocketIOClient> self(this);
    // The action has run out: nothing to stop any more.
    timeoutAction_.reset();
    timeoutNode_.reset();
    engine::logf(engine::LogLevel::Warning, kLogArea, "{}: no connection within {} seconds", path_,
                 kConnectTimeout);
    // The client stays in the manager's map in this state, without a socket; the next connect()
    // for the path replaces it.
    state_ = ConnectState::Timeout;
    callConnectCallback(nullptr);
    if (socket_) {
        socket_->setDelegate(nullptr);
        socket_->disconnect();
        socket_.reset();
    }
}

void QfnSocketIOClient::onReceiveEvent(SocketIOClient*, const std::string& eventJson) {
    using Type = Value::Type;
    // The handler may close this client.
    engine::Handle<QfnSocketIOClient> self(this);
    auto drop = [this](const std::string& name, const char* reason) {
        engine::logf(engine::LogLevel::Warning, kLogArea, "{}: event \"{}\" dropped: {}", path_, name, reason);
    };

    ValueMap event = qfn::JSON::decodeObjectFromString(eventJson);
    if (!EngineUtils::checkValueMap(event, "name", Type::String)) return drop("", "no event name");
    const std::string name = event["name"].asString();
    auto handler = handlers_.find(name);
    if (handler == handlers_.end()) return drop(name, "no handler");
    if (!EngineUtils::checkValueMap(event, "args", Type::Vector)) return drop(name, "no arguments");
    const engine::ValueVector& args = event["args"].asValueVector();
    if (args.empty() || args[0].type() != Type::String) return drop(name, "the first argument is not a text");

    ValueMap frame = qfn::JSON::decodeObjectFromString(args[0].asString());
    // Two frame shapes are accepted. {"data": ..., "h": ...} has no code and is read from "data";
    // {"c": 1, "r": ..., "h": ...} is read from "r". Any other integer in "c", such as 0, drops
    // the event.
    std::string payloadKey = "data";
    if (EngineUtils::checkValueMap(frame, "c", Type::Int)) {
        if (frame["c"].asInt() != 1) {
            engine::logf(engine::LogLevel::Warning, kLogArea, "{}: event \"{}\" dropped: return code {}", path_, name,
                         frame["c"].asInt());
            return;
        }
        payloadKey = "r";
    }
    if (!EngineUtils::checkValueMap(frame, payloadKey, Type::String)) return drop(name, "no payload");
    if (!EngineUtils::checkValueMap(frame, "h", Type::String)) return drop(name, "no signature");
    const std::vector<uint8_t> bytes = qfn::base64Decode(frame[payloadKey].asString());
    const std::string text(bytes.begin(), bytes.end());
    // Verified before parsing, so the handler gets no data from a frame whose signature fails.
    if (!httpHelper()->verifyResponse(frame["h"].asString(), text)) return drop(name, "the signature does not hold");

    bool wellFormed = false;
    ValueMap data = qfn::JSON::decodeObjectFromString(text, wellFormed);
    if (!wellFormed) return drop(name, "the payload is not a JSON object");
    // A copy is called because the handler may use on() to replace itself in handlers_ while it is
    // still running.
    EventHandler call = handler->second;
    call(data);
}

void QfnSocketIOClient::cancelTimeout() {
    if (timeoutNode_ && timeoutAction_) timeoutNode_->stopAction(timeoutAction_.get());
    // Clearing both handles makes a repeated call do nothing, which matters because several
    // endings of a connection pass through here.
    timeoutAction_.reset();
    timeoutNode_.reset();
}
