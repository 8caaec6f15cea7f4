/*
 * Static helpers without shared state that format and split numbers, unpack compressed JSON and
 * test touches and strings. inflate() chains the Base64, zlib and JSON steps and leaves the size
 * limit and stream checks to inflateBytes().
 */
#include "ui/SystemUtils.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <zlib.h>

#include "engine/Touch.h"
#include "lib/Base64.h"
#include "lib/JSON.h"
#include "lib/StrUtils.h"

std::string SystemUtils::intToCommaString(int number, int groupSize) {
    const std::string digits = fmt::format("{}", number);
    if (number < 0 || groupSize <= 0) return digits;
    std::string out;
    out.reserve(digits.size() * 2);
    int appended = 0;
    // Builds the text backwards from the last digit and reverses it at the end. The test i > 0
    // keeps a comma from leading: 123456 in groups of 3 gives "123,456".
    for (size_t i = digits.size(); i-- > 0;) {
        out.push_back(digits[i]);
        ++appended;
        if (appended % groupSize == 0 && i > 0) out.push_back(',');
    }
    std::reverse(out.begin(), out.end());
    return out;
}

int SystemUtils::getDigit(int number) {
    if (number < 0) return 0;
    int digits = 1;
    while (number >= 10) {
        number /= 10;
        ++digits;
    }
    return digits;
}

std::vector<int> SystemUtils::getDecomposeNumber(int number) {
    std::vector<int> digits;
    if (number < 0) return digits;
    // The body runs once even for 0, which gives {0}; 305 gives {5, 0, 3}.
    do {
        digits.push_back(number % 10);
        number /= 10;
    } while (number > 0);
    return digits;
}

void SystemUtils::convertStringToVectorInt(std::vector<int>& out, const std::string& text,
                                           const std::string& separators) {
    // Existing elements of `out` stay, and an empty text adds nothing, not even a 0.
    if (text.empty()) return;
    for (const std::string& field : qfn::StrUtils::split(text, separators)) {
        out.push_back(engine::parseLeadingInt32(field));
    }
}

size_t SystemUtils::getUtf8StrLength(const std::string& text) {
    return qfn::StrUtils::utf8Length(text);
}

engine::ValueMap SystemUtils::inflate(const std::string& base64) {
    const std::vector<uint8_t> compressed = qfn::base64Decode(base64);
    std::string out;
    if (!inflateBytes(compressed.data(), compressed.size(), kMaxInflatedSize, out)) return {};
    return qfn::JSON::decodeObjectFromString(out);
}

bool SystemUtils::inflateBytes(const uint8_t* data, size_t size, size_t maxSize, std::string& out) {
    out.clear();
    // avail_in is a uInt, so a larger size would be cut short by the cast below.
    if (!data || size == 0 || size > std::numeric_limits<uInt>::max()) return false;
    z_stream stream{};
    // 15 + 32: the zlib or the gzip wrapper, whichever the data has.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        // The leading :: picks zlib's function over the member of the same name.
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.append(chunk, sizeof chunk - stream.avail_out);
        // Checked after each chunk, so `out` exceeds maxSize by at most one chunk of 16384 bytes
        // before the data is refused.
        if (out.size() > maxSize) {
            status = Z_MEM_ERROR;
            break;
        }
        // A full chunk may mean that zlib still holds output, so the loop goes on even with no
        // input left.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            status = Z_DATA_ERROR;  // the input ended before the stream did
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        out.clear();
        return false;
    }
    return true;
}

std::string SystemUtils::replaceLineFeed(const std::string& text) {
    return qfn::StrUtils::replaceAll(text, kLineFeed, "\n");
}

bool SystemUtils::touchMovedCheck(const engine::Touch* touch) {
    if (!touch) return false;
    const engine::Vec2 d = touch->location() - touch->startLocation();
    // Compares squares, which needs no root: (3, 4) gives 25, not above 25, so it has not moved;
    // (4, 4) gives 32 and has.
    return d.x * d.x + d.y * d.y > kTouchMoveThreshold * kTouchMoveThreshold;
}

// Compares text, not value: "00" and "0.0" do not count as zero.
bool SystemUtils::isStringZero(const std::string& text) {
    return text.empty() || text == "0";
}
