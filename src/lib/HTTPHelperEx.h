#pragma once

#include <string>

#include "lib/BaseSingle.h"
#include "lib/HTTPHelper.h"

// The game's request signer: the HTTP helper set up with the shipped public key and MD5.
class HTTPHelperEx : public qfn::HTTPHelper, public BaseSingle<HTTPHelperEx> {
public:
    // The asset holding the RSA public key (DER).
    static constexpr const char* kCryptRSAKey = "other/public_key.der";
    // The 16-byte AES-128 key of the User-Agent and the client id, shared with the server. It is
    // a setting of the build (role "http"), read when asked for, so no copy lives in the
    // program; "" when the settings hold no key of that role and length.
    static std::string kCryptAESKey();
    static constexpr const char* kCryptAESKeyRole = "http";

    HTTPHelperEx();
};
