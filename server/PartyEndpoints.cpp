#include "PartyEndpoints.h"

#include <algorithm>
#include <vector>

#include "AccountStore.h"
#include "RowJson.h"

namespace {

constexpr int kCodeBadRequest = 91;
constexpr size_t kMemberSlots = 5;
constexpr size_t kThemaSkillSlots = 3;
constexpr long long kNormalPartyMin = 1;
constexpr long long kNormalPartyMax = 10;

using RowJson::compact;
using RowJson::wholeNumber;

std::optional<long long> numberParam(const rapidjson::Document& params, const char* key) {
    if (!params.HasMember(key)) return std::nullopt;
    return wholeNumber(params[key]);
}

long long numberOf(const rapidjson::Value& row, const char* key) {
    if (!row.IsObject() || !row.HasMember(key)) return 0;
    return wholeNumber(row[key]).value_or(0);
}

void setNumber(rapidjson::Document& row, const std::string& key, long long value) {
    if (row.HasMember(key.c_str())) {
        row[key.c_str()].SetInt64(value);
        return;
    }
    row.AddMember(rapidjson::Value(key.c_str(), row.GetAllocator()), rapidjson::Value(static_cast<int64_t>(value)),
                  row.GetAllocator());
}

// "1,0,3,0,0" as numbers, exactly `count` of them, each 0 or more; nothing otherwise.
std::optional<std::vector<long long>> numberList(const rapidjson::Document& params, const char* key, size_t count) {
    if (!params.HasMember(key) || !params[key].IsString()) return std::nullopt;
    const std::string text = params[key].GetString();
    std::vector<long long> numbers;
    size_t start = 0;
    while (start <= text.size() && numbers.size() <= count) {
        const size_t end = std::min(text.find(',', start), text.size());
        rapidjson::Value piece(text.c_str() + start, static_cast<rapidjson::SizeType>(end - start));
        std::optional<long long> number = wholeNumber(piece);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        start = end + 1;
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

}  // namespace

PartyEndpoints::PartyEndpoints(AccountStore& accounts) : accounts_(accounts) {}

std::optional<std::string> PartyEndpoints::answer(const std::string& path, const rapidjson::Document& params,
                                                  const std::string& uuid, int& code) {
    if (path != kPartyConfPath && path != kPartyIdPath && path != kGuestConfPath) return std::nullopt;
    std::optional<AccountStore::Account> account = accounts_.accountFor(uuid);
    if (!account) {
        code = kCodeBadRequest;
        return std::nullopt;
    }
    if (path == kPartyConfPath) return partyConf(account->ownId, params, code);
    if (path == kPartyIdPath) return partyId(account->ownId, params, code);
    return guestConf(account->ownId, params, code);
}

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
    for (size_t i = 0; valid && i < kMemberSlots; ++i) {
        const long long uId = (*members)[i];
        if (uId == 0) continue;
        valid = owns(ownId, uId) && std::count(members->begin(), members->end(), uId) == 1;
    }
    const bool saved = valid && accounts_.editRows(ownId, "user_party", [&](std::vector<std::string>& rows) {
        RowJson::Rows parties(rows);
        for (rapidjson::Document& row : parties.list) {
            if (numberOf(row, "party_id") != *partyId) continue;
            for (size_t i = 0; i < kMemberSlots; ++i) setNumber(row, "id" + std::to_string(i + 1), (*members)[i]);
            for (size_t i = 0; i < kThemaSkillSlots; ++i) {
                setNumber(row, "thema_skill_id" + std::to_string(i + 1), (*skills)[i]);
            }
            rows = parties.texts();
            return true;
        }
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
    const bool chosen = partyId && *partyId >= kNormalPartyMin && *partyId <= kNormalPartyMax &&
                        accounts_.editRows(ownId, "user_data", [&](std::vector<std::string>& rows) {
                            if (rows.empty()) return false;
                            rapidjson::Document row;
                            row.Parse(rows.front().c_str());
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
    long long guests[3] = {};
    bool valid = true;
    for (int i = 0; i < 3 && valid; ++i) {
        const std::string key = "u_id" + std::to_string(i + 1);
        if (!params.HasMember(key.c_str())) continue;
        const std::optional<long long> uId = wholeNumber(params[key.c_str()]);
        valid = uId && (*uId == 0 || owns(ownId, *uId));
        if (valid) guests[i] = *uId;
    }
    std::string status;
    const bool saved = valid && accounts_.editRows(ownId, "user_status", [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row;
        row.Parse(rows.front().c_str());
        if (row.HasParseError() || !row.IsObject()) return false;
        for (int i = 0; i < 3; ++i) setNumber(row, "guest_u_id" + std::to_string(i + 1), guests[i]);
        rows.front() = status = compact(row);
        return true;
    });
    if (!saved) {
        code = kCodeBadRequest;
        return std::nullopt;
    }
    return "{\"status\":" + status + "}";
}
