// Socket.io frames as the connection reads them off the wire, and the addresses it connects to.
#include "engine/network/SocketIOAddress.h"
#include "engine/network/SocketIOPacket.h"
#include "support/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEnvironment::shared();
    const std::string text = fuzz::textOf(data, size);
    using engine::net::SocketIOPacket;
    if (std::optional<SocketIOPacket> packet = SocketIOPacket::parse(text)) {
        std::string name;
        (void)SocketIOPacket::eventJson(packet->payload, &name);
        (void)SocketIOPacket::stringMember(packet->payload, "sid");
    }
    // The engine.io open packet and the handshake's members.
    (void)SocketIOPacket::stringMember(text, "sid");
    (void)engine::net::SocketIOAddress::parse(text);
    return 0;
}
