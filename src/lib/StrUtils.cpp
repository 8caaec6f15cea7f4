/*
 * Cuts, trims, tests, replaces, encodes and counts text, keeping no state between calls. The
 * splitters come in two kinds, one cutting at single characters and one at a whole separator, and
 * their value forms only wrap the resulting fields. Trimming in place assigns the result of the
 * returning form, while replaceAll works the other way round: the returning form edits a copy in
 * place. The in-place forms ignore a null pointer.
 */
#include "lib/StrUtils.h"

#include <fmt/format.h>

namespace qfn {

const char* const StrUtils::kDefCharMask = " \t\n\r\v";

namespace {

engine::ValueVector toValues(const std::vector<std::string>& fields) {
    engine::ValueVector values;
    values.reserve(fields.size());
    for (const auto& f : fields) values.emplace_back(f);
    return values;
}

// Plain range tests keep the answer independent of the locale. "~" is missing because only
// rawUrlEncode lets it through.
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_';
}

// The unsigned byte makes both table indexes fall in 0 to 15: 0xE3 becomes "%E3".
void appendEscaped(std::string& out, unsigned char c) {
    static const char kHex[] = "0123456789ABCDEF";
    out.push_back('%');
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 0x0F]);
}

}  // namespace

std::vector<std::string> StrUtils::split(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> fields;
    if (delimiters.empty()) {
        fields.push_back(text);
        return fields;
    }
    // Counted first: one allocation of the list's very size, where a guess would be grown or
    // trimmed (lists of values are kept in decoded tables).
    size_t count = 1;
    for (size_t pos = text.find_first_of(delimiters); pos != std::string::npos;
         pos = text.find_first_of(delimiters, pos + 1)) {
        // One field more than there are delimiters: "a,,b" has two commas and so three fields.
        ++count;
    }
    fields.reserve(count);
    size_t start = 0;
    while (true) {
        size_t pos = text.find_first_of(delimiters, start);
        if (pos == std::string::npos) {
            // After a trailing delimiter, start equals the text's size, which is still a valid
            // position and gives an empty last field: "a," becomes "a" and "".
            fields.emplace_back(text, start);
            break;
        }
        fields.emplace_back(text, start, pos - start);
        start = pos + 1;
    }
    return fields;
}

engine::ValueVector StrUtils::splitToValues(const std::string& text, const std::string& delimiters) {
    return toValues(split(text, delimiters));
}

std::vector<std::string> StrUtils::separate(const std::string& text, const std::string& separator) {
    std::vector<std::string> fields;
    // An empty separator is found at any position without moving the search on, so the counting
    // loop below would not end.
    if (separator.empty()) {
        fields.push_back(text);
        return fields;
    }
    size_t count = 1;  // counted first, as in split
    // Stepping by the separator's whole length must match the cutting loop, or the count would be
    // off. With "::", the text "a:::b" gives "a" and ":b".
    for (size_t pos = text.find(separator); pos != std::string::npos; pos = text.find(separator, pos + separator.size())) {
        ++count;
    }
    fields.reserve(count);
    size_t start = 0;
    while (true) {
        size_t pos = text.find(separator, start);
        if (pos == std::string::npos) {
            fields.emplace_back(text, start);
            break;
        }
        fields.emplace_back(text, start, pos - start);
        start = pos + separator.size();
    }
    return fields;
}

engine::ValueVector StrUtils::separateToValues(const std::string& text, const std::string& separator) {
    return toValues(separate(text, separator));
}

