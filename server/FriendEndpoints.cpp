/*
 * Answers the friend lists, the player search and the changes to friendships from the
 * "user_friend" rows of the accounts. A relation is held twice, as one row in each player's
 * account, so applying, accepting and removing edit both sides inside one atomic step. Each route
 * ends in respond, which sends reads to list or find and the rest to change, then answers a change
 * with the player's table as it stands afterwards. The row's "accept_flg" and "apply_kind" decide
 * which state a relation is in.
 */
#include "FriendEndpoints.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "RowJson.h"
#include "ServerClock.h"
#include "TableFixtures.h"

namespace {

constexpr const char* kTable = "user_friend";
// The friendship a request starts at.
constexpr int kFirstBond = 1;

using RowJson::compact;
using RowJson::numberOf;
using RowJson::textOf;

// Both 1 and 3 count as accepted. A row with a flag other than 0, 1 or 3 is neither friend nor
// pending, so it shows in neither list and takes no room.
bool isFriendRow(const rapidjson::Value& row) {
    const long long flag = numberOf(row, "accept_flg");
    return flag == 1 || flag == 3;
}

bool isPendingRow(const rapidjson::Value& row) { return numberOf(row, "accept_flg") == 0; }

// An offer is a request received from the other player. The applicant's own row has kind 0, so it
// is pending but no offer.
bool isOffer(const rapidjson::Value& row) { return isPendingRow(row) && numberOf(row, "apply_kind") == 1; }

// An account's friend rows, with the counts and finders the endpoints need.
struct Rows : RowJson::Rows {
    using RowJson::Rows::Rows;
    // Pending rows are left out, so open requests do not use up places in the friend list.
    int friends() const {
        return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& row) { return isFriendRow(row); }));
    }
    // The result points into the list, so use it before rows are added or removed. Null means that
    // the two players have no relation in this account.
    rapidjson::Document* of(long long friendOwnId) {
        for (auto& row : list) {
            if (RowJson::memberNumber(row, "friend_own_id") == friendOwnId) return &row;
        }
        return nullptr;
    }
    bool remove(long long friendOwnId) {
        const size_t before = list.size();
        std::erase_if(list, [&](const rapidjson::Document& row) {
            return RowJson::memberNumber(row, "friend_own_id") == friendOwnId;
        });
        return list.size() != before;
    }
};

// A pending row of a new request, on the applicant's side (kind 0) or the other player's (1).
void addPendingRow(Rows& rows, long long ownId, long long other, int kind) {
    // When player 5 applies to player 9, account 5 gets own_id 5, friend_own_id 9, kind 0, and
    // account 9 gets own_id 9, friend_own_id 5, kind 1.
    rapidjson::Document& added = rows.list.emplace_back();
    added.SetObject();
    for (const char* key : {"own_id", "friend_own_id", "accept_flg", "apply_kind", "lv", "exp", "is_lock"}) {
        // Each number member is created as 0 first because the assignments below need the member
        // to exist. The 0 in "accept_flg" is also what makes the row pending.
        added.AddMember(rapidjson::StringRef(key), rapidjson::Value(0), added.GetAllocator());
    }
    added["own_id"] = static_cast<int64_t>(ownId);
    added["friend_own_id"] = static_cast<int64_t>(other);
    added["apply_kind"] = kind;
    added["lv"] = kFirstBond;
    RowJson::setText(added, "regist_date", RowJson::now());
    RowJson::setText(added, "accept_date", "");
    RowJson::setText(added, "guest_date", "");
}

// "apply_kind" keeps its value, so an accepted row still tells who asked; the pending checks look
// at "accept_flg" first.
void makeFriends(rapidjson::Document& row) {
    RowJson::setNumber(row, "accept_flg", 1);
    RowJson::setText(row, "accept_date", RowJson::now());
}

// How long ago a last login was, as the friend lists word it.
std::string loginText(const std::string& date) {
    const long long at = ServerClock::dateOf(date);
    if (at <= 0) return "";
    // A login later than the present clock counts as 0 minutes, and anything under a minute is
    // shown as 1. For example, 150 minutes gives 2 hours and 1500 minutes gives 1 day, both
    // rounded down.
    const long long minutes = std::max(0LL, (ServerClock::shared().now() - at) / 60);
    if (minutes < 60) return std::to_string(std::max(1LL, minutes)) + "分前";
    if (minutes < 24 * 60) return std::to_string(minutes / 60) + "時間前";
    return std::to_string(minutes / (24 * 60)) + "日前";
}

}  // namespace

FriendEndpoints::FriendEndpoints(AccountStore& accounts, const TableFixtures& tables)
    : accounts_(accounts), tables_(tables) {}

