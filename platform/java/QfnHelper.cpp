/*
 * Answers the Java helper class's static calls without keeping state of its own: each lambda put
 * into the Registry reads Settings or calls Crypto and wraps the result in a Value. An empty Value
 * is Java's null and stands for null input or a failed AES call. The virtual id also seeds the
 * push token of QfnRemoteNotification, so a change in how it is derived changes that token too.
 */
#include "java/QfnHelper.h"

#include <fstream>
#include <sstream>

#include "engine/Settings.h"
#include "java/ClassNames.h"
#include "java/Crypto.h"
#include "java/Registry.h"

namespace java {
namespace {

const char* kStringNoArgs = "()Ljava/lang/String;";

std::string readFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

std::string QfnHelper::userAgentSuffix() { return " (Linux; " + engine::Settings::shared().appIdentifier() + ")"; }

std::string QfnHelper::virtualUdid() {
    std::string configured = engine::Settings::shared().string("device.virtualUdid");
    if (!configured.empty()) return configured;
    std::string machine = readFirstLine("/etc/machine-id");
    if (machine.empty()) machine = readFirstLine("/proc/sys/kernel/random/boot_id");
    // The app identifier is part of the hashed text, so two apps on one machine get different ids.
    Bytes digest = Crypto::sha256(toBytes(machine + "/" + engine::Settings::shared().appIdentifier()));
    digest.resize(8);  // the phone's id is 64 bits written in hex
    return Crypto::hex(digest);
}

std::string QfnHelper::randomUuid() {
    Bytes b = Crypto::randomBytes(16);
    // A short buffer has to stop here: substr below throws when its offset lies past the end of
    // the text.
    if (b.size() != 16) return {};
    // The high half of byte 6 becomes the UUID version, 4: 0xab turns into 0x4b.
    b[6] = static_cast<uint8_t>((b[6] & 0x0f) | 0x40);
    // The top two bits of byte 8 become 10, the RFC variant: 0xff turns into 0xbf, so the fourth
    // group starts with 8, 9, a or b.
    b[8] = static_cast<uint8_t>((b[8] & 0x3f) | 0x80);
    std::string h = Crypto::hex(b);
    return h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + h.substr(16, 4) + "-" + h.substr(20);
}

void QfnHelper::registerMethods(Registry& r) {
    using namespace classes;
    r.addStatic(kQfnHelper, "getProductName", kStringNoArgs,
                [](const Arguments&) { return Value(engine::Settings::shared().productName()); });
    r.addStatic(kQfnHelper, "getBuildVersion", kStringNoArgs,
                [](const Arguments&) { return Value(engine::Settings::shared().buildVersion()); });
    r.addStatic(kQfnHelper, "getDisplayVersion", kStringNoArgs,
                [](const Arguments&) { return Value(engine::Settings::shared().displayVersion()); });
    r.addStatic(kQfnHelper, "genRandomUUID", kStringNoArgs, [](const Arguments&) { return Value(randomUuid()); });
    r.addStatic(kQfnHelper, "getVirtualUDID", kStringNoArgs, [](const Arguments&) { return Value(virtualUdid()); });
    r.addStatic(kQfnHelper, "genUserAgent", "(Ljava/lang/String;)Ljava/lang/String;", [](const Arguments& a) {
        if (a[0].isNull()) return Value();
        return Value(a[0].asString() + userAgentSuffix());
    });
    // Key bytes, data bytes -> nonce, ciphertext and tag; null when the key is not 16 bytes.
    r.addStatic(kQfnHelper, "encryptAES", "([B[B)[B", [](const Arguments& a) {
        Bytes out = Crypto::aesEncrypt(a[0].asBytes(), a[1].asBytes());
        return out.empty() ? Value() : Value(std::move(out));
    });
    // Null when the data was changed, cut short or sealed under another key.
    r.addStatic(kQfnHelper, "decryptAES", "([B[B)[B", [](const Arguments& a) {
        auto plain = Crypto::aesDecrypt(a[0].asBytes(), a[1].asBytes());
        // The optional keeps failure apart from success: data that decrypts to zero bytes gives an
        // empty array, not null.
        return plain ? Value(std::move(*plain)) : Value();
    });
}

}  // namespace java
