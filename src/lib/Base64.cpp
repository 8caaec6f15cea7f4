#include "lib/Base64.h"

#include "engine/Base64.h"

namespace qfn {

std::string base64Encode(const std::vector<uint8_t>& data) {
    return engine::Base64::encode(data);
}

std::string base64Encode(const std::string& bytes) {
    return engine::Base64::encode(bytes);
}

std::vector<uint8_t> base64Decode(const std::string& text) {
    return engine::Base64::decode(text);
}

}  // namespace qfn
