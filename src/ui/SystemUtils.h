#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Value.h"

namespace engine {
class Touch;
}

// Number and text helpers of the screens.
class SystemUtils {
public:
    // The line-break marker inside texts from code and data.
    static constexpr const char* kLineFeed = "#n";
    // A finger that has moved this far or less (points) has not moved.
    static constexpr float kTouchMoveThreshold = 5.0f;
    // Inflated data beyond this is refused (a compressed bomb would exhaust memory).
    static constexpr size_t kMaxInflatedSize = 32u * 1024u * 1024u;

    // "," every `groupSize` digits from the right; a negative number, or a group size of 0 or
    // less, gives the plain decimal text.
    static std::string intToCommaString(int number, int groupSize);
    // Decimal digits: 1 for 0, 0 for a negative number.
    static int getDigit(int number);
    // The decimal digits, lowest first (0 gives {0}); empty for a negative number.
    static std::vector<int> getDecomposeNumber(int number);
    // Appends the atoi value of each field of `text` cut at the separator characters (0 for a
    // field beyond int's range).
    static void convertStringToVectorInt(std::vector<int>& out, const std::string& text, const std::string& separators);
    static size_t getUtf8StrLength(const std::string& text);
    // Base64, then zlib, then a JSON object; an empty map when any step fails.
    static engine::ValueMap inflate(const std::string& base64);
    // A zlib (or gzip) stream inflated whole into `out`; false when it is damaged, ends early or
    // inflates beyond `maxSize` bytes (`out` then holds nothing).
    static bool inflateBytes(const uint8_t* data, size_t size, size_t maxSize, std::string& out);
    static std::string replaceLineFeed(const std::string& text);
    // Whether the touch is more than kTouchMoveThreshold away from where it started.
    static bool touchMovedCheck(const engine::Touch* touch);
    static bool isStringZero(const std::string& text);
};
