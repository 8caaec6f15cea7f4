/*
 * Sells offers read from fixtures and rule files for the account's stones and rings. An order
 * finds its offer, takes the price, adds the goods and then reads the account again for the reply,
 * so a price that cannot be paid leaves the goods untouched. Avatar and book offers pass through a
 * filter that drops what the account owns, both when they are listed and when one is bought. A
 * failed order is answered inside the reply, with "error" or a "result" of 0, while a refused
 * expansion gives no value and a code.
 */
#include "ShopEndpoints.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include <rapidjson/document.h>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "Fixtures.h"
#include "RowJson.h"

namespace {

using RowJson::compact;
using RowJson::numberOf;
using RowJson::textOf;

// The code that expand hands back when it refuses.
constexpr int kCodeBadRequest = 91;
constexpr const char* kPresentEnd = "2037-12-31 00:00:00";
// The two kinds that exchangeRing adds straight to a table; a product of another kind becomes a
// present.
constexpr int kKindMaterial = 7;
constexpr int kKindItem = 8;

// True for JSON true or a nonzero whole number: 1 counts, the text "1" does not, and a missing key
// is false.
bool flagOf(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject() || !object.HasMember(key)) return false;
    const rapidjson::Value& v = object[key];
    return v.IsTrue() || (v.IsInt() && v.GetInt() != 0);
}

// The cast picks rapidjson's int64_t constructor; where int64_t is long, a plain long long would
// fit several number constructors equally and not compile.
void setNumber(rapidjson::Document& doc, rapidjson::Value& object, const char* key, long long value) {
    RowJson::set(doc, object, key, rapidjson::Value(static_cast<int64_t>(value)));
}

// Unreadable text gives a null document, so one IsObject test is enough before a caller looks up
// members.
rapidjson::Document parsed(const std::string& text) {
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    if (doc.HasParseError()) doc.SetNull();
    return doc;
}

// Changes the account's only "user_data" row through `edit`; false when there is none or edit declined.
bool editRecord(AccountStore& accounts, int ownId, const std::function<bool(rapidjson::Document&)>& edit) {
    return accounts.editRows(ownId, "user_data", [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row = parsed(rows.front());
        // The edit works on a parsed copy; when it declines, the text in rows has not been
        // touched.
        if (!row.IsObject() || !edit(row)) return false;
        rows.front() = compact(row);
        return true;
    });
}

// A copy of the row for reading: changes to it do not reach the store, which is what editRecord is
// for. Without a row it is an empty object, so member lookups still work.
rapidjson::Document record(AccountStore& accounts, int ownId) {
    std::vector<std::string> rows = accounts.rows(ownId, "user_data");
    rapidjson::Document row = rows.empty() ? rapidjson::Document() : parsed(rows.front());
    if (!row.IsObject()) row.SetObject();
    return row;
}

// Adds `count` to the row of `table` whose `key` column is `id`, or adds the row; answers it.
std::string addCount(AccountStore& accounts, int ownId, const char* table, const char* key,
                     long long id, long long count) {
    std::string changed;
    accounts.editRows(ownId, table, [&](std::vector<std::string>& rows) {
        for (std::string& text : rows) {
            rapidjson::Document row = parsed(text);
            // A row that does not parse is passed over. The first match ends the search: a num of
            // 3 with a count of 5 becomes 8.
            if (!row.IsObject() || numberOf(row, key) != id) continue;
            setNumber(row, row, "num", numberOf(row, "num") + count);
            // The text of now() is a temporary, so the value copies it into the row's allocator;
            // one that merely pointed at it would dangle by the time the row is written out.
            RowJson::set(row, row, "last_insert_date", rapidjson::Value(RowJson::now().c_str(), row.GetAllocator()));
            // text is a reference into rows, so this assignment is what changes the table's row.
            text = changed = compact(row);
            return true;
        }
        rapidjson::Document row;
        row.SetObject();
        setNumber(row, row, "own_id", ownId);
        setNumber(row, row, key, id);
        setNumber(row, row, "num", count);
        RowJson::set(row, row, "last_insert_date", rapidjson::Value(RowJson::now().c_str(), row.GetAllocator()));
        rows.push_back(changed = compact(row));
        return true;
    });
    return changed;
}

