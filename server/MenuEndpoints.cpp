/*
 * Answers the menu's requests: the player's short message, the mail address, serial codes and the
 * stone count. Handlers return finished JSON text, and a failure the player can cause is reported
 * inside that text, not as a refused request. Writes go through AccountStore::editRows, with
 * addRow as the fallback where the account may have no row yet. Serial codes tie the most
 * together: a campaign file loaded once says what can be redeemed, "user_present" receives the
 * reward, and a mark in kSerialTable takes the campaign off the account's list.
 */
#include "MenuEndpoints.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include <openssl/evp.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "Fixtures.h"
#include "RowJson.h"
#include "ServerCrypto.h"

namespace {

using RowJson::compact;
using RowJson::numberOf;

// A sealed message is laid out as 12 bytes of nonce, the cipher text and 16 bytes of tag.
// openSealed works out all its offsets from these two lengths.
constexpr size_t kNonceLength = 12;
constexpr size_t kTagLength = 16;

using RowJson::textOf;

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. "ひと" is 6
// bytes but 2 letters, so Japanese text gets the same allowance as ASCII.
size_t letterCount(const std::string& text) {
    size_t letters = 0;
    for (unsigned char c : text) letters += (c & 0xC0) != 0x80;
    return letters;
}

bool hasControl(const std::string& text) {
    // The bytes must be taken as unsigned: as signed chars the bytes of Japanese letters would be
    // negative, fall below 0x20 and be refused as controls.
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

// A plain address: one "@" with text on both sides, a dot in the domain, no spaces or controls.
bool isMailAddress(const std::string& text) {
    if (text.empty() || text.size() > MenuEndpoints::kAddressMaxBytes || hasControl(text)) return false;
    if (text.find(' ') != std::string::npos) return false;
    const size_t at = text.find('@');
    // The start of the text is tested because an "@" there leaves no local part. The second find
    // starts one past the first "@" and so finds only a repeat.
    if (at == 0 || at == std::string::npos || text.find('@', at + 1) != std::string::npos) return false;
    const std::string domain = text.substr(at + 1);
    const size_t dot = domain.find('.');
    // Needs text before and after the first dot: "b.c" passes, ".c" and "b." do not.
    return dot != std::string::npos && dot > 0 && dot + 1 < domain.size();
}

// AES-128-GCM as the client seals: the nonce, the cipher text, the tag.
std::optional<std::string> openSealed(const std::string& key, const std::string& sealed) {
    // The length check must come before the subtraction below, which is unsigned and would wrap to
    // a huge size for input under 28 bytes. A 40-byte message leaves 12 bytes of cipher text.
    if (key.size() != MenuEndpoints::kKeyLength || sealed.size() < kNonceLength + kTagLength) return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(sealed.data());
    const size_t cipherLength = sealed.size() - kNonceLength - kTagLength;
    std::string plain(cipherLength, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return std::nullopt;
    int length = 0;
    int total = 0;
    // The tag is copied because the OpenSSL control call takes a non-const pointer.
    std::vector<unsigned char> tag(bytes + kNonceLength + cipherLength, bytes + sealed.size());
    // The order is fixed by OpenSSL: choose the cipher, set the nonce length, and only then hand
    // over key and nonce. `bytes` serves as the nonce because the message begins with it.
    bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_128_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceLength), nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx, nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.data()), bytes) == 1;
    if (ok && cipherLength > 0) {
        ok = EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &length, bytes + kNonceLength,
                               static_cast<int>(cipherLength)) == 1;
        total = length;
    }
    // The tag must be set before the final call, which is where it is compared. Until that call
    // succeeds the decrypted bytes are unverified, so `plain` is returned only after `ok` has been
    // tested.
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagLength), tag.data()) == 1 &&
         EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + total, &length) == 1;
    // Every step above records failure in `ok` and does not return, so the context is freed here
    // on success and failure alike.
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return std::nullopt;
    return plain;
}

