#include "lib/HTTPHelper.h"

#include <fmt/format.h>

#include "java/Calls.h"
#include "java/ClassNames.h"
#include "lib/AppInfo.h"
#include "lib/Base64.h"
#include "lib/CryptAES.h"
#include "lib/Identifier.h"
#include "lib/StrUtils.h"

namespace qfn {

HTTPHelper::HTTPHelper() = default;

HTTPHelper::~HTTPHelper() = default;

bool HTTPHelper::setCryptRSA(const std::string& assetPath) {
    if (!cryptRSA_) cryptRSA_ = std::make_unique<CryptRSA>();
    return cryptRSA_->loadPublicKey(assetPath);
}

void HTTPHelper::setHashGenerator(HL_Wrappertype type) {
    hashGenerator_ = HashGenerator::create(type);
}

std::string HTTPHelper::digestHex(const std::string& text) const {
    return hashGenerator_ ? hashGenerator_->hexDigest(text) : std::string();
}

std::string HTTPHelper::getMessageDigest(const std::string& text, bool urlEncode) const {
    if (!cryptRSA_ || !hashGenerator_) return {};
    const std::string hex = digestHex(text);
    const std::string digest =
        base64Encode(cryptRSA_->encrypt(reinterpret_cast<const uint8_t*>(hex.data()), hex.size()));
    return urlEncode ? StrUtils::urlEncode(digest) : digest;
}

std::string HTTPHelper::genRequestData(const std::string& text, const std::string& name1,
                                       const std::string& name2) const {
    return name1 + "=" + getMessageDigest(text, true) + "&" + name2 + "=" + StrUtils::urlEncode(text);
}

bool HTTPHelper::verifyResponse(const std::string& signature, const std::string& payload) const {
    return verifyDigest(signature, digestHex(payload));
}

std::string HTTPHelper::payloadDigest(std::initializer_list<std::string_view> parts) const {
    return hashGenerator_ ? hashGenerator_->hexDigest(parts) : std::string();
}

bool HTTPHelper::verifyDigest(const std::string& signature, const std::string& hex) const {
    if (!cryptRSA_ || !hashGenerator_) return false;
    const std::vector<uint8_t> sig = base64Decode(signature);
    if (sig.empty()) return false;
    return cryptRSA_->rawVerify(reinterpret_cast<const uint8_t*>(hex.data()), hex.size(), sig.data(), sig.size());
}

std::string HTTPHelper::genUserAgent(const std::string& uuid, const std::string& aesKey) const {
    CryptAES aes(aesKey);
    const std::string encryptedUuid =
        base64Encode(aes.encrypt(reinterpret_cast<const uint8_t*>(uuid.data()), uuid.size()));
    const std::string udid = Identifier::getVirtualUDID();
    const std::string encryptedUdid =
        base64Encode(aes.encrypt(reinterpret_cast<const uint8_t*>(udid.data()), udid.size()));
    const std::string cid = Identifier::getCID(aesKey);
    return genUserAgent(fmt::format("{}_ver{}:{}:{}:{}", AppInfo::getProductName(), AppInfo::getBuildVersion(),
                                    encryptedUuid, encryptedUdid, cid));
}

std::string HTTPHelper::genUserAgent(long long number, const std::string& aesKey) const {
    return genUserAgent(fmt::format("{}", number), aesKey);
}

std::string HTTPHelper::genUserAgent(const std::string& text) const {
    return java::callStaticString(java::classes::kQfnHelper, "genUserAgent", "(Ljava/lang/String;)Ljava/lang/String;",
                                  {java::Value(text)});
}

}  // namespace qfn
