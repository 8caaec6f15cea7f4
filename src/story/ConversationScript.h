#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The text form of a conversation script as the game server sends it: Base64 of a scrambled
// resource (a 16-byte salt, then the deflated XML scrambled throughout) followed by the 16-byte
// password that unscrambles it. The password travels with each script, so the game keeps none.
// The player reads scripts with unpack; the script tool makes them with pack.
class ConversationScript {
public:
    static constexpr size_t kSaltLength = 16;
    static constexpr size_t kPasswordLength = 16;
    // A script that inflates beyond this is refused: a compressed bomb would exhaust memory.
    static constexpr size_t kMaxXmlSize = 8u * 1024u * 1024u;

    using Salt = std::array<uint8_t, kSaltLength>;
    using Password = std::array<uint8_t, kPasswordLength>;

    // The XML text of a script; "" when the text does not decode, is shorter than its salt and
    // password, or does not inflate within kMaxXmlSize (the reason in `error` when given).
    static std::string unpack(const std::string& text, std::string* error = nullptr);
    // The script text of an XML text with this salt and password. Both are cryptographic
    // material: the tool draws them from OpenSSL's RAND_bytes.
    static std::string pack(const std::string& xml, const Salt& salt, const Password& password);
};
