#include "lib/Base64.h"

#include <string_view>

#include "engine/Base64.h"

namespace qfn {

std::string base64Encode(const std::vector<uint8_t>& data) {
    return engine::Base64::encode(data);
}

std::string base64Encode(const std::string& bytes) {
    return engine::Base64::encode(bytes);
}

std::vector<uint8_t> base64Decode(const std::string& text) {
    // Through the decoder that takes whole groups at a time (the other steps through each
    // character): every table's signature is decoded here at every start.
    std::string bytes;
    if (!engine::Base64::decode(std::string_view(text), bytes)) return {};
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace qfn
