#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qfn {

// Standard Base64 with "=" padding. Text that is not Base64 decodes to empty data.
std::string base64Encode(const std::vector<uint8_t>& data);
std::string base64Encode(const std::string& bytes);
std::vector<uint8_t> base64Decode(const std::string& text);

}  // namespace qfn