// Applied both to the typed code and to the campaign's codes, which makes the comparison ignore
// case and outer blanks: " ab12" becomes "AB12". Inner blanks stay, and text of blanks alone
// becomes empty.
std::string upperTrimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    std::string out = text.substr(first, last - first + 1);
    // toupper is undefined for negative values, hence the cast to unsigned char for bytes of 0x80
    // and above.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The extra numbers and flags are written beside "error", not inside it, so a reply can carry an
// error and the usual result fields together, as the blank-code answer of serialInput does.
std::string errorReply(const char* message, int errorCode, const std::vector<std::pair<const char*, int>>& numbers = {},
                       const std::vector<std::pair<const char*, bool>>& flags = {}) {
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    w.StartObject();
    w.Key("error");
    w.StartObject();
    w.Key("message");
    w.String(message);
    w.Key("code");
    w.Int(errorCode);
    w.EndObject();
    for (const auto& [key, value] : numbers) {
        w.Key(key);
        w.Int(value);
    }
    for (const auto& [key, value] : flags) {
        w.Key(key);
        w.Bool(value);
    }
    w.EndObject();
    return std::string(buf.GetString(), buf.GetSize());
}

std::string serialResult(int result, bool enable) {
    return "{\"result\":" + std::to_string(result) + ",\"enable\":" + (enable ? "true" : "false") + "}";
}

}  // namespace

MenuEndpoints::MenuEndpoints(std::string dataDir, AccountStore& accounts, const ServerCrypto& crypto)
    : dataDir_(std::move(dataDir)), accounts_(accounts), crypto_(crypto) {}

// The handlers capture `this`, so the object must outlive the route table. Requests that write
// rows are registered with changes(), the others with reads().
void MenuEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kSetWordPath, [this](const ApiRequest& r) { return Answer::result(setWord(r.ownId(), r.params())); });
    routes.reads(kIsRegisteredPath, [this](const ApiRequest& r) {
        return Answer::result(std::string("{\"registered\":") +
                              (accounts_.rows(r.ownId(), kAddressTable).empty() ? "false" : "true") + "}");
    });
    routes.changes(kRegisterPath, [this](const ApiRequest& r) { return Answer::result(registerAddress(r.ownId(), r.params())); });
    routes.reads(kSerialListPath, [this](const ApiRequest& r) { return Answer::result(serialList(r.ownId())); });
    routes.changes(kSerialInputPath, [this](const ApiRequest& r) { return Answer::result(serialInput(r.ownId(), r.params())); });
    routes.reads(kStoneNumPath, [this](const ApiRequest& r) { return Answer::result(stoneNum(r.ownId())); });
}

std::string MenuEndpoints::setWord(int ownId, const rapidjson::Document& params) {
    const std::string word = textOf(params, "word");
    // The limit is on letters, not bytes. An empty word passes both checks and so clears the
    // message.
    if (letterCount(word) > kWordMaxLetters) return errorReply("ひとことは64文字以内で入力してください", 1);
    if (hasControl(word)) return errorReply("使用できない文字が含まれています", 2);
    const bool stored = accounts_.editRows(ownId, "user_data", [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row = RowJson::parsed(rows.front());
        // hasControl has already turned away NUL bytes, so c_str() carries the whole word. The
        // allocator makes the row hold its own copy.
        RowJson::set(row, row, "word", rapidjson::Value(word.c_str(), row.GetAllocator()));
        rows.front() = compact(row);
        return true;
    });
    if (!stored) return errorReply("ひとことを変更できませんでした", 3);
    rapidjson::Document reply;
    reply.SetObject();
    reply.AddMember("word", rapidjson::Value(word.c_str(), reply.GetAllocator()), reply.GetAllocator());
    return compact(reply);
}

// Works in two layers: the server's key opens `key` to give a one-time key, and that key opens the
// address. Whatever fails, the caller gets the same empty result and cannot tell the cases apart.
std::optional<std::string> MenuEndpoints::decryptAddress(const std::string& key, const std::string& addr) const {
    const std::string oneTimeKey = crypto_.decryptDigest(key);
    if (oneTimeKey.size() != kKeyLength) return std::nullopt;
    std::optional<std::string> address = openSealed(oneTimeKey, ServerCrypto::base64Decode(addr));
    // A correct tag only shows that the text was sealed with this key, so its form as an address
    // is checked separately.
    if (!address || !isMailAddress(*address)) return std::nullopt;
    return address;
}