void FriendEndpoints::addRoutes(RouteTable& routes) {
    // The handlers keep this object's address, so it must outlive their use. A path added to
    // either loop also needs a branch in respond or change, since change answers 0 for a path it
    // does not know.
    for (const char* path : {kFriendsPath, kPendingPath, kFindPath}) {
        routes.reads(path, [this](const ApiRequest& r) { return Answer::result(respond(r)); });
    }
    for (const char* path :
         {kApplyPath, kAcceptPath, kCancelPath, kRejectAllPath, kFavoritePath, kFavoriteCancelPath}) {
        routes.changes(path, [this](const ApiRequest& r) { return Answer::result(respond(r)); });
    }
}

int FriendEndpoints::friendMax(long long ownId) {
    // An account without this value gets a limit of 0, which counts as full even with no friends.
    return static_cast<int>(accounts_.balance(static_cast<int>(ownId), "user_status", "friend_max").value_or(0));
}

// Builds what one player sees of another. The relation is the viewer's row about that player, or
// null for a stranger, who is shown with the starting bond, no lock and no "apply_kind".
std::optional<std::string> FriendEndpoints::playerMap(long long ownId, const rapidjson::Value* relation) {
    const int id = static_cast<int>(ownId);
    const std::vector<std::string> records = accounts_.rows(id, "user_data");
    // The "user_data" row is what makes a player showable. A missing status row only leaves its
    // fields to be read from an empty object.
    if (records.empty()) return std::nullopt;
    const rapidjson::Document record = RowJson::parsed(records.front());
    const std::vector<std::string> statuses = accounts_.rows(id, "user_status");
    const rapidjson::Document status = RowJson::parsed(statuses.empty() ? "{}" : statuses.front());

    rapidjson::Document map;
    map.SetObject();
    auto& alloc = map.GetAllocator();
    auto text = [&](const char* key, const std::string& value) {
        // The value is copied into the map's memory, but the key is only referenced, so keys must
        // be literals or live as long as the map.
        map.AddMember(rapidjson::StringRef(key), rapidjson::Value(value.c_str(), alloc), alloc);
    };
    auto number = [&](const char* key, long long value) {
        map.AddMember(rapidjson::StringRef(key), rapidjson::Value(static_cast<int64_t>(value)), alloc);
    };
    number("owner_id", ownId);
    text("name", textOf(record, "name"));
    text("word", textOf(record, "word"));
    text("login", loginText(textOf(record, "login_date")));
    number("lv", numberOf(status, "lv"));
    const auto degrees = RowJson::keyedRows(tables_.tableJson("master", "degree_master").value_or("{}"), "degree_id");
    const auto degree = degrees.find(numberOf(status, "degree_id"));
    // Degree 0, or one the master table does not hold, is shown as an empty name.
    text("degree", degree == degrees.end() || degree->first == 0 ? "" : textOf(degree->second, "name"));
    number("friend_lv", relation ? numberOf(*relation, "lv") : kFirstBond);
    number("is_lock", relation ? numberOf(*relation, "is_lock") : 0);
    if (relation && isPendingRow(*relation)) number("apply_kind", numberOf(*relation, "apply_kind"));

    // The characters others see are the chosen party's, in its order.
    std::map<long long, rapidjson::Document> owned;
    for (const std::string& row : accounts_.rows(id, "user_character")) {
        rapidjson::Document character = RowJson::parsed(row);
        const long long uId = numberOf(character, "u_id");
        // The id is read before the row is moved away. If two rows share an id, the first one
        // stays.
        owned.emplace(uId, std::move(character));
    }
    rapidjson::Value characters(rapidjson::kArrayType);
    const long long partyId = numberOf(record, "party_id");
    for (const std::string& row : accounts_.rows(id, "user_party")) {
        const rapidjson::Document party = RowJson::parsed(row);
        if (numberOf(party, "party_id") != partyId) continue;
        for (const char* slot : {"id1", "id2", "id3", "id4", "id5"}) {
            const auto character = owned.find(numberOf(party, slot));
            // Empty slots and characters the account no longer has are skipped without a gap:
            // slots 7, 0, 9 give two entries when both characters are owned.
            if (numberOf(party, slot) == 0 || character == owned.end()) continue;
            characters.PushBack(rapidjson::Value(character->second, alloc), alloc);
        }
        break;
    }
    map.AddMember("characters", characters, alloc);

    // The worn avatars by kind: weapon, head, body, accessory; 0 where none is worn.
    std::map<long long, long long> avatarOf;
    for (const std::string& row : accounts_.rows(id, "user_avatar")) {
        const rapidjson::Document avatar = RowJson::parsed(row);
        avatarOf[numberOf(avatar, "u_id")] = numberOf(avatar, "avatar_id");
    }
    const std::vector<std::string> worn = accounts_.rows(id, "user_avatar_equipment");
    const rapidjson::Document wearing = RowJson::parsed(worn.empty() ? "{}" : worn.front());
    rapidjson::Value avatars(rapidjson::kArrayType);
    for (const char* slot : {"weapon_u_id", "head_u_id", "body_u_id", "other_u_id"}) {
        const long long uId = numberOf(wearing, slot);
        // The array has four entries whatever is worn, because position tells the kind. A worn id
        // without an avatar row also gives 0, as the map lookup creates a zero entry.
        avatars.PushBack(rapidjson::Value(static_cast<int64_t>(uId == 0 ? 0 : avatarOf[uId])), alloc);
    }
    map.AddMember("avatars", avatars, alloc);
    return compact(map);
}

