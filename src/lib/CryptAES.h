#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qfn {

// AES-128 through the app's Java helper. The cipher itself is the Java side's; tampered or
// foreign data decrypts to empty data.
class CryptAES {
public:
    static constexpr size_t kKeyLength = 16;

    // creation
    CryptAES() = default;
    explicit CryptAES(const std::string& key) { setKey(key); }
    CryptAES(const CryptAES& other);
    CryptAES(CryptAES&& other) noexcept : key_(std::move(other.key_)) {}
    CryptAES& operator=(const CryptAES& other);
    CryptAES& operator=(CryptAES&& other) noexcept;
    ~CryptAES();

    // state
    // Keeps a copy of a 16-byte key; null, or a key of another length, clears it (a short key
    // read as 16 bytes would read past its end).
    void setKey(const uint8_t* key);
    void setKey(const std::string& key);
    bool hasKey() const { return static_cast<bool>(key_); }

    // Empty without a key, or when the Java side fails.
    std::vector<uint8_t> encrypt(const uint8_t* bytes, size_t length) const;
    std::vector<uint8_t> decrypt(const uint8_t* bytes, size_t length) const;
    std::vector<uint8_t> encrypt(const std::vector<uint8_t>& data) const;
    std::vector<uint8_t> decrypt(const std::vector<uint8_t>& data) const;

    static std::vector<uint8_t> encrypt128(const std::string& key, const uint8_t* bytes, size_t length);
    static std::vector<uint8_t> encrypt128(const std::string& key, const std::vector<uint8_t>& data);
    static std::vector<uint8_t> decrypt128(const std::string& key, const uint8_t* bytes, size_t length);
    static std::vector<uint8_t> decrypt128(const std::string& key, const std::vector<uint8_t>& data);

private:
    std::vector<uint8_t> call(const char* method, const uint8_t* bytes, size_t length) const;
    void clear();

    std::unique_ptr<uint8_t[]> key_;
};

// Base64 of the AES-128 encryption of the text's bytes; "" when encryption fails.
std::string encAES128AndBase64(const std::string& key, const std::string& text);
// The decrypted bytes of Base64 text, as text; "" when it does not decode or decrypt.
std::string decAES128AndBase64(const std::string& key, const std::string& base64);

// The AES-128 key of a role in the build's settings ("http", "suspendedBattle", ...), read when
// asked for so that no copy lives in the program; "" when the settings hold none of that role.
std::string settingAESKey(const std::string& role);

}  // namespace qfn
