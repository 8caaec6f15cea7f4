#pragma once

#include <string>

#include <rapidjson/document.h>

#include "java/Object.h"

// The return code of a request the server refuses (a rule broken, too little to pay with).
inline constexpr int kRefused = 91;
// The fixture account most tests play.
inline constexpr const char* kReturning = "fixture-returning";

// Signs requests and checks replies the way the game does, with the client's RSA stand-in and
// the public key the settings name, and posts them to the local server over loopback.
class SignedClient {
public:
    struct Reply {
        int status = 0;         // HTTP status, 0 when the transfer failed
        std::string body;
        bool parsed = false;    // the body is an envelope object
        int code = 0;           // "c"
        std::string result;     // "r", Base64-decoded
        std::string signature;  // "h"
    };

    explicit SignedClient(int port);

    // "digest=" + URL-encoded Base64 of the encrypted MD5 hex + "&data=" + URL-encoded JSON.
    std::string formBody(const std::string& json) const;
    std::string formBody(const std::string& json, const std::string& digestOf) const;
    Reply post(const std::string& path, const std::string& body, const std::string& userAgent = "test-agent") const;
    Reply postJson(const std::string& path, const std::string& json) const { return post(path, formBody(json)); }
    // Verifies a signature over a payload as the game's reply check does.
    bool verify(const std::string& signature, const std::string& payload) const;

    // Whether the reply says its change was made: the shops answer a purchase the account cannot
    // pay for with code 1 and an "error" text, or "result" 0, and the present box one it cannot
    // give with a "failure", as the game expects them to.
    static bool made(const Reply& reply);
    // A reply's result (or any JSON text) as a document; a parse error shows as HasParseError().
    static rapidjson::Document json(const std::string& text);

    static std::string urlEncode(const std::string& text);
    // The game's common parameters with the given uuid, and extra members (JSON text without braces).
    static std::string commonParameters(const std::string& extra = "");
    static std::string commonParametersOf(const std::string& uuid, const std::string& extra = "");

private:
    int port_;
    java::ObjectRef key_;
};
