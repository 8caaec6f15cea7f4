/*
 * Turns incoming frame text into packets and builds outgoing frames as strings. `parse` peels the
 * fields off the front in wire order and leaves the rest as an unchecked payload, which
 * `eventJson` and `stringMember` later read as JSON. Outgoing frames begin with the engine.io "4"
 * and the packet type digit. No state is kept between calls.
 */
#include "engine/network/SocketIOPacket.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/JsonReader.h"

namespace engine::net {

namespace {

// The main namespace is left out of the frame; "/chat" becomes "/chat,".
std::string prefix(const std::string& nameSpace) {
    return nameSpace == "/" ? std::string() : nameSpace + ",";
}

}  // namespace

// For example, `2/chat,12["hi"]` gives Event, "/chat", ackId 12 and the payload `["hi"]`.
std::optional<SocketIOPacket> SocketIOPacket::parse(std::string_view text) {
    // This range check is what makes the cast to Type below valid.
    if (text.empty() || text[0] < '0' || text[0] > '6') return std::nullopt;
    SocketIOPacket packet;
    packet.type = static_cast<Type>(text[0] - '0');
    text.remove_prefix(1);
    if (packet.type == BinaryEvent || packet.type == BinaryAck) {
        // "<attachments>-" comes first; the attachments follow as binary frames.
        size_t dash = text.find('-');
        if (dash == std::string_view::npos) return std::nullopt;
        text.remove_prefix(dash + 1);
    }
    if (!text.empty() && text[0] == '/') {
        size_t comma = text.find(',');
        // Without a comma the whole rest is the namespace: "1/chat" gives "/chat" and an empty
        // payload.
        packet.nameSpace = std::string(text.substr(0, comma));
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    size_t digits = 0;
    // Eighteen digits fit in a long long, so `stoll` cannot throw for range.
    while (digits < text.size() && digits < 18 && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    if (digits > 0) {
        packet.ackId = std::stoll(std::string(text.substr(0, digits)));
        text.remove_prefix(digits);
    }
    packet.payload = std::string(text);
    return packet;
}

std::string SocketIOPacket::connectFrame(const std::string& nameSpace, const std::string& authJson) {
    return "40" + prefix(nameSpace) + authJson;
}

std::string SocketIOPacket::disconnectFrame(const std::string& nameSpace) {
    return "41" + prefix(nameSpace);
}

// The argument is written as a JSON string even if it holds JSON text itself; the writer escapes
// quotes in it.
std::string SocketIOPacket::eventFrame(const std::string& nameSpace, const std::string& name,
                                       const std::string& argument) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    writer.String(name.data(), static_cast<rapidjson::SizeType>(name.size()));
    writer.String(argument.data(), static_cast<rapidjson::SizeType>(argument.size()));
    writer.EndArray();
    return "42" + prefix(nameSpace) + std::string(buffer.GetString(), buffer.GetSize());
}

// `["move",1,2]` becomes `{"name":"move","args":[1,2]}`. `name` may be null and is left untouched
// on failure.
std::optional<std::string> SocketIOPacket::eventJson(const std::string& payload, std::string* name) {
    rapidjson::Document document;
    // The order matters: element 0 may be read only once the document is known to be a non-empty
    // array.
    if (!JsonReader::parse(payload, document) || !document.IsArray() || document.Empty() ||
        !document[0].IsString())
        return std::nullopt;
    if (name) name->assign(document[0].GetString(), document[0].GetStringLength());

    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("name");
    document[0].Accept(writer);
    writer.Key("args");
    writer.StartArray();
    for (rapidjson::SizeType i = 1; i < document.Size(); ++i) document[i].Accept(writer);
    writer.EndArray();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

// Bad JSON, a missing member and a non-string value all give an empty string.
std::string SocketIOPacket::stringMember(const std::string& payload, const char* member) {
    rapidjson::Document document;
    if (!JsonReader::parse(payload, document) || !document.IsObject()) return {};
    auto it = document.FindMember(member);
    if (it == document.MemberEnd() || !it->value.IsString()) return {};
    return std::string(it->value.GetString(), it->value.GetStringLength());
}

}  // namespace engine::net
