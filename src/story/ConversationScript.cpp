/*
 * Converts conversation XML to and from its scrambled Base64 text. unpack decodes, cuts the
 * password off the end, unscrambles with it and inflates; pack runs those steps the other way
 * round. Both use the same XOR routine of the resource class and must agree on the byte order of
 * salt, payload and password.
 */
#include "story/ConversationScript.h"

#include <algorithm>
#include <vector>

#include <zlib.h>

#include "lib/Base64.h"
#include "lib/Resource.h"
#include "ui/SystemUtils.h"

namespace {

// Lets a caller store the reason and return the empty failure value in one statement.
std::string fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return {};
}

}  // namespace

std::string ConversationScript::unpack(const std::string& text, std::string* error) {
    std::vector<uint8_t> bytes = qfn::base64Decode(text);
    // This check keeps the password copy and the resize below within the buffer. For example, 40
    // decoded bytes leave 24 once the password is cut: 16 of salt and 8 of payload.
    if (bytes.size() < kSaltLength + kPasswordLength) return fail(error, "too short for its salt and password");
    Password password;
    std::copy(bytes.end() - kPasswordLength, bytes.end(), password.begin());
    bytes.resize(bytes.size() - kPasswordLength);

    qfn::Resource resource;
    const size_t payloadSize = resource.initWithFastSetData(std::move(bytes));
    resource.decrypt(password.data(), password.size(), static_cast<long>(payloadSize));
    const std::vector<uint8_t> payload = resource.asData();
    resource.clear();

    std::string xml;
    // An empty result counts as a failure because the empty string is what callers take as the
    // sign of one.
    if (!SystemUtils::inflateBytes(payload.data(), payload.size(), kMaxXmlSize, xml) || xml.empty()) {
        return fail(error, "does not inflate (damaged, or larger than 8 MiB)");
    }
    return xml;
}

std::string ConversationScript::pack(const std::string& xml, const Salt& salt, const Password& password) {
    uLongf compressedSize = compressBound(static_cast<uLong>(xml.size()));
    std::vector<uint8_t> blob(kSaltLength + compressedSize);
    std::copy(salt.begin(), salt.end(), blob.begin());
    if (compress2(blob.data() + kSaltLength, &compressedSize, reinterpret_cast<const Bytef*>(xml.data()),
                  static_cast<uLong>(xml.size()), Z_BEST_COMPRESSION) != Z_OK) {
        return {};
    }
    // compress2 has replaced the upper bound in compressedSize with the real length. Without this
    // cut the unused tail would be scrambled and sent as payload.
    blob.resize(kSaltLength + compressedSize);

    // Scrambling is the unscrambling routine itself (XOR), over the whole payload.
    qfn::Resource resource;
    const size_t payloadSize = resource.initWithFastSetData(std::move(blob));
    resource.decrypt(password.data(), password.size(), static_cast<long>(payloadSize));
    // The resource gives back the payload without its salt, so the salt is put in front again,
    // unscrambled.
    std::vector<uint8_t> out(salt.begin(), salt.end());
    const std::vector<uint8_t> scrambled = resource.asData();
    out.insert(out.end(), scrambled.begin(), scrambled.end());
    out.insert(out.end(), password.begin(), password.end());
    return qfn::base64Encode(out);
}
