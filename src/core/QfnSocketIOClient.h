#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/RefCounted.h"
#include "engine/Value.h"
#include "engine/network/SocketIOClient.h"
#include "engine/network/SocketIODelegate.h"

// One real-time connection to one socket.io namespace of the real-time host. Outgoing events
// travel as signed frames built from the game API's common parameters; incoming frames reach
// their handler only when the server's signature holds. Owned by `QfnSocketIO`, one per
// namespace path. Main thread only.
class QfnSocketIOClient : public engine::RefCounted, public engine::net::SocketIODelegate {
public:
    enum class ConnectState { Connected = 1, Connecting = 2, Timeout = 3, Closed = 4 };

    using EventHandler = std::function<void(engine::ValueMap& data)>;
    // Receives the client once connected, or null when the connection failed or timed out.
    using ConnectCallback = std::function<void(QfnSocketIOClient* client)>;

    // Engine seconds a connection with a callback may take before it is given up.
    static constexpr float kConnectTimeout = 30.0f;

    // creation
    // Starts connecting to the real-time host's namespace `path` (which starts with "/"). Null,
    // with no callback to follow, when the path or the host cannot be used.
    static QfnSocketIOClient* create(const std::string& path, ConnectCallback callback);
    QfnSocketIOClient() = default;  // public for createObject; use create()
    ~QfnSocketIOClient() override;
    bool init(const std::string& path, ConnectCallback callback);

    // events; both false, changing nothing, unless connected
    // Routes the event of that name to `handler` (replacing an earlier one).
    bool on(const std::string& event, EventHandler handler);
    // Sends the event with the common parameters and the caller's keys (a common key wins).
    bool emit(const std::string& event, const engine::ValueMap& params);
    // Lets the manager drop this connection.
    void close();
    // Ends a connection still under way without a word: neither its answer nor its timeout
    // reaches the callback any more.
    void abandon();

    // state
    ConnectState getState() const { return state_; }
    void setState(ConnectState state) { state_ = state; }
    const std::string& path() const { return path_; }
    // The engine's connection, null after a timeout.
    engine::net::SocketIOClient* socketClient() const { return socket_.get(); }
    // "http://" + real-time host + ":" + port + path.
    static std::string urlOf(const std::string& path);

    // callbacks (the engine connection's delegate and event routing, and the timeout)
    void onConnect(engine::net::SocketIOClient* client) override;
    void onMessage(engine::net::SocketIOClient* client, const std::string& eventJson) override;
    void onClose(engine::net::SocketIOClient* client) override;
    void onError(engine::net::SocketIOClient* client, const std::string& error) override;
    void callbackTimeout();
    // The event's JSON text {"name": ..., "args": [frame text, ...]}.
    void onReceiveEvent(engine::net::SocketIOClient* client, const std::string& eventJson);

private:
    // Stops this connection's own timeout; other connections' timeouts on the same node run on.
    void cancelTimeout();
    void callConnectCallback(QfnSocketIOClient* client);

    ConnectState state_ = ConnectState::Connecting;
    engine::Handle<engine::net::SocketIOClient> socket_;
    std::string path_;
    std::map<std::string, EventHandler> handlers_;
    ConnectCallback connectCallback_;
    engine::Handle<engine::Node> timeoutNode_;
    engine::Handle<engine::Action> timeoutAction_;
};
