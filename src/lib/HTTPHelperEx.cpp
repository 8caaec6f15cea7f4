#include "lib/HTTPHelperEx.h"

#include "engine/Settings.h"

std::string HTTPHelperEx::kCryptAESKey() {
    return engine::Settings::shared().aesKey(kCryptAESKeyRole);
}

HTTPHelperEx::HTTPHelperEx() {
    setCryptRSA(kCryptRSAKey);
    setHashGenerator(qfn::HL_MD5);
}