std::string StrUtils::ltrim(const std::string& text, const std::string& mask) {
    size_t first = text.find_first_not_of(mask);
    // A text made of mask characters alone has no first position to keep, and substr would throw
    // on npos.
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string StrUtils::rtrim(const std::string& text, const std::string& mask) {
    size_t last = text.find_last_not_of(mask);
    // The index of the last kept character plus one is the length to keep: in "ab  " it is 1, so
    // two characters stay.
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string StrUtils::trim(const std::string& text, const std::string& mask) {
    return rtrim(ltrim(text, mask), mask);
}

void StrUtils::ltrim(std::string* text, const std::string& mask) {
    if (text) *text = ltrim(*text, mask);
}

void StrUtils::rtrim(std::string* text, const std::string& mask) {
    if (text) *text = rtrim(*text, mask);
}

void StrUtils::trim(std::string* text, const std::string& mask) {
    if (text) *text = trim(*text, mask);
}

bool StrUtils::hasPrefix(const std::string& text, const std::string& prefix) {
    return !prefix.empty() && prefix.size() <= text.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool StrUtils::hasSuffix(const std::string& text, const std::string& suffix) {
    // The size test comes before the subtraction, which would wrap around for a suffix longer than
    // the text.
    return !suffix.empty() && suffix.size() <= text.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string StrUtils::replaceAll(const std::string& text, const std::string& search,
                                 const std::string& replacement) {
    std::string out = text;
    replaceAll(&out, search, replacement);
    return out;
}

void StrUtils::replaceAll(std::string* text, const std::string& search, const std::string& replacement) {
    // An empty search would match at the resume position again and again, and the loop would not
    // end.
    if (!text || search.empty()) return;
    size_t pos = 0;
    while ((pos = text->find(search, pos)) != std::string::npos) {
        text->replace(pos, search.size(), replacement);
        // Replacing "a" by "aa" in "aa" therefore stops at "aaaa". Text before the resume position
        // is not looked at again either: removing "ab" from "aabb" leaves "ab".
        pos += replacement.size();
    }
}

std::string StrUtils::urlEncode(const std::string& text) {
    std::string out;
    // An escaped byte takes three characters, so this covers the longest result without growing.
    out.reserve(text.size() * 3);
    // Read as unsigned, bytes from 0x80 up are escaped one by one: a character of the two bytes C3
    // A9 becomes "%C3%A9".
    for (unsigned char c : text) {
        if (isUnreserved(c)) {
            out.push_back(char(c));
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            appendEscaped(out, c);
        }
    }
    return out;
}

std::string StrUtils::rawUrlEncode(const std::string& text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (isUnreserved(c) || c == '~') {
            out.push_back(char(c));
        } else {
            appendEscaped(out, c);
        }
    }
    return out;
}

std::string StrUtils::numberFormat(int64_t number) {
    // The magnitude as unsigned, so that the most negative number has digits too.
    uint64_t magnitude = number < 0 ? uint64_t(0) - uint64_t(number) : uint64_t(number);
    std::string digits = fmt::format("{}", magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (number < 0) out.push_back('-');
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one before
        // the 2 and one before the 5. The test on i keeps 123456 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

size_t StrUtils::utf8Length(const std::string& text) {
    size_t count = 0;
    size_t i = 0;
    // Expects well-formed UTF-8, since the bytes after a lead are skipped unread: 61 C3 A9 takes
    // steps of 1 and 2 and counts 2. A last character cut short still counts as one, as the step
    // past the end just stops the loop.
    while (i < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            i += 1;
        } else if (lead < 0xE0) {
            i += 2;
        } else if (lead < 0xF0) {
            i += 3;
        } else {
            i += 4;
        }
        ++count;
    }
    return count;
}

uint32_t StrUtils::hexToDec32(const std::string& text) {
    return hexToDec32(text.data(), text.size());
}

uint32_t StrUtils::hexToDec32(const char* chars, size_t length) {
    uint32_t value = 0;
    if (!chars) return 0;
    for (size_t i = 0; i < length; ++i) {
        char c = chars[i];
        // Reset for each character, so one that is no digit still moves the others up a place:
        // "1g2" gives 0x102, which is 258.
        uint32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = uint32_t(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = uint32_t(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = uint32_t(c - 'A' + 10);
        }
        // The shift drops the highest digit once eight are in: "123456789" gives 0x23456789.
        value = (value << 4) | digit;
    }
    return value;
}

}  // namespace qfn