std::string MenuEndpoints::registerAddress(int ownId, const rapidjson::Document& params) {
    std::optional<std::string> address = decryptAddress(textOf(params, "key"), textOf(params, "addr"));
    if (!address) return "{\"success\":false}";
    rapidjson::Document row;
    row.SetObject();
    row.AddMember("own_id", ownId, row.GetAllocator());
    row.AddMember("addr", rapidjson::Value(address->c_str(), row.GetAllocator()), row.GetAllocator());
    // The allocator overload copies the text. Without it the row would point into the temporary
    // returned by now(), gone at the end of this statement.
    row.AddMember("regist_date", rapidjson::Value(RowJson::now().c_str(), row.GetAllocator()), row.GetAllocator());
    const std::string text = compact(row);
    // A second registration replaces the first.
    const bool replaced = accounts_.editRows(ownId, kAddressTable, [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        // Leaves exactly one row, however many were there.
        rows.assign(1, text);
        return true;
    });
    // addRow runs only when there was no row to replace, so a registration does not leave a second
    // address behind.
    const bool stored = replaced || accounts_.addRow(ownId, kAddressTable, 1, text);
    return stored ? "{\"success\":true}" : "{\"success\":false}";
}

// A negative id returns the whole campaign array, any other id its entry or null. The pointers
// lead into campaigns_, which is not changed after loading, so they hold as long as this object
// does.
const rapidjson::Value* MenuEndpoints::campaign(long long serialId) {
    std::call_once(loaded_, [this] {
        campaigns_.Parse(Fixtures::readFile((std::filesystem::path(dataDir_) / "serial" / "campaigns.json").string()).c_str());
        if (campaigns_.HasParseError() || !campaigns_.IsObject() || !campaigns_.HasMember("campaigns") ||
            !campaigns_["campaigns"].IsArray()) {
            // A missing or malformed list is replaced by an empty one, so the code below can index
            // "campaigns" and call GetArray() without checking again.
            campaigns_.SetObject();
            campaigns_.AddMember("campaigns", rapidjson::Value(rapidjson::kArrayType), campaigns_.GetAllocator());
        }
    });
    if (serialId < 0) return &campaigns_["campaigns"];
    for (const auto& entry : campaigns_["campaigns"].GetArray()) {
        if (entry.IsObject() && numberOf(entry, "serial_id") == serialId) return &entry;
    }
    return nullptr;
}

// The mark names the campaign, not the code typed, so an account redeems a campaign once however
// many codes it has.
bool MenuEndpoints::redeemed(int ownId, long long serialId) {
    for (const std::string& text : accounts_.rows(ownId, kSerialTable)) {
        if (numberOf(RowJson::parsed(text), "serial_id") == serialId) return true;
    }
    return false;
}

