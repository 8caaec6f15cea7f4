/*
 * Checks a player's party and support choices against the characters the account has, then writes
 * them into its stored rows. Each route's handler reads its parameters, validates them and makes
 * its change inside one editRows callback, which fills the rows only on the path that returns
 * true. A handler that fails at either stage sets the error code and returns nothing, and the
 * route turns that pair into the answer. The routes share no state beyond the account store.
 */
#include "PartyEndpoints.h"

#include <algorithm>
#include <vector>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "RowJson.h"

namespace {

constexpr int kCodeBadRequest = 91;
constexpr size_t kMemberSlots = 5;
constexpr size_t kThemaSkillSlots = 3;
constexpr long long kNormalPartyMin = 1;
constexpr long long kNormalPartyMax = 10;

using RowJson::compact;
using RowJson::numberOf;
using RowJson::setNumber;
using RowJson::wholeNumber;

std::optional<long long> numberParam(const rapidjson::Document& params, const char* key) {
    return RowJson::memberNumber(params, key);
}

// "1,0,3,0,0" as numbers, exactly `count` of them, each 0 or more; nothing otherwise.
std::optional<std::vector<long long>> numberList(const rapidjson::Document& params, const char* key, size_t count) {
    if (!params.HasMember(key) || !params[key].IsString()) return std::nullopt;
    std::vector<long long> numbers;
    for (const std::string& piece : RowJson::split(params[key].GetString(), ',')) {
        std::optional<long long> number = RowJson::wholeNumber(piece);
        if (!number || *number < 0) return std::nullopt;
        numbers.push_back(*number);
    }
    // The count is checked after the split, so "1,0,3" is refused where five slots are wanted: an
    // empty slot has to be sent as 0.
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

}  // namespace

PartyEndpoints::PartyEndpoints(AccountStore& accounts) : accounts_(accounts) {}

// The handlers capture this, so the object has to outlive the route table's use of them. Each call
// has its own code, which the handler fills before Answer::from reads it, the result being an
// earlier argument than the code but passed after the call has written it only if evaluated first.
void PartyEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kPartyConfPath, [this](const ApiRequest& r) {
        int code = 0;
        return Answer::from(partyConf(r.ownId(), r.params(), code), code,
                            "the party, a member or the lists are not the account's or not well formed");
    });
    routes.changes(kPartyIdPath, [this](const ApiRequest& r) {
        int code = 0;
        return Answer::from(partyId(r.ownId(), r.params(), code), code, "\"party_id\" is not 1 to 10");
    });
    routes.changes(kGuestConfPath, [this](const ApiRequest& r) {
        int code = 0;
        return Answer::from(guestConf(r.ownId(), r.params(), code), code, "a support character is not the account's");
    });
}

// Looks through the account's character rows one by one and stops at the first match; a row that
// does not parse is passed over, so one damaged row does not hide the others.
bool PartyEndpoints::owns(int ownId, long long uId) {
    for (const std::string& text : accounts_.rows(ownId, "user_character")) {
        rapidjson::Document row;
        row.Parse(text.c_str());
        if (!row.HasParseError() && numberOf(row, "u_id") == uId) return true;
    }
    return false;
}

std::optional<std::string> PartyEndpoints::partyConf(int ownId, const rapidjson::Document& params, int& code) {
    const std::optional<long long> partyId = numberParam(params, "party_id");
    const auto members = numberList(params, "list", kMemberSlots);
    const auto skills = numberList(params, "skill_list", kThemaSkillSlots);
    bool valid = partyId && members && skills;
    // Stops at the first bad slot. 0 is an empty slot and may repeat, so it skips both checks:
    // "7,0,0,9,0" passes if 7 and 9 are owned, while "7,0,7,0,0" fails because 7 is counted twice.
    for (size_t i = 0; valid && i < kMemberSlots; ++i) {
        const long long uId = (*members)[i];
        if (uId == 0) continue;
        valid = owns(ownId, uId) && std::count(members->begin(), members->end(), uId) == 1;
    }
    // valid comes first, so the callback, which dereferences the three optionals, runs only when
    // all of them hold a value.
    const bool saved = valid && accounts_.editRows(ownId, "user_party", [&](std::vector<std::string>& rows) {
        RowJson::Rows parties(rows);
        for (rapidjson::Document& row : parties.list) {
            if (numberOf(row, "party_id") != *partyId) continue;
            // Slots count from 0 here and from 1 in the row: members[0] goes to "id1", members[4]
            // to "id5".
            for (size_t i = 0; i < kMemberSlots; ++i) setNumber(row, ("id" + std::to_string(i + 1)).c_str(), (*members)[i]);
            for (size_t i = 0; i < kThemaSkillSlots; ++i) {
                setNumber(row, ("thema_skill_id" + std::to_string(i + 1)).c_str(), (*skills)[i]);
            }
            rows = parties.texts();
            return true;
        }
        // No row has this party number: the texts are left as they were and the request is
        // refused, for parties are not created here.
        return false;
    });
    if (!saved) {
        code = kCodeBadRequest;
        return std::nullopt;
    }
    return std::string("{}");
}

std::optional<std::string> PartyEndpoints::partyId(int ownId, const rapidjson::Document& params, int& code) {
    const std::optional<long long> partyId = numberParam(params, "party_id");
    // The range is tested before the store is touched: 0 and 11 are refused without an edit, 1 and
    // 10 are both accepted.
    const bool chosen = partyId && *partyId >= kNormalPartyMin && *partyId <= kNormalPartyMax &&
                        accounts_.editRows(ownId, "user_data", [&](std::vector<std::string>& rows) {
                            if (rows.empty()) return false;
                            rapidjson::Document row;
                            row.Parse(rows.front().c_str());
                            // A player row that is no object is left alone, since setNumber needs
                            // an object to write the member into.
                            if (row.HasParseError() || !row.IsObject()) return false;
                            setNumber(row, "party_id", *partyId);
                            rows.front() = compact(row);
                            return true;
                        });
    if (!chosen) {
        code = kCodeBadRequest;
        return std::nullopt;
    }
    return "{\"party_id\":" + std::to_string(*partyId) + "}";
}

std::optional<std::string> PartyEndpoints::guestConf(int ownId, const rapidjson::Document& params, int& code) {
    // Starts at 0 for every slot, so a key the request leaves out clears that support character
    // rather than keeping the old one. Sending only "u_id2": 7 stores 0, 7, 0.
    long long guests[3] = {};
    bool valid = true;
    for (int i = 0; i < 3 && valid; ++i) {
        const std::string key = "u_id" + std::to_string(i + 1);
        if (!params.HasMember(key.c_str())) continue;
        const std::optional<long long> uId = wholeNumber(params[key.c_str()]);
        // 0 means no character and needs no ownership check; the first bad id ends the loop, and
        // nothing is stored for the other slots either.
        valid = uId && (*uId == 0 || owns(ownId, *uId));
        if (valid) guests[i] = *uId;
    }
    std::string status;
    const bool saved = valid && accounts_.editRows(ownId, "user_status", [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row;
        row.Parse(rows.front().c_str());
        if (row.HasParseError() || !row.IsObject()) return false;
        for (int i = 0; i < 3; ++i) setNumber(row, ("guest_u_id" + std::to_string(i + 1)).c_str(), guests[i]);
        // The same text goes to the store and to the reply, so the client sees the row exactly as
        // it was written.
        rows.front() = status = compact(row);
        return true;
    });
    if (!saved) {
        code = kCodeBadRequest;
        return std::nullopt;
    }
    return "{\"status\":" + status + "}";
}