// The largest value of a column over the table's rows.
long long largest(AccountStore& accounts, int ownId, const char* table, const char* column) {
    // Starting from 0 lets callers that add 1 number the first row 1; with u_id 1, 2 and 5 present
    // the next is 6.
    long long most = 0;
    for (const std::string& text : accounts.rows(ownId, table)) most = std::max(most, numberOf(parsed(text), column));
    return most;
}

// Puts goods in the present box under the u_id above the highest there. The kind is written twice,
// as kind and as value1, with the id in value2 and the count in value3: five of item 12 have the
// values 8, 12, 5, 0, 0.
void addPresent(AccountStore& accounts, int ownId, long long kind, long long id,
                long long count, const char* comment) {
    const long long uId = largest(accounts, ownId, "user_present", "u_id") + 1;
    rapidjson::Document row;
    row.SetObject();
    auto& a = row.GetAllocator();
    setNumber(row, row, "own_id", ownId);
    setNumber(row, row, "u_id", uId);
    setNumber(row, row, "kind", kind);
    setNumber(row, row, "value1", kind);
    setNumber(row, row, "value2", id);
    setNumber(row, row, "value3", count);
    setNumber(row, row, "value4", 0);
    setNumber(row, row, "value5", 0);
    RowJson::set(row, row, "insert_date", rapidjson::Value(RowJson::now().c_str(), a));
    RowJson::set(row, row, "end_date", rapidjson::Value(kPresentEnd, a));
    RowJson::set(row, row, "comment", rapidjson::Value(comment, a));
    accounts.addRow(ownId, "user_present", uId, compact(row));
}

// The account's table as a reply map (its rows, without the update time).
rapidjson::Value tableOf(AccountStore& accounts, int ownId, const char* table, rapidjson::Document& doc) {
    rapidjson::Document read = parsed(accounts.tableJson(ownId, table).value_or("{}"));
    rapidjson::Value out(rapidjson::kObjectType);
    if (!read.IsObject()) return out;
    for (auto& member : read.GetObject()) {
        // update_time stands beside the rows in the table's JSON; left in, it would look like one
        // more row.
        if (std::string(member.name.GetString()) == "update_time") continue;
        // Deep copies, since read and its memory are gone on return while the result lives on with
        // doc.
        out.AddMember(rapidjson::Value(member.name, doc.GetAllocator()), rapidjson::Value(member.value, doc.GetAllocator()),
                      doc.GetAllocator());
    }
    return out;
}

const rapidjson::Value& memberOf(const rapidjson::Value& object, const char* key) {
    // Static, because the function returns a reference that must stay valid after the call.
    static const rapidjson::Value kNull;
    return object.IsObject() && object.HasMember(key) ? object[key] : kNull;
}

// The pointer leads into offers, so it holds only while that value lives unchanged; callers keep
// their config or open list until the reply is built. Null stands for no match and for a value
// that is no array. Of equal ids the first wins.
const rapidjson::Value* findOffer(const rapidjson::Value& offers, const char* key, long long id) {
    if (!offers.IsArray()) return nullptr;
    for (const rapidjson::Value& offer : offers.GetArray()) {
        if (numberOf(offer, key) == id) return &offer;
    }
    return nullptr;
}

}  // namespace

ShopEndpoints::ShopEndpoints(std::string dataDir, AccountStore& accounts, const Fixtures& fixtures)
    : dataDir_(std::move(dataDir)), accounts_(accounts), fixtures_(fixtures) {}

