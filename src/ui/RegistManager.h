#pragma once

#include <string>

#include "lib/BaseSingle.h"

// The device's account identity: the uuid the server gave at registration, kept in the account
// file under the writable path. The file's presence marks a returning player.
class RegistManager : public BaseSingle<RegistManager> {
public:
    // The account file, relative to the writable path; it holds the uuid and nothing else.
    static constexpr const char* kFileNameUniqueData = "504db47aa40308c652de412c2c35fad7479.dat";
    static constexpr const char* kRegistConfPhpFileName = "/user/regist_conf.php";

    RegistManager();

    // True while the device has no registered account.
    bool isNewbieUser() const { return newbie_; }
    // The account file's content, read afresh at every call; "" before registration.
    std::string getUUID() const;
    // The player's own id from the last registration reply; 0 until then.
    int getOwnID() const { return ownId_; }

private:
    int ownId_ = 0;
    bool newbie_ = true;
};