std::string FriendEndpoints::list(int ownId, bool friends) {
    Rows rows(accounts_.rows(ownId, kTable));
    std::string out;
    for (const auto& row : rows.list) {
        // The pending list holds requests in both directions; "apply_kind" in each entry tells
        // them apart.
        if (!(friends ? isFriendRow(row) : isPendingRow(row))) continue;
        // A relation with someone the store no longer holds has nothing to show.
        const std::optional<std::string> player = playerMap(numberOf(row, "friend_own_id"), &row);
        if (!player) continue;
        if (!out.empty()) out += ',';
        out += *player;
    }
    return "{\"friends\":[" + out + "]}";
}

std::string FriendEndpoints::find(int ownId, const rapidjson::Value& params) {
    // The search screen sends the public id as typed, the after-battle layer the own id.
    std::optional<long long> found;
    if (params.HasMember("find_id")) {
        const std::string typed = textOf(params, "find_id");
        const std::vector<std::string> records = accounts_.rows(ownId, "user_data");
        // The player's own id finds nobody, even where fixture accounts share it.
        const bool own = !records.empty() && textOf(RowJson::parsed(records.front()), "uniqid") == typed;
        if (!own) found = accounts_.ownerOfPublicId(typed, ownId);
    } else if (const auto id = RowJson::memberNumber(params, "find_own_id"); id && *id != ownId) {
        found = id;
    }
    Rows rows(found ? accounts_.rows(ownId, kTable) : std::vector<std::string>());
    // The row pointer goes into rows, which therefore has to stay alive during the call. A found
    // player without a relation passes null and is shown as a stranger.
    const std::optional<std::string> player = found ? playerMap(*found, rows.of(*found)) : std::nullopt;
    // Nobody found is answered with an empty array where a hit gives an object.
    return "{\"friend\":" + player.value_or("[]") + "}";
}