void ShopEndpoints::addRoutes(RouteTable& routes) {
    // The one rule file of this kind the game asks for; any other name is no file here.
    routes.deviceReads(kIniDataPath, [this](const ApiRequest& r) {
        if (r.text("name") != kExpansionIni) return Answer::refused("no such rule file");
        return Answer::result(compact(expansionRule()));
    });
    using Order = std::optional<std::string> (ShopEndpoints::*)(int, long long);
    // Builds the handler for the order routes. The returned lambda holds its own copies of method
    // and reason, so it works after addRoutes has returned, but it calls through this, so the
    // endpoints must outlive the routes. A request without a readable order_id looks for id 0.
    auto order = [this](Order method, const char* reason) {
        return [this, method, reason](const ApiRequest& r) {
            return Answer::orRefused((this->*method)(r.ownId(), r.number("order_id").value_or(0)), reason);
        };
    };
    routes.reads(kItemConfigPath, [this](const ApiRequest& r) { return Answer::orRefused(itemConfig(r.ownId()), "no offers"); });
    routes.reads(kRingConfigPath, [this](const ApiRequest& r) { return Answer::orRefused(ringConfig(r.ownId()), "no offers"); });
    routes.changes(kItemPurchasePath, order(&ShopEndpoints::purchaseItem, "no such item offer"));
    routes.changes(kAvatarPurchasePath, order(&ShopEndpoints::purchaseAvatar, "no such avatar offer, or too few stones"));
    routes.changes(kRingExchangePath, order(&ShopEndpoints::exchangeRing, "no such ring offer"));
    routes.changes(kBookExchangePath, order(&ShopEndpoints::exchangeBook, "no such book offer, or too few rings"));
    routes.changes(kExpansionPath, [this](const ApiRequest& r) {
        // expand writes the code only when it refuses, so it stays 0 on success.
        int code = 0;
        return Answer::from(expand(r.ownId(), code), code, "the box is at its cap, or too few stones");
    });
}

// Missing text, bad JSON and JSON of another type all end as an empty object, because the callers
// use HasMember, which rapidjson allows only on objects.
rapidjson::Document ShopEndpoints::fixture(const char* path) const {
    rapidjson::Document doc = parsed(fixtures_.result(path, "{}").value_or("{}"));
    if (!doc.IsObject()) doc.SetObject();
    return doc;
}

rapidjson::Document ShopEndpoints::expansionRule() const {
    rapidjson::Document doc = parsed(Fixtures::readFile(dataDir_ + "/ini/shop/expansion.json"));
    if (!doc.IsObject()) doc.SetObject();
    return doc;
}

ShopEndpoints::Stones ShopEndpoints::stones(int ownId) {
    rapidjson::Document row = record(accounts_, ownId);
    // real_money_point counts all stones and pay_stone the paid part of them: 100 and 30 give 30
    // paid and 70 free, 100 and 150 give 100 and 0. The floor of 0 keeps the clamp's upper bound
    // from falling below its lower one.
    const long long total = std::max(0LL, numberOf(row, "real_money_point"));
    Stones out;
    out.paid = std::clamp(numberOf(row, "pay_stone"), 0LL, total);
    out.free = total - out.paid;
    return out;
}

bool ShopEndpoints::spendRings(int ownId, long long price) {
    // The sign is checked first, since a negative price would turn into a gain of rings. An empty
    // result from adjust counts as not paid.
    return price >= 0 && accounts_.adjust(ownId, "user_data", "ring_num", -price).has_value();
}

bool ShopEndpoints::pay(int ownId, long long price, bool paidOnly) { return accounts_.payStones(ownId, price, paidOnly); }

// A set_id of 1 or more stands for the avatars of the master table with that set_id; below 1 the
// offer is for its own avatar_id alone. The master file is read again on each call for a set.
std::vector<int> ShopEndpoints::avatarsOf(const rapidjson::Value& offer) const {
    const long long setId = numberOf(offer, "set_id");
    if (setId < 1) return {static_cast<int>(numberOf(offer, "avatar_id"))};
    std::vector<int> avatars;
    rapidjson::Document master = parsed(Fixtures::readFile(dataDir_ + "/tables/master/avatar_master.json"));
    if (!master.IsObject()) return avatars;
    for (const auto& member : master.GetObject()) {
        if (member.value.IsObject() && numberOf(member.value, "set_id") == setId) {
            avatars.push_back(static_cast<int>(numberOf(member.value, "avatar_id")));
        }
    }
    return avatars;
}

