#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

// One socket.io (protocol 5) packet as it travels inside an engine.io message frame ("4...").
struct SocketIOPacket {
    enum Type {
        Connect = 0,
        Disconnect = 1,
        Event = 2,
        Ack = 3,
        ConnectError = 4,
        BinaryEvent = 5,
        BinaryAck = 6,
    };

    Type type = Event;
    // "/" for the main namespace.
    std::string nameSpace = "/";
    // The acknowledgement id the sender asked for, -1 when none.
    long long ackId = -1;
    // The JSON payload that follows, possibly empty.
    std::string payload;

    // Reads the socket.io part of a frame (what follows the engine.io "4"); nothing when it is
    // not a packet.
    static std::optional<SocketIOPacket> parse(std::string_view text);

    // Whole engine.io frames, ready to write.
    static std::string connectFrame(const std::string& nameSpace, const std::string& authJson);
    static std::string disconnectFrame(const std::string& nameSpace);
    static std::string eventFrame(const std::string& nameSpace, const std::string& name,
                                  const std::string& argument);

    // An event payload ["name", args...] as the JSON text {"name": ..., "args": [...]}; nothing
    // when it is not an array led by a string. `name` receives the event's name.
    static std::optional<std::string> eventJson(const std::string& payload, std::string* name);
    // The "sid" of a connect packet's payload, or the "message" of a connect error's.
    static std::string stringMember(const std::string& payload, const char* member);
};

}  // namespace engine::net
