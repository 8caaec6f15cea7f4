#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/RefCounted.h"

namespace engine::net {

class SocketIOConnection;
class SocketIODelegate;

// One socket.io connection to one namespace, as the main thread sees it. The network work runs
// on the connection's own thread; the delegate and the event handlers are called on the main
// thread, at the main-thread queue's next run.
//
// The engine keeps a client alive while its connection is open, from `connect` until it ends
// (the delegate's close or error has run) or `disconnect` is called; a holder that needs it
// longer retains it.
class SocketIOClient : public RefCounted {
public:
    // Receives the event as the JSON text {"name": ..., "args": [...]}.
    using EventHandler = std::function<void(SocketIOClient* client, const std::string& eventJson)>;

    // creation: starts connecting to `url` ("http://host:port/namespace", or "ws://..."). Null
    // when the URL cannot be used or `authJson` is given and is not a JSON object; then no
    // delegate call follows. Failures of the connection itself reach the delegate's `onError`.
    static SocketIOClient* connect(const std::string& url, SocketIODelegate* delegate,
                                   const std::string& authJson = std::string());
    bool init(const std::string& url, SocketIODelegate* delegate, const std::string& authJson);
    ~SocketIOClient() override;

    // The User-Agent of every WebSocket handshake that starts from now on.
    static void setUserAgent(const std::string& userAgent);
    static std::string userAgent();
    // Disconnects every open client (the app's shutdown).
    static void disconnectAll();
    static size_t openCount();
    // The open clients whose namespace has not accepted them yet (main thread).
    static size_t connectingCount();

    // events
    // Routes the event of that name to `handler`, replacing an earlier one.
    void on(const std::string& event, EventHandler handler);
    // Sends the event with one text argument; events emitted before the namespace accepted the
    // connection go out as soon as it has. Does nothing once the connection has ended.
    void emit(const std::string& event, const std::string& argument);
    // Leaves the namespace and closes the connection; the delegate hears nothing more.
    void disconnect();

    // state
    const std::string& url() const { return url_; }
    const std::string& nameSpace() const { return nameSpace_; }
    // The namespace's socket id, empty until connected.
    const std::string& socketId() const { return socketId_; }
    bool isConnected() const { return connected_; }
    // True once the connection has ended or was disconnected.
    bool isFinished() const { return finished_; }
    SocketIODelegate* delegate() const { return delegate_; }
    void setDelegate(SocketIODelegate* delegate) { delegate_ = delegate; }

private:
    struct AliveToken {
        bool alive = true;
    };

    void handle(int kind, const std::string& text, const std::string& eventJson);
    void finish();

    std::string url_;
    std::string nameSpace_;
    SocketIODelegate* delegate_ = nullptr;
    std::map<std::string, EventHandler> handlers_;
    std::string socketId_;
    bool connected_ = false;
    bool finished_ = false;
    std::shared_ptr<AliveToken> token_;
    std::unique_ptr<SocketIOConnection> connection_;
};

}  // namespace engine::net
