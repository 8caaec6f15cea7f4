#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/Value.h"
#include "lib/BaseSingle.h"

// The device's account identity: the uuid the server gave at registration, kept in the account
// file under the writable path. The file's presence marks a returning player. Registration sends
// the uuid (empty on a new device) and stores what the server answers, and an accepted reply
// starts the loading of every server table.
class RegistManager : public BaseSingle<RegistManager> {
public:
    // The account file, relative to the writable path; it holds the uuid and nothing else.
    static constexpr const char* kFileNameUniqueData = "504db47aa40308c652de412c2c35fad7479.dat";
    static constexpr const char* kRegistConfPhpFileName = "/user/regist_conf.php";

    // What registration needs of the libraries above this one (the game API client, the SDKs,
    // the table loads), installed at launch by the start-up services. Without them registration
    // sends nothing.
    struct Services {
        // Queues a game API request with the client's default error handling; false when no
        // request was made.
        std::function<bool(const std::string& path, std::function<void(engine::ValueMap& reply)> success)> send;
        // The device now holds the account `ownId`: the client's User-Agent, the SDKs' player id
        // and the table loads follow. `returning` when the device had an account before, whose
        // cached tables may be stale.
        std::function<void(int ownId, bool returning)> registered;
        // A success reply that lacks what it must carry.
        std::function<void(const std::string& path)> unexpectedReply;
    };
    static void installServices(Services services);
    static const Services& services();

    RegistManager();

    // The longest uuid the account file may hold; the server's are a few dozen characters.
    static constexpr size_t kMaxUuidBytes = 128;

    // True while the device has no registered account.
    bool isNewbieUser() const { return newbie_; }
    // The account file's content, read afresh at every call; "" before registration, and for a
    // damaged file (empty, over kMaxUuidBytes, or holding anything but letters, digits, '-', '_'
    // and '.'), which counts as no file: the device registers afresh rather than send it.
    std::string getUUID() const;
    // The player's own id from the last registration reply; 0 until then.
    int getOwnID() const { return ownId_; }

    // Sends the registration (queued; the common parameters carry the uuid); false when nothing
    // was sent.
    bool registConfRequest();
    // Takes a registration or takeover reply: stores its "uuid" and "own_id" and starts the table
    // loads. A reply without a uuid changes nothing and is reported as unexpected (`path` names
    // the request it answered); false then.
    bool callbackRegistConfRequest(engine::ValueMap& reply, const std::string& path = kRegistConfPhpFileName);

    // For development runs that play a chosen account: its uuid ("" to register a new one) is kept
    // in memory for this process only, and the account file is neither read nor written.
    void useAccountInMemory(const std::string& uuid);
    bool isAccountInMemory() const { return memoryUuid_.has_value(); }

private:
    // The uuid of an account file that reads as one; nothing when it is missing or damaged.
    static std::optional<std::string> storedUUID();
    bool storeUUID(const std::string& uuid);

    int ownId_ = 0;
    bool newbie_ = true;
    std::optional<std::string> memoryUuid_;
};