std::string MenuEndpoints::serialList(int ownId) {
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    w.StartObject();
    int index = 0;
    for (const auto& entry : campaign(-1)->GetArray()) {
        const long long id = numberOf(entry, "serial_id");
        if (id <= 0 || redeemed(ownId, id)) continue;
        // The index advances only for entries that are listed, which keeps the keys consecutive:
        // with campaigns 1, 2 and 3 and the second redeemed, the keys are "0" and "1".
        w.Key(std::to_string(index++).c_str());
        w.StartObject();
        w.Key("serial_id");
        w.Int64(id);
        w.Key("name");
        const std::string name = textOf(entry, "name");
        w.String(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
        w.EndObject();
    }
    w.EndObject();
    return std::string(buf.GetString(), buf.GetSize());
}

// Answers result 3 for a campaign that is unknown or already redeemed, 2 for a blank or wrong
// code, and 1 once the reward is stored. The checks run in that order, so the code is not compared
// for a campaign the account cannot redeem.
std::string MenuEndpoints::serialInput(int ownId, const rapidjson::Document& params) {
    const long long id = numberOf(params, "serial_id");
    // The test for a positive id is needed because campaign() answers a negative one with the
    // whole array, which would then be read as an entry.
    const rapidjson::Value* entry = id > 0 ? campaign(id) : nullptr;
    if (!entry || redeemed(ownId, id)) return serialResult(3, false);
    const std::string typed = upperTrimmed(textOf(params, "serial_code"));
    if (typed.empty()) return errorReply("シリアルコードを入力してください", 1, {{"result", 2}}, {{"enable", true}});
    bool matches = false;
    if (entry->HasMember("codes") && (*entry)["codes"].IsArray()) {
        for (const auto& code : (*entry)["codes"].GetArray()) {
            if (code.IsString() && upperTrimmed(code.GetString()) == typed) matches = true;
        }
    }
    if (!matches) return serialResult(2, true);

    // The reward waits in the present box under the next free number.
    long long nextUid = 1;
    for (const std::string& text : accounts_.rows(ownId, "user_present")) {
        // One above the highest number in use: 3 and 7 give 8, and an empty box gives 1. Gaps are
        // not refilled.
        nextUid = std::max(nextUid, numberOf(RowJson::parsed(text), "u_id") + 1);
    }
    rapidjson::Document present;
    present.SetObject();
    auto& a = present.GetAllocator();
    present.AddMember("own_id", ownId, a);
    present.AddMember("u_id", rapidjson::Value(static_cast<int64_t>(nextUid)), a);
    present.AddMember("kind", rapidjson::Value(static_cast<int64_t>(numberOf(*entry, "kind"))), a);
    for (const char* value : {"value1", "value2", "value3", "value4", "value5"}) {
        // StringRef stores the key without copying, which works because these names are literals
        // that outlive the document.
        present.AddMember(rapidjson::StringRef(value), rapidjson::Value(static_cast<int64_t>(numberOf(*entry, value))), a);
    }
    present.AddMember("insert_date", rapidjson::Value(RowJson::now().c_str(), a), a);
    present.AddMember("end_date", rapidjson::Value("2037-12-31 23:59:59", a), a);
    const std::string comment = "シリアルコード「" + textOf(*entry, "name") + "」";
    present.AddMember("comment", rapidjson::Value(comment.c_str(), a), a);
    const std::string presentText = compact(present);
    const bool added = accounts_.editRows(ownId, "user_present", [&](std::vector<std::string>& rows) {
                           rows.push_back(presentText);
                           return true;
                       }) ||
                       accounts_.addRow(ownId, "user_present", 1, presentText);
    // The present is stored before the mark, so a failure here leaves the campaign unmarked and
    // still on the account's list.
    if (!added) return serialResult(3, true);
    rapidjson::Document mark;
    mark.SetObject();
    mark.AddMember("own_id", ownId, mark.GetAllocator());
    mark.AddMember("serial_id", rapidjson::Value(static_cast<int64_t>(id)), mark.GetAllocator());
    mark.AddMember("date", rapidjson::Value(RowJson::now().c_str(), mark.GetAllocator()), mark.GetAllocator());
    const std::string markText = compact(mark);
    const bool marked = accounts_.editRows(ownId, kSerialTable, [&](std::vector<std::string>& rows) {
                            rows.push_back(markText);
                            return true;
                        }) ||
                        accounts_.addRow(ownId, kSerialTable, 1, markText);
    // "enable" turns false once the mark is stored.
    return serialResult(1, !marked);
}

std::string MenuEndpoints::stoneNum(int ownId) {
    const std::vector<std::string> rows = accounts_.rows(ownId, "user_data");
    const rapidjson::Document row = RowJson::parsed(rows.empty() ? std::string() : rows.front());
    // Held stones are raised to at least 0 first because std::clamp below needs its lower bound
    // not to exceed the upper one.
    const long long held = std::max<long long>(0, numberOf(row, "real_money_point"));
    // Limiting the paid part to what is held keeps "give" from going negative. Holding 30 with a
    // "pay_point" of 12 gives 12 and 18; with a "pay_point" of 50 it gives 30 and 0.
    const long long pay = std::clamp<long long>(numberOf(row, "pay_point"), 0, held);
    return "{\"pay\":\"" + std::to_string(pay) + "\",\"give\":\"" + std::to_string(held - pay) + "\"}";
}
