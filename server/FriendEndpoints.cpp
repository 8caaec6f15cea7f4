#include "FriendEndpoints.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "Fixtures.h"
#include "RowJson.h"

namespace {

constexpr const char* kTable = "user_friend";

using RowJson::compact;
using RowJson::now;

std::optional<long long> member(const rapidjson::Value& object, const char* key) { return RowJson::memberNumber(object, key); }

long long memberOr(const rapidjson::Value& object, const char* key, long long fallback) {
    return member(object, key).value_or(fallback);
}

bool isFriendRow(const rapidjson::Value& row) {
    const long long flag = memberOr(row, "accept_flg", 0);
    return flag == 1 || flag == 3;
}

bool isPendingRow(const rapidjson::Value& row) { return memberOr(row, "accept_flg", 0) == 0; }

// The account's friend rows, with the counts and finders the endpoints need.
struct Rows : RowJson::Rows {
    using RowJson::Rows::Rows;
    int friends() const {
        int n = 0;
        for (const auto& row : list) n += isFriendRow(row);
        return n;
    }
    rapidjson::Document* of(long long friendOwnId) {
        for (auto& row : list) {
            if (member(row, "friend_own_id") == friendOwnId) return &row;
        }
        return nullptr;
    }
};

void set(rapidjson::Document& row, const char* key, rapidjson::Value value) { RowJson::setMember(row, key, std::move(value)); }

}  // namespace

FriendEndpoints::FriendEndpoints(std::string dataDir, AccountStore& accounts)
    : dataDir_(std::move(dataDir)), accounts_(accounts) {}

const rapidjson::Value* FriendEndpoints::player(long long ownId) {
    std::call_once(loaded_, [this] {
        players_.Parse(Fixtures::readFile(std::filesystem::path(dataDir_) / "friend" / "players.json").c_str());
        if (players_.HasParseError() || !players_.IsObject()) players_.SetObject();
    });
    const std::string key = std::to_string(ownId);
    if (!players_.HasMember(key.c_str()) || !players_[key.c_str()].IsObject()) return nullptr;
    return &players_[key.c_str()];
}

std::string FriendEndpoints::playerMap(long long ownId, const rapidjson::Value* row) {
    rapidjson::Document map;
    map.CopyFrom(*player(ownId), map.GetAllocator());
    set(map, "owner_id", rapidjson::Value(static_cast<int64_t>(ownId)));
    auto number = [](long long value) { return rapidjson::Value(static_cast<int64_t>(value)); };
    // Someone the player has no relation with shows the bond the fixture gives, else the first.
    set(map, "friend_lv", number(row ? memberOr(*row, "lv", 1) : memberOr(map, "friend_lv", 1)));
    set(map, "is_lock", number(row ? memberOr(*row, "is_lock", 0) : 0));
    if (row && isPendingRow(*row)) set(map, "apply_kind", number(memberOr(*row, "apply_kind", 0)));
    return compact(map);
}

std::string FriendEndpoints::friendTable(int ownId) { return accounts_.tableJson(ownId, kTable).value_or("{}"); }

void FriendEndpoints::addRoutes(RouteTable& routes) {
    for (const char* path : {kFriendsPath, kPendingPath, kFindPath}) {
        routes.reads(path, [this](const ApiRequest& r) { return Answer::result(respond(r)); });
    }
    for (const char* path :
         {kApplyPath, kAcceptPath, kCancelPath, kRejectAllPath, kFavoritePath, kFavoriteCancelPath}) {
        routes.changes(path, [this](const ApiRequest& r) { return Answer::result(respond(r)); });
    }
}

std::string FriendEndpoints::respond(const ApiRequest& request) {
    const std::string& path = request.path();
    const rapidjson::Document& params = request.params();
    const bool lists = path == kFriendsPath || path == kPendingPath;
    const int ownId = request.ownId();

    if (lists) {
        Rows rows(accounts_.rows(ownId, kTable));
        std::string list;
        for (const auto& row : rows.list) {
            const bool wanted = path == kFriendsPath ? isFriendRow(row) : isPendingRow(row);
            const std::optional<long long> other = member(row, "friend_own_id");
            // A relation with someone the fixture has no profile of has nothing to show.
            if (!wanted || !other || !player(*other)) continue;
            if (!list.empty()) list += ',';
            list += playerMap(*other, &row);
        }
        return "{\"friends\":[" + list + "]}";
    }
    if (path == kFindPath) {
        // The search screen sends the typed text, the after-battle layer the player's id.
        const char* key = params.HasMember("find_id") ? "find_id" : "find_own_id";
        const std::optional<long long> id = member(params, key);
        if (!id || *id == ownId || !player(*id)) return std::string("{\"friend\":[]}");
        Rows rows(accounts_.rows(ownId, kTable));
        return "{\"friend\":" + playerMap(*id, rows.of(*id)) + "}";
    }

    const std::optional<long long> other = member(params, "friend_own_id");
    int made = 0;
    const int friendMax = [&] {
        Rows status(accounts_.rows(ownId, "user_status"));
        return status.list.empty() ? 0 : static_cast<int>(memberOr(status.list.front(), "friend_max", 0));
    }();
    accounts_.editRows(ownId, kTable, [&](std::vector<std::string>& texts) {
        Rows rows(texts);
        rapidjson::Document* row = other ? rows.of(*other) : nullptr;
        if (path == kApplyPath) {
            if (!other || *other == ownId || !player(*other) || row || rows.friends() >= friendMax) return false;
            rapidjson::Document& added = rows.list.emplace_back();
            added.SetObject();
            for (const char* key : {"own_id", "friend_own_id", "accept_flg", "apply_kind", "lv", "exp", "is_lock"}) {
                added.AddMember(rapidjson::StringRef(key), rapidjson::Value(0), added.GetAllocator());
            }
            added["own_id"] = ownId;
            added["friend_own_id"] = static_cast<int64_t>(*other);
            added["lv"] = 1;
            set(added, "regist_date", rapidjson::Value(now().c_str(), added.GetAllocator()));
            set(added, "accept_date", rapidjson::Value("", added.GetAllocator()));
            set(added, "guest_date", rapidjson::Value("", added.GetAllocator()));
        } else if (path == kAcceptPath) {
            if (!row || !isPendingRow(*row) || memberOr(*row, "apply_kind", 0) != 1 || rows.friends() >= friendMax) {
                return false;
            }
            set(*row, "accept_flg", rapidjson::Value(1));
            set(*row, "accept_date", rapidjson::Value(now().c_str(), row->GetAllocator()));
        } else if (path == kCancelPath) {
            if (!row) return false;
            rows.list.erase(rows.list.begin() + (row - rows.list.data()));
        } else if (path == kRejectAllPath) {
            const size_t before = rows.list.size();
            std::erase_if(rows.list, [](const rapidjson::Document& r) {
                return isPendingRow(r) && memberOr(r, "apply_kind", 0) == 1;
            });
            if (rows.list.size() == before) return false;
        } else {
            if (!row || !isFriendRow(*row)) return false;
            set(*row, "is_lock", rapidjson::Value(path == kFavoritePath ? 1 : 0));
        }
        made = 1;
        texts = rows.texts();
        return true;
    });
    std::string result = "{\"user_friend\":" + friendTable(ownId);
    if (path == kApplyPath) result += ",\"apply_flg\":" + std::to_string(made);
    if (path == kAcceptPath) result += std::string(",\"apply_flg\":") + (made ? "true" : "false");
    return result + "}";
}
