#include "lib/HTTPHelperEx.h"

#include "lib/CryptAES.h"

std::string HTTPHelperEx::kCryptAESKey() {
    return qfn::settingAESKey(kCryptAESKeyRole);
}

HTTPHelperEx::HTTPHelperEx() {
    setCryptRSA(kCryptRSAKey);
    setHashGenerator(qfn::HL_MD5);
}
