#pragma once

#include <optional>
#include <string>

namespace engine::net {

// Where a socket.io connection goes, read from a URL such as "http://127.0.0.1:3333/versus":
// the URL's path is the socket.io namespace, and the engine.io endpoint is always "/socket.io/".
struct SocketIOAddress {
    std::string host;
    std::string port;
    // Starts with "/"; "/" is the main namespace.
    std::string nameSpace;
    // The URL's query without "?", passed on to the server with the engine.io parameters.
    std::string query;

    // Accepts "http" and "ws" URLs; anything else, a missing host, a bad port, or characters
    // that have no place in a URL (spaces, controls, a comma in the namespace) give nothing.
    static std::optional<SocketIOAddress> parse(const std::string& url);

    // The request target of the WebSocket handshake.
    std::string handshakeTarget() const;
    // The Host header's value.
    std::string hostHeader() const;
};

}  // namespace engine::net
