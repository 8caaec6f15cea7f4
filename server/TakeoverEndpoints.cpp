/*
 * Looks up an account by its takeover id and password, and makes a new password for the account
 * that asks. The read route answers from the store alone. The changing route draws a password, has
 * the store keep it, and only then writes the letter that carries it.
 */
#include "TakeoverEndpoints.h"

#include <openssl/rand.h>

#include <fstream>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "ServerClock.h"

void TakeoverEndpoints::addRoutes(RouteTable& routes) {
    routes.deviceReads(kConfPath, [this](const ApiRequest& r) {
        std::optional<AccountStore::Account> account = accounts_.takeover(r.text("id"), r.text("pass"));
        // A pair that matches nothing is an ordinary result with a failure state, not a refusal.
        if (!account) return Answer::result("{\"state\":\"failure\"}");
        return Answer::result("{\"state\":\"success\",\"uuid\":\"" + account->uuid + "\",\"own_id\":" +
                              std::to_string(account->ownId) + "}");
    });
    routes.changes(kCreatePassPath, [this](const ApiRequest& r) { return createPass(r); });
}

Answer TakeoverEndpoints::createPass(const ApiRequest& request) {
    const std::string address = request.text("mail");
    // The form sends what was typed: with no address there is nobody to tell a new password.
    if (address.empty()) return Answer::result("{}");
    // A line feed in the address would add lines of its own to the letter's header.
    if (address.size() > 254 || address.find('\n') != std::string::npos) {
        return Answer::refused("\"mail\" is no address");
    }
    // Letters and digits a person can type; drawn from OpenSSL, never from the draws' source.
    static const char kLetters[] = "abcdefghjkmnpqrstuvwxyz23456789";
    unsigned char bytes[kPasswordLength];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return Answer::refused("no random bytes for a password");
    std::string password;
    // sizeof counts the literal's closing zero, hence the minus one: 31 characters remain, and a
    // byte of 40 gives index 9, the letter k.
    for (unsigned char b : bytes) password += kLetters[b % (sizeof kLetters - 1)];
    const std::string takeoverId = accounts_.renewTakeover(request.ownId(), password);
    if (takeoverId.empty()) return Answer::refused("the store did not keep the password");
    if (!mailFile_.empty()) {
        std::ofstream letter(mailFile_, std::ios::app);
        letter << "To: " << address << "\nDate: " << ServerClock::shared().nowText()
               << "\nSubject: 引き継ぎ\n\nID: " << takeoverId << "\nパスワード: " << password << "\n\n";
    }
    return Answer::result("{}");
}
