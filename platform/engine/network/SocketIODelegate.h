#pragma once

#include <string>

namespace engine::net {

class SocketIOClient;

// Hears what happens to one socket.io connection, always on the main thread. A connection ends
// with exactly one of `onClose` (the server closed it, or it was lost after connecting) and
// `onError` (it could not be made, the server refused the namespace, or the server fell silent);
// nothing follows either, so the delegate may go away inside them. After the owner calls
// `disconnect`, the delegate hears nothing more.
class SocketIODelegate {
public:
    virtual ~SocketIODelegate() = default;

    // The namespace accepted the connection; the socket id is known from here on.
    virtual void onConnect(SocketIOClient* client) = 0;
    // An event nobody registered a handler for, named "message" (what a server's plain `send`
    // produces), as the event's JSON text {"name": "message", "args": [...]}.
    virtual void onMessage(SocketIOClient* client, const std::string& eventJson) = 0;
    virtual void onClose(SocketIOClient* client) = 0;
    virtual void onError(SocketIOClient* client, const std::string& error) = 0;
};

}  // namespace engine::net