// Returns one of the kApply codes for an application, and non-zero or 0 for success or refusal on
// the other paths. Rejecting all comes first because it needs no other player's id.
int FriendEndpoints::change(int ownId, const std::string& path, std::optional<long long> other) {
    if (path == kRejectAllPath) {
        std::vector<long long> senders;
        return accounts_.atomically([&] {
            const bool rejected = accounts_.editRows(ownId, kTable, [&](std::vector<std::string>& texts) {
                Rows rows(texts);
                for (const auto& row : rows.list) {
                    // The senders are noted before their rows are erased, since the ids are needed
                    // afterwards to clear the matching rows in their accounts.
                    if (isOffer(row)) senders.push_back(numberOf(row, "friend_own_id"));
                }
                std::erase_if(rows.list, [](const rapidjson::Document& row) { return isOffer(row); });
                texts = rows.texts();
                return !senders.empty();
            });
            if (!rejected) return false;
            for (long long sender : senders) {
                // The outcome is not checked, so a sender whose row is already gone does not stop
                // the rest or undo the rejection.
                accounts_.editRows(static_cast<int>(sender), kTable, [&](std::vector<std::string>& texts) {
                    Rows rows(texts);
                    if (!rows.remove(ownId)) return false;
                    texts = rows.texts();
                    return true;
                });
            }
            return true;
        });
    }
    if (!other || *other == ownId || !accounts_.exists(static_cast<int>(*other))) {
        return path == kApplyPath ? kApplyRefused : 0;
    }
    const int theirs = static_cast<int>(*other);
    Rows mine(accounts_.rows(ownId, kTable));
    // This points into a copy read ahead of the edit and serves the early refusals. The edits look
    // the relation up again in the rows they are handed.
    const rapidjson::Document* row = mine.of(theirs);

    if (path == kFavoritePath || path == kFavoriteCancelPath) {
        // Only an accepted friend can be marked. The mark belongs to one side, so the other
        // player's row is not touched.
        if (!row || !isFriendRow(*row)) return 0;
        return accounts_.editRows(ownId, kTable, [&](std::vector<std::string>& texts) {
            Rows rows(texts);
            rapidjson::Document* marked = rows.of(theirs);
            if (!marked) return false;
            RowJson::setNumber(*marked, "is_lock", path == kFavoritePath ? 1 : 0);
            texts = rows.texts();
            return true;
        });
    }

    // Every other change is one to both sides of the relation, kept whole or not at all.
    std::function<bool(Rows&)> onMine, onTheirs;
    int made = 1;
    if (path == kApplyPath) {
        // A relation in any state refuses a new request, including an offer already received from
        // that player, which has to be accepted instead.
        if (row) return kApplyRefused;
        // Only the applicant's room is checked here; accepting checks both sides. With a limit of
        // 30, 29 friends may still apply and 30 may not.
        if (mine.friends() >= friendMax(ownId)) return kApplyListFull;
        onMine = [&](Rows& rows) {
            if (rows.of(theirs)) return false;
            addPendingRow(rows, ownId, theirs, 0);
            return true;
        };
        // The mirrored row has the ids swapped and kind 1. A row already there refuses the whole
        // application, which keeps a second one from being added.
        onTheirs = [&](Rows& rows) {
            if (rows.of(ownId)) return false;
            addPendingRow(rows, theirs, ownId, 1);
            return true;
        };
        made = kApplyMade;
    } else if (path == kAcceptPath) {
        // Both lists must have room for the new friend.
        if (!row || !isOffer(*row) || mine.friends() >= friendMax(ownId)) return 0;
        if (Rows(accounts_.rows(theirs, kTable)).friends() >= friendMax(theirs)) return 0;
        onMine = [&](Rows& rows) {
            rapidjson::Document* offer = rows.of(theirs);
            if (!offer) return false;
            makeFriends(*offer);
            return true;
        };
        onTheirs = [&](Rows& rows) {
            rapidjson::Document* request = rows.of(ownId);
            // The applicant's side must still hold its own open request. If it was withdrawn
            // meanwhile, false here fails the acceptance for both sides.
            if (!request || !isPendingRow(*request) || numberOf(*request, "apply_kind") != 0) return false;
            makeFriends(*request);
            return true;
        };
    } else if (path == kCancelPath) {
        // A favourite is kept from deletion until its mark is taken off.
        if (!row || (isFriendRow(*row) && numberOf(*row, "is_lock") != 0)) return 0;
        onMine = [&](Rows& rows) { return rows.remove(theirs); };
        // The other side may have lost its row already; taking it is then nothing to refuse.
        onTheirs = [&](Rows& rows) {
            rows.remove(ownId);
            return true;
        };
    } else {
        return 0;
    }
    // Wraps a change to one side: rows are parsed, altered and written back only if the work
    // agrees, so a refusal leaves the texts as they were.
    auto edit = [&](int owner, const std::function<bool(Rows&)>& work) {
        return accounts_.editRows(
            owner, kTable,
            [&](std::vector<std::string>& texts) {
                Rows rows(texts);
                if (!work(rows)) return false;
                texts = rows.texts();
                return true;
            },
            true);
    };
    // The player's own side goes first, and the other side is tried only if that succeeded. A
    // false from either makes the whole step report failure.
    const bool changed = accounts_.atomically([&] { return edit(ownId, onMine) && edit(theirs, onTheirs); });
    if (changed) return made;
    return path == kApplyPath ? kApplyRefused : 0;
}

std::string FriendEndpoints::respond(const ApiRequest& request) {
    const std::string& path = request.path();
    const int ownId = request.ownId();
    if (path == kFriendsPath || path == kPendingPath) return list(ownId, path == kFriendsPath);
    if (path == kFindPath) return find(ownId, request.params());

    // The change has to run before the table is read below, so that the reply shows its effect. A
    // refused change still answers with the table.
    const int made = change(ownId, path, RowJson::memberNumber(request.params(), "friend_own_id"));
    std::string result = "{\"user_friend\":" + accounts_.tableJson(ownId, kTable).value_or("{}");
    // An application reports its code as a number, an acceptance as true or false. The other paths
    // carry no flag, so a refusal there shows only as an unchanged table.
    if (path == kApplyPath) result += ",\"apply_flg\":" + std::to_string(made);
    if (path == kAcceptPath) result += std::string(",\"apply_flg\":") + (made ? "true" : "false");
    return result + "}";
}