// Leaves out an offer once all its avatars are owned: a set of three with two owned stays. Kept
// offers are copied with doc's allocator, so the result does not depend on where offers came from.
rapidjson::Value ShopEndpoints::openAvatarOffers(int ownId, rapidjson::Document& doc, const rapidjson::Value& offers) {
    std::set<int> owned;
    for (const std::string& text : accounts_.rows(ownId, "user_avatar")) {
        owned.insert(static_cast<int>(numberOf(parsed(text), "avatar_id")));
    }
    rapidjson::Value open(rapidjson::kArrayType);
    if (!offers.IsArray()) return open;
    for (const rapidjson::Value& offer : offers.GetArray()) {
        std::vector<int> avatars = avatarsOf(offer);
        // all_of is true for an empty list, so without the first test an offer that names no known
        // avatar would count as owned.
        const bool all = !avatars.empty() &&
                         std::all_of(avatars.begin(), avatars.end(), [&](int id) { return owned.count(id) > 0; });
        if (!all) open.PushBack(rapidjson::Value(offer, doc.GetAllocator()), doc.GetAllocator());
    }
    return open;
}

// The same filter for books, where an offer is one book_id and there are no sets to look up.
rapidjson::Value ShopEndpoints::openBookOffers(int ownId, rapidjson::Document& doc, const rapidjson::Value& offers) {
    std::set<long long> owned;
    for (const std::string& text : accounts_.rows(ownId, "user_book")) owned.insert(numberOf(parsed(text), "book_id"));
    rapidjson::Value open(rapidjson::kArrayType);
    if (!offers.IsArray()) return open;
    for (const rapidjson::Value& offer : offers.GetArray()) {
        if (!owned.count(numberOf(offer, "book_id"))) {
            open.PushBack(rapidjson::Value(offer, doc.GetAllocator()), doc.GetAllocator());
        }
    }
    return open;
}

std::optional<std::string> ShopEndpoints::itemConfig(int ownId) {
    rapidjson::Document reply = fixture(kItemConfigPath);
    if (reply.HasMember("avatar")) {
        // Built apart first, because the filter reads the very array that the next line replaces.
        rapidjson::Value open = openAvatarOffers(ownId, reply, reply["avatar"]);
        reply["avatar"] = std::move(open);
    }
    const Stones held = stones(ownId);
    setNumber(reply, reply, "pay_stone", held.paid);
    setNumber(reply, reply, "free_stone", held.free);
    return compact(reply);
}

std::optional<std::string> ShopEndpoints::purchaseItem(int ownId, long long orderId) {
    rapidjson::Document config = fixture(kItemConfigPath);
    rapidjson::Document reply;
    reply.SetObject();
    auto& a = reply.GetAllocator();
    const rapidjson::Value* offer = config.HasMember("item") ? findOffer(config["item"], "order_id", orderId) : nullptr;
    if (!offer) {
        RowJson::set(reply, reply, "error", rapidjson::Value("この商品は販売を終了しました。", a));
        return compact(reply);
    }
    // The price is taken before anything is added, so a shortage ends here with nothing granted.
    if (!pay(ownId, numberOf(*offer, "price"), false)) {
        RowJson::set(reply, reply, "error", rapidjson::Value(kShortageMessage, a));
        return compact(reply);
    }
    const long long itemId = numberOf(*offer, "item_id");
    const long long count = numberOf(*offer, "count");
    const bool toPresent = flagOf(*offer, "to_present");
    std::string row;
    if (toPresent) {
        addPresent(accounts_, ownId, kKindItem, itemId, count, "ショップでの購入");
        // A present is not in user_item yet, so the reply shows the row as it stands, or one with
        // num 0 made up for the reply and not stored.
        for (const std::string& text : accounts_.rows(ownId, "user_item")) {
            if (numberOf(parsed(text), "item_id") == itemId) row = text;
        }
        if (row.empty()) {
            row = "{\"own_id\":" + std::to_string(ownId) + ",\"item_id\":" + std::to_string(itemId) + ",\"num\":0}";
        }
    } else {
        row = addCount(accounts_, ownId, "user_item", "item_id", itemId, count);
    }
    rapidjson::Document item = parsed(row);
    RowJson::set(reply, reply, "item", rapidjson::Value(item, a));
    // Read after the payment, so the reply shows what is left.
    const Stones held = stones(ownId);
    setNumber(reply, reply, "pay_stone", held.paid);
    setNumber(reply, reply, "free_stone", held.free);
    RowJson::set(reply, reply, "is_present", rapidjson::Value(toPresent));
    return compact(reply);
}

