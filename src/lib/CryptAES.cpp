/*
 * Holds one optional 16-byte AES key and hands it with the data to the Java helper, which does the
 * actual encryption. Every public encrypt and decrypt, static or not, ends in call(), where a
 * missing key gives an empty result without reaching Java. The key buffer is wiped whenever it is
 * replaced or dropped, so changes of key go through clear(); a move only hands the buffer over.
 */
#include "lib/CryptAES.h"

#include <cstring>

#include <openssl/crypto.h>

#include "engine/Settings.h"
#include "java/Calls.h"
#include "java/ClassNames.h"
#include "lib/Base64.h"

namespace qfn {

CryptAES::CryptAES(const CryptAES& other) {
    setKey(other.key_.get());
}

CryptAES& CryptAES::operator=(const CryptAES& other) {
    if (this != &other) setKey(other.key_.get());
    return *this;
}

CryptAES& CryptAES::operator=(CryptAES&& other) noexcept {
    if (this != &other) {
        // The old key must be wiped here: assigning over the unique_ptr alone would free the
        // buffer with the key still in it. The moved-from object ends without a key.
        clear();
        key_ = std::move(other.key_);
    }
    return *this;
}

CryptAES::~CryptAES() {
    clear();
}

void CryptAES::clear() {
    // The key is a shared secret: wipe it before the memory goes back to the heap.
    if (key_) OPENSSL_cleanse(key_.get(), kKeyLength);
    key_.reset();
}

void CryptAES::setKey(const uint8_t* key) {
    if (!key) {
        clear();
        return;
    }
    // The copy is made before clear() wipes the old buffer, so a pointer to this object's own key
    // still works, and a failed allocation leaves the old key in place.
    auto copy = std::make_unique<uint8_t[]>(kKeyLength);
    std::memcpy(copy.get(), key, kKeyLength);
    clear();
    key_ = std::move(copy);
}

void CryptAES::setKey(const std::string& key) {
    if (key.size() != kKeyLength) {
        clear();
        return;
    }
    setKey(reinterpret_cast<const uint8_t*>(key.data()));
}

std::vector<uint8_t> CryptAES::call(const char* method, const uint8_t* bytes, size_t length) const {
    if (!key_) return {};
    java::Bytes key(key_.get(), key_.get() + kKeyLength);
    java::Bytes data;
    // Null or zero-length input becomes an empty array and still goes to Java; only a missing key
    // stops the call.
    if (bytes && length > 0) data.assign(bytes, bytes + length);
    java::Bytes result = java::callStaticBytes(java::classes::kQfnHelper, method, "([B[B)[B",
                                               {java::Value(std::move(key)), java::Value(std::move(data))});
    return result;
}

std::vector<uint8_t> CryptAES::encrypt(const uint8_t* bytes, size_t length) const {
    return call("encryptAES", bytes, length);
}

std::vector<uint8_t> CryptAES::decrypt(const uint8_t* bytes, size_t length) const {
    return call("decryptAES", bytes, length);
}

std::vector<uint8_t> CryptAES::encrypt(const std::vector<uint8_t>& data) const {
    return encrypt(data.data(), data.size());
}

std::vector<uint8_t> CryptAES::decrypt(const std::vector<uint8_t>& data) const {
    return decrypt(data.data(), data.size());
}

std::vector<uint8_t> CryptAES::encrypt128(const std::string& key, const uint8_t* bytes, size_t length) {
    // The temporary object wipes its key copy when the statement ends. A key that is not 16 bytes,
    // say 15 characters, leaves it keyless, and the result is empty.
    return CryptAES(key).encrypt(bytes, length);
}

std::vector<uint8_t> CryptAES::encrypt128(const std::string& key, const std::vector<uint8_t>& data) {
    return CryptAES(key).encrypt(data);
}

std::vector<uint8_t> CryptAES::decrypt128(const std::string& key, const uint8_t* bytes, size_t length) {
    return CryptAES(key).decrypt(bytes, length);
}

std::vector<uint8_t> CryptAES::decrypt128(const std::string& key, const std::vector<uint8_t>& data) {
    return CryptAES(key).decrypt(data);
}

std::string encAES128AndBase64(const std::string& key, const std::string& text) {
    return base64Encode(CryptAES::encrypt128(key, reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string decAES128AndBase64(const std::string& key, const std::string& base64) {
    std::vector<uint8_t> plain = CryptAES::decrypt128(key, base64Decode(base64));
    return std::string(plain.begin(), plain.end());
}

std::string settingAESKey(const std::string& role) { return engine::Settings::shared().aesKey(role); }

}  // namespace qfn
