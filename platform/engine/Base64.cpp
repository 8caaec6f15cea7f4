#include "engine/Base64.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Every byte's digit value; 64 for bytes outside the alphabet.
struct DigitTable {
    DigitTable() {
        for (int c = 0; c < 256; ++c) {
            const int v = valueOf(static_cast<char>(c));
            digit[c] = static_cast<uint8_t>(v < 0 ? 64 : v);
            // The digit's bits where it lands in the group's three bytes, read as a little-endian
            // word, for each of a group's four places; a byte outside the alphabet sets bit 24,
            // which no digit reaches.
            const auto u = static_cast<uint32_t>(v);
            place[0][c] = v < 0 ? kBad : u << 2;
            place[1][c] = v < 0 ? kBad : (u >> 4) | (u & 0x0F) << 12;
            place[2][c] = v < 0 ? kBad : (u >> 2) << 8 | (u & 0x03) << 22;
            place[3][c] = v < 0 ? kBad : u << 16;
        }
    }
    static constexpr uint32_t kBad = 1u << 24;
    uint8_t digit[256];
    uint32_t place[4][256];
};

const DigitTable kDigits;

// The three bytes of the group at `in` into `to`, and one byte more (which the next group
// overwrites); false for a character outside the alphabet.
inline bool decodeGroup(const unsigned char* in, unsigned char* to) {
    const auto& place = kDigits.place;
    const uint32_t word = place[0][in[0]] | place[1][in[1]] | place[2][in[2]] | place[3][in[3]];
    if (word & DigitTable::kBad) return false;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(to, &word, 4);
    } else {
        to[0] = static_cast<unsigned char>(word);
        to[1] = static_cast<unsigned char>(word >> 8);
        to[2] = static_cast<unsigned char>(word >> 16);
    }
    return true;
}

// Whole groups of four alphabet characters, padding only at the end: decoded a group at a time,
// through word tables (the table payloads are megabytes of it). False, with `out` unspecified,
// for any other text (whitespace, a stray '='), which the general decoder then judges.
bool decodeUnbroken(std::string_view text, std::string& out) {
    const size_t n = text.size();
    if (n % 4 != 0) return false;
    size_t padding = 0;
    while (padding < 2 && padding < n && text[n - 1 - padding] == '=') ++padding;
    out.resize(n / 4 * 3 - padding);
    if (n == 0) return true;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    auto* to = reinterpret_cast<unsigned char*>(out.data());
    // Every group but the last writes a byte past its three, into the next group's place.
    const size_t groups = n / 4 - 1;
    for (size_t g = 0; g < groups; ++g, in += 4, to += 3) {
        if (!decodeGroup(in, to)) return false;
    }
    const uint8_t* digit = kDigits.digit;
    const uint32_t a = digit[in[0]], b = digit[in[1]];
    const uint32_t c = padding >= 2 ? 0 : digit[in[2]];
    const uint32_t d = padding >= 1 ? 0 : digit[in[3]];
    if ((a | b | c | d) & 64) return false;
    const uint32_t v = a << 18 | b << 12 | c << 6 | d;
    to[0] = static_cast<unsigned char>(v >> 16);
    if (padding < 2) to[1] = static_cast<unsigned char>(v >> 8);
    if (padding < 1) to[2] = static_cast<unsigned char>(v);
    return true;
}

}  // namespace

std::string Base64::encode(const std::vector<uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest == 1) {
        uint32_t n = bytes[i] << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string Base64::encode(const std::string& bytes) {
    return encode(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

bool Base64::decode(const std::string& text, std::vector<uint8_t>& out) {
    out.clear();
    uint32_t acc = 0;
    int bits = 0;
    int digits = 0;   // alphabet characters seen
    int padding = 0;  // '=' seen
    for (char c : text) {
        if (isSpace(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        int v = valueOf(c);
        if (v < 0 || padding > 0) {
            out.clear();
            return false;
        }
        ++digits;
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((acc >> bits) & 0xFF));
        }
    }
    // Padded to whole groups of four, as the standard form is: "QQ==" is one byte, "QQ" is not
    // Base64 (a truncated text must not pass for a shorter valid one).
    bool ok = digits % 4 != 1 && padding <= 2 && (digits + padding) % 4 == 0;
    if (!ok) out.clear();
    return ok;
}

bool Base64::decode(std::string_view text, std::string& out) {
    if (decodeUnbroken(text, out)) return true;
    std::vector<uint8_t> bytes;
    const bool ok = decode(std::string(text), bytes);
    out.assign(bytes.begin(), bytes.end());
    return ok;
}

std::vector<uint8_t> Base64::decode(const std::string& text) {
    std::vector<uint8_t> out;
    decode(text, out);
    return out;
}

}  // namespace engine