std::optional<std::string> ShopEndpoints::purchaseAvatar(int ownId, long long orderId) {
    rapidjson::Document config = fixture(kItemConfigPath);
    rapidjson::Document reply;
    reply.SetObject();
    auto& a = reply.GetAllocator();
    // The search runs over the offers still open, so an avatar already owned is answered like an
    // ended offer and costs nothing.
    rapidjson::Value open = openAvatarOffers(ownId, reply, memberOf(config, "avatar"));
    const rapidjson::Value* offer = findOffer(open, "order_id", orderId);
    if (!offer) {
        RowJson::set(reply, reply, "error", rapidjson::Value("この商品は販売を終了しました。", a));
        return compact(reply);
    }
    if (!pay(ownId, numberOf(*offer, "price"), flagOf(*offer, "is_pay_only"))) {
        RowJson::set(reply, reply, "error", rapidjson::Value(kShortageMessage, a));
        return compact(reply);
    }
    for (int avatarId : avatarsOf(*offer)) {
        // Read again for each avatar, since the row added in the last round raised it: with 7 as
        // the highest, a set of three gets 8, 9 and 10.
        const long long uId = largest(accounts_, ownId, "user_avatar", "u_id") + 1;
        rapidjson::Document row;
        row.SetObject();
        setNumber(row, row, "own_id", ownId);
        setNumber(row, row, "u_id", uId);
        setNumber(row, row, "avatar_id", avatarId);
        RowJson::set(row, row, "insert_date", rapidjson::Value(RowJson::now().c_str(), row.GetAllocator()));
        setNumber(row, row, "lock_flg", 0);
        setNumber(row, row, "base_avatar_id", avatarId);
        accounts_.addRow(ownId, "user_avatar", uId, compact(row));
    }
    rapidjson::Value avatars = tableOf(accounts_, ownId, "user_avatar", reply);
    RowJson::set(reply, reply, "avatar", std::move(avatars));
    const Stones held = stones(ownId);
    setNumber(reply, reply, "pay_stone", held.paid);
    setNumber(reply, reply, "free_stone", held.free);
    // Filtered a second time with the new rows in place, so what was just bought drops out of the
    // list.
    rapidjson::Value left = openAvatarOffers(ownId, reply, memberOf(config, "avatar"));
    RowJson::set(reply, reply, "config", std::move(left));
    return compact(reply);
}

std::optional<std::string> ShopEndpoints::ringConfig(int ownId) {
    rapidjson::Document config = fixture(kRingConfigPath);
    rapidjson::Document reply;
    reply.SetObject();
    auto& a = reply.GetAllocator();
    rapidjson::Value items(rapidjson::kArrayType);
    if (config.HasMember("item")) items.CopyFrom(config["item"], a);
    rapidjson::Value books = openBookOffers(ownId, reply, memberOf(config, "book"));
    // The game reads both lists as JSON text.
    RowJson::set(reply, reply, "item", rapidjson::Value(compact(items).c_str(), a));
    RowJson::set(reply, reply, "book", rapidjson::Value(compact(books).c_str(), a));
    // Unlike the two lists, the campaign goes out as plain JSON, and its key is left out when the
    // fixture has none.
    if (config.HasMember("campaign")) RowJson::set(reply, reply, "campaign", rapidjson::Value(config["campaign"], a));
    return compact(reply);
}

