/*
 * Checks, without any socket, how URLs, packets and events are turned from text into fields and
 * back. The larger tests walk a table, and SCOPED_TRACE names the row that failed. Parsing takes a
 * packet without the leading 4 of an Engine.IO message, while the frame writers put it in front:
 * parse reads "1/versus," and disconnectFrame writes "41/versus,". Malformed input to the parse
 * functions and to eventJson gives an empty optional.
 */
#include <gtest/gtest.h>

#include "engine/network/SocketIOAddress.h"
#include "engine/network/SocketIOPacket.h"

using engine::net::SocketIOAddress;
using engine::net::SocketIOPacket;

namespace {

TEST(SocketIOAddressTest, ReadsHostPortNamespaceAndQuery) {
    struct Case {
        const char* url;
        const char* host;
        const char* port;
        const char* nameSpace;
        const char* target;
    };
    // The scheme is matched without regard to case, the port defaults to 80, a trailing slash is
    // cut from the namespace and a fragment is dropped. The URL's own query goes behind the fixed
    // parameters as written, so "%41" isn't decoded.
    const Case cases[] = {
        {"http://127.0.0.1:3333/versus", "127.0.0.1", "3333", "/versus",
         "/socket.io/?EIO=4&transport=websocket"},
        {"ws://localhost/", "localhost", "80", "/", "/socket.io/?EIO=4&transport=websocket"},
        {"HTTP://game.example.com:8080", "game.example.com", "8080", "/",
         "/socket.io/?EIO=4&transport=websocket"},
        {"http://host:1/a/b/?room=2&k=%41", "host", "1", "/a/b",
         "/socket.io/?EIO=4&transport=websocket&room=2&k=%41"},
        {"http://host:65535/versus#part", "host", "65535", "/versus",
         "/socket.io/?EIO=4&transport=websocket"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::optional<SocketIOAddress> address = SocketIOAddress::parse(c.url);
        ASSERT_TRUE(address.has_value());
        EXPECT_EQ(address->host, c.host);
        EXPECT_EQ(address->port, c.port);
        EXPECT_EQ(address->nameSpace, c.nameSpace);
        EXPECT_EQ(address->handshakeTarget(), c.target);
    }
    // Port 80 is the default for http and is left out of the Host header, while 3333 has to be
    // named.
    EXPECT_EQ(SocketIOAddress::parse("http://h:80/x")->hostHeader(), "h");
    EXPECT_EQ(SocketIOAddress::parse("http://h:3333/x")->hostHeader(), "h:3333");
}

TEST(SocketIOAddressTest, RefusesWhatCannotBeUsed) {
    // Ports run from 1 to 65535, so 0 and 65536 are refused although 65535 passes in the test
    // above. Spaces and line breaks would split the lines of an HTTP request made from these
    // parts.
    const char* bad[] = {
        "",
        "versus",
        "/versus",
        "https://host/versus",      // no TLS here
        "ftp://host/versus",
        "http:///versus",           // no host
        "http://host:/versus",
        "http://host:0/versus",
        "http://host:65536/versus",
        "http://host:12ab/versus",
        "http://ho st/versus",
        "http://host/ver sus",
        "http://host/versus\r\nX-Evil: 1",
        "http://host/a,b",          // a comma would end the namespace inside a packet
        "http://host/versus?a=\"b\"",
    };
    for (const char* url : bad) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(SocketIOAddress::parse(url).has_value());
    }
}

TEST(SocketIOPacketTest, ParsesTypeNamespaceAckAndPayload) {
    struct Case {
        const char* text;
        SocketIOPacket::Type type;
        const char* nameSpace;
        // Set to -1 when the packet carries no ack id.
        long long ackId;
        const char* payload;
    };
    // Read from the left, 2/versus,12["a"] gives type 2, the namespace up to the comma, ack id 12
    // and the rest as payload. A missing namespace means "/", and the comma may be absent when
    // nothing follows it. In "51-" the 5 is the type and the 1 before the dash counts the
    // attachments.
    const Case cases[] = {
        {"0/versus,{\"sid\":\"abc\"}", SocketIOPacket::Connect, "/versus", -1, "{\"sid\":\"abc\"}"},
        {"0{\"sid\":\"abc\"}", SocketIOPacket::Connect, "/", -1, "{\"sid\":\"abc\"}"},
        {"1/versus,", SocketIOPacket::Disconnect, "/versus", -1, ""},
        {"1/versus", SocketIOPacket::Disconnect, "/versus", -1, ""},
        {"2[\"a\",1]", SocketIOPacket::Event, "/", -1, "[\"a\",1]"},
        {"2/versus,12[\"a\"]", SocketIOPacket::Event, "/versus", 12, "[\"a\"]"},
        {"3/versus,7[]", SocketIOPacket::Ack, "/versus", 7, "[]"},
        {"4/versus,{\"message\":\"no\"}", SocketIOPacket::ConnectError, "/versus", -1,
         "{\"message\":\"no\"}"},
        {"51-/versus,[\"b\",{\"_placeholder\":true,\"num\":0}]", SocketIOPacket::BinaryEvent,
         "/versus", -1, "[\"b\",{\"_placeholder\":true,\"num\":0}]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<SocketIOPacket> packet = SocketIOPacket::parse(c.text);
        ASSERT_TRUE(packet.has_value());
        EXPECT_EQ(packet->type, c.type);
        EXPECT_EQ(packet->nameSpace, c.nameSpace);
        EXPECT_EQ(packet->ackId, c.ackId);
        EXPECT_EQ(packet->payload, c.payload);
    }
    EXPECT_FALSE(SocketIOPacket::parse("").has_value());
    EXPECT_FALSE(SocketIOPacket::parse("9[]").has_value());
    EXPECT_FALSE(SocketIOPacket::parse("x").has_value());
    // A binary event needs the dash after its attachment count.
    EXPECT_FALSE(SocketIOPacket::parse("51/versus,[]").has_value());
}

TEST(SocketIOPacketTest, WritesFramesWithEscapedText) {
    EXPECT_EQ(SocketIOPacket::connectFrame("/versus", ""), "40/versus,");
    EXPECT_EQ(SocketIOPacket::connectFrame("/", "{\"token\":\"t\"}"), "40{\"token\":\"t\"}");
    EXPECT_EQ(SocketIOPacket::disconnectFrame("/versus"), "41/versus,");
    EXPECT_EQ(SocketIOPacket::disconnectFrame("/"), "41");
    // The argument goes out as a JSON string even when it holds JSON itself, so its quotes are
    // escaped and the receiver gets text, not an object.
    EXPECT_EQ(SocketIOPacket::eventFrame("/versus", "join", "{\"data\":\"QUJD\",\"h\":\"x\"}"),
              "42/versus,[\"join\",\"{\\\"data\\\":\\\"QUJD\\\",\\\"h\\\":\\\"x\\\"}\"]");
    EXPECT_EQ(SocketIOPacket::eventFrame("/", "say", "対戦\n\\"), "42[\"say\",\"対戦\\n\\\\\"]");
}

TEST(SocketIOPacketTest, TurnsEventArraysIntoNameAndArgs) {
    std::string name;
    EXPECT_EQ(SocketIOPacket::eventJson("[\"echo\",\"対戦\",{\"a\":1},[2,null]]", &name),
              "{\"name\":\"echo\",\"args\":[\"対戦\",{\"a\":1},[2,null]]}");
    EXPECT_EQ(name, "echo");
    EXPECT_EQ(SocketIOPacket::eventJson("[\"ping\"]", &name), "{\"name\":\"ping\",\"args\":[]}");
    // In order: no text, no name, a name that isn't a string, an object in place of an array, an
    // array left open, and a bare string.
    for (const char* bad : {"", "[]", "[1,\"a\"]", "{\"name\":\"a\"}", "[\"a\"", "\"a\""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(SocketIOPacket::eventJson(bad, &name).has_value());
    }
    EXPECT_EQ(SocketIOPacket::stringMember("{\"sid\":\"s1\"}", "sid"), "s1");
    // A number isn't converted to text. The result is the same as for input that isn't JSON, so a
    // caller can't tell the two apart.
    EXPECT_EQ(SocketIOPacket::stringMember("{\"sid\":5}", "sid"), "");
    EXPECT_EQ(SocketIOPacket::stringMember("not json", "sid"), "");
}

}  // namespace
