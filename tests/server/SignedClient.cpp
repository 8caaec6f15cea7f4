#include "SignedClient.h"

#include <httplib.h>
#include <rapidjson/document.h>

#include "engine/Settings.h"
#include "java/Calls.h"
#include "java/ClassNames.h"
#include "java/Crypto.h"

using namespace java;

SignedClient::SignedClient(int port) : port_(port) {
    key_ = callStaticObject(classes::kQfnCryptoRSA, "loadPublicKey", "(Ljava/lang/String;)Ljava/security/PublicKey;",
                            {Value(engine::Settings::shared().publicKeyFile())});
}

std::string SignedClient::urlEncode(const std::string& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

std::string SignedClient::commonParameters(const std::string& extra) { return commonParametersOf("", extra); }

std::string SignedClient::commonParametersOf(const std::string& uuid, const std::string& extra) {
    std::string json = R"({"uuid":")" + uuid + R"(","verUp_flg":1,"os_type":2,"update_flg":1,"change_day_flg":1,"mainte_flg":1)";
    if (!extra.empty()) json += "," + extra;
    return json + "}";
}

std::string SignedClient::formBody(const std::string& json) const { return formBody(json, json); }

std::string SignedClient::formBody(const std::string& json, const std::string& digestOf) const {
    Bytes cipher = callStaticBytes(classes::kQfnCryptoRSA, "encrypt", "(Ljava/security/PublicKey;[B)[B",
                                   {Value(key_), Value(toBytes(Crypto::md5Hex(digestOf)))});
    return "digest=" + urlEncode(Crypto::base64Encode(cipher)) + "&data=" + urlEncode(json);
}

SignedClient::Reply SignedClient::post(const std::string& path, const std::string& body,
                                       const std::string& userAgent) const {
    Reply reply;
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(20, 0);
    httplib::Headers headers{{"User-Agent", userAgent}};
    auto res = client.Post(path.c_str(), headers, body, "application/x-www-form-urlencoded");
    if (!res) return reply;
    reply.status = res->status;
    reply.body = res->body;
    rapidjson::Document d;
    d.Parse(res->body.c_str());
    if (d.HasParseError() || !d.IsObject()) return reply;
    reply.parsed = true;
    if (d.HasMember("c") && d["c"].IsInt()) reply.code = d["c"].GetInt();
    if (d.HasMember("r") && d["r"].IsString()) reply.result = toText(Crypto::base64Decode(d["r"].GetString()));
    if (d.HasMember("h") && d["h"].IsString()) reply.signature = d["h"].GetString();
    return reply;
}

bool SignedClient::verify(const std::string& signature, const std::string& payload) const {
    return callStaticBool(classes::kQfnCryptoRSA, "verify", "(Ljava/security/PublicKey;[B[B)Z",
                          {Value(key_), Value(toBytes(Crypto::md5Hex(payload))), Value(Crypto::base64Decode(signature))});
}

rapidjson::Document SignedClient::json(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    return document;
}

bool SignedClient::made(const Reply& reply) {
    if (reply.code != 1) return false;
    rapidjson::Document result = json(reply.result);
    if (!result.IsObject()) return true;
    if (result.HasMember("error") || result.HasMember("failure")) return false;
    return !(result.HasMember("result") && result["result"].IsInt() && result["result"].GetInt() == 0);
}