std::optional<std::string> ShopEndpoints::exchangeRing(int ownId, long long orderId) {
    rapidjson::Document config = fixture(kRingConfigPath);
    rapidjson::Document reply;
    reply.SetObject();
    auto& a = reply.GetAllocator();
    const rapidjson::Value* offer = config.HasMember("item") ? findOffer(config["item"], "order_id", orderId) : nullptr;
    const long long price = offer ? numberOf(*offer, "price") : 0;
    // The offer is tested first: without one the price is 0, and spendRings must not be asked to
    // take it.
    if (!offer || !spendRings(ownId, price)) {
        setNumber(reply, reply, "result", 0);
        return compact(reply);
    }
    const std::string product = textOf(*offer, "product");
    long long parts[3] = {0, 0, 0};
    size_t at = 0;
    // "8:12:5" gives kind 8, id 12 and count 5. Missing parts stay 0: after "8:12" the position is
    // 5, past the size of 4, and the loop stops before substr would throw.
    for (int i = 0; i < 3 && at <= product.size(); ++i) {
        size_t end = product.find(':', at);
        if (end == std::string::npos) end = product.size();
        parts[i] = std::atoll(product.substr(at, end - at).c_str());
        at = end + 1;
    }
    rapidjson::Value user(rapidjson::kObjectType);
    bool present = false;
    if (parts[0] == kKindItem) {
        addCount(accounts_, ownId, "user_item", "item_id", parts[1], parts[2]);
        user.AddMember("item", tableOf(accounts_, ownId, "user_item", reply), a);
    } else if (parts[0] == kKindMaterial) {
        addCount(accounts_, ownId, "user_material", "material_id", parts[1], parts[2]);
        user.AddMember("material", tableOf(accounts_, ownId, "user_material", reply), a);
    } else {
        // Characters, equipment and the rest wait in the present box, where the box's limits apply.
        addPresent(accounts_, ownId, parts[0], parts[1], parts[2], "リング交換");
        present = true;
    }
    // Sent for each kind of product and read after the rings were taken, so the game gets the new
    // ring count.
    user.AddMember("data", tableOf(accounts_, ownId, "user_data", reply), a);
    setNumber(reply, reply, "result", 1);
    RowJson::set(reply, reply, "user", std::move(user));
    RowJson::set(reply, reply, "product", rapidjson::Value(product.c_str(), a));
    RowJson::set(reply, reply, "did_present", rapidjson::Value(present));
    return compact(reply);
}

// The route passes the request's order_id as bookId, and it is matched against book_id. Searching
// the open offers keeps an owned book from being paid for twice.
std::optional<std::string> ShopEndpoints::exchangeBook(int ownId, long long bookId) {
    rapidjson::Document config = fixture(kRingConfigPath);
    rapidjson::Document reply;
    reply.SetObject();
    auto& a = reply.GetAllocator();
    rapidjson::Value open = openBookOffers(ownId, reply, memberOf(config, "book"));
    const rapidjson::Value* offer = findOffer(open, "book_id", bookId);
    const long long price = offer ? numberOf(*offer, "price") : 0;
    if (!offer || !spendRings(ownId, price)) {
        setNumber(reply, reply, "result", 0);
        return compact(reply);
    }
    rapidjson::Document book;
    book.SetObject();
    setNumber(book, book, "own_id", ownId);
    setNumber(book, book, "book_id", bookId);
    setNumber(book, book, "kind", 1);
    RowJson::set(book, book, "insert_date", rapidjson::Value(RowJson::now().c_str(), book.GetAllocator()));
    accounts_.addRow(ownId, "user_book", largest(accounts_, ownId, "user_book", "book_id") + bookId, compact(book));
    // Filtered again after the row was added, so the book just bought is missing from the list
    // that goes out as JSON text in data_src.
    rapidjson::Value left = openBookOffers(ownId, reply, memberOf(config, "book"));
    setNumber(reply, reply, "result", 1);
    setNumber(reply, reply, "price", price);
    RowJson::set(reply, reply, "book_data", rapidjson::Value(book, a));
    RowJson::set(reply, reply, "data_src", rapidjson::Value(compact(left).c_str(), a));
    return compact(reply);
}

std::optional<std::string> ShopEndpoints::expand(int ownId, int& code) {
    rapidjson::Document rule = expansionRule();
    const long long price = numberOf(rule, "price");
    const long long append = numberOf(rule, "append");
    const long long most = numberOf(rule, "max");
    const long long box = numberOf(record(accounts_, ownId), "character_max");
    // Payment stands last, so stones are taken only when the whole step fits: a box of 98 with an
    // append of 5 and a max of 100 is refused, not filled up to 100. An append below 1 would sell
    // nothing.
    if (append < 1 || box + append > most || !pay(ownId, price, false)) {
        code = kCodeBadRequest;
        return std::nullopt;
    }
    editRecord(accounts_, ownId, [&](rapidjson::Document& row) {
        setNumber(row, row, "character_max", box + append);
        return true;
    });
    // Read again after the edit, so the reply carries the new character_max.
    return compact(record(accounts_, ownId));
}
