#pragma once

#include <mutex>
#include <optional>
#include <string>

#include <rapidjson/document.h>

class AccountStore;
class ApiRequest;
class RouteTable;
class ServerCrypto;

// The home menu's endpoints, answered from the requesting account's rows:
// - "/user/set_word.php" {"word"} stores the profile comment (at most kWordMaxLetters letters, no
//   control characters) in "user_data" and answers {"word"}; another one gets {"error":
//   {"message", "code"}} and changes nothing.
// - "/home/address/is_registered.php" answers {"registered"}: whether the account holds a mail
//   address ("user_mail_address", a table of the server's own).
// - "/home/address/register.php" {"key": Base64 of the one-time AES key under the public key (the
//   request digest's RSA scheme), "addr": Base64 of the address under that key (AES-128-GCM, as
//   the client's cipher)} decrypts both with the private key and stores the address, answering
//   {"success"}: false, changing nothing, for a key or an address that does not decrypt or an
//   address that is not one.
// - "/serial/get_data.php" lists the campaigns of serial/campaigns.json the account has not
//   redeemed, as {"0": {"serial_id", "name"}, "1": ...} in file order.
// - "/serial/input.php" {"serial_id", "serial_code"}: a code of an open campaign (letter case and
//   surrounding spaces aside) puts the campaign's reward in "user_present" and marks the campaign
//   redeemed ("user_serial", the server's own): {"result": 1, "enable": false}; a wrong code
//   {"result": 2, "enable": true}; a campaign redeemed or unknown {"result": 3, "enable": false}.
//   An empty code also carries {"error": {"message"}}.
// - "/home/get_stone_num.php" answers the stones held as {"pay", "give"} texts: those bought
//   ("user_data" "pay_point", a column of the server's own, 0 without it) and the rest of
//   "real_money_point".
class MenuEndpoints {
public:
    static constexpr const char* kSetWordPath = "/user/set_word.php";
    static constexpr const char* kIsRegisteredPath = "/home/address/is_registered.php";
    static constexpr const char* kRegisterPath = "/home/address/register.php";
    static constexpr const char* kSerialListPath = "/serial/get_data.php";
    static constexpr const char* kSerialInputPath = "/serial/input.php";
    static constexpr const char* kStoneNumPath = "/home/get_stone_num.php";
    static constexpr const char* kAddressTable = "user_mail_address";
    static constexpr const char* kSerialTable = "user_serial";
    static constexpr size_t kWordMaxLetters = 64;
    static constexpr size_t kAddressMaxBytes = 254;
    static constexpr size_t kKeyLength = 16;

    MenuEndpoints(std::string dataDir, AccountStore& accounts, const ServerCrypto& crypto);

    void addRoutes(RouteTable& routes);

    // The address the two fields carry; nothing when either does not decrypt or it is no address.
    std::optional<std::string> decryptAddress(const std::string& key, const std::string& addr) const;

private:
    std::string setWord(int ownId, const rapidjson::Document& params);
    std::string registerAddress(int ownId, const rapidjson::Document& params);
    std::string serialList(int ownId);
    std::string serialInput(int ownId, const rapidjson::Document& params);
    std::string stoneNum(int ownId);
    const rapidjson::Value* campaign(long long serialId);
    bool redeemed(int ownId, long long serialId);

    std::string dataDir_;
    AccountStore& accounts_;
    const ServerCrypto& crypto_;
    std::once_flag loaded_;
    rapidjson::Document campaigns_;
};
