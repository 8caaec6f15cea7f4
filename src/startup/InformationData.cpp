/*
 * Keeps the last reply of the daily information request for the screens to read. callInfoInit
 * decides whether a request is due and sends it; callbackResponse then rebuilds the held data,
 * turning each party entry into a struct through readParty. A reply replaces the parties only when
 * it brings a map of them, but it renews both rankings every time.
 */
#include "startup/InformationData.h"

#include "core/HttpClientEx.h"
#include "data/master/CharacterRanking.h"
#include "data/master/GameUtils.h"
#include "engine/Log.h"
#include "lib/DateTime.h"

namespace {

// A map keyed "0", "1", ... as the list of its values in that order; a gap ends the list.
engine::Value listOf(const engine::Value& map) {
    // Looking each number up keeps the order right whatever order the map iterates in, where text
    // keys could put "10" before "2". Keys "0", "1" and "3" give two values, and a map without "0"
    // gives an empty list.
    engine::ValueVector list;
    const engine::ValueMap& entries = map.asValueMap();
    for (size_t i = 0; i < entries.size(); ++i) {
        auto it = entries.find(std::to_string(i));
        if (it == entries.end()) break;
        list.push_back(it->second);
    }
    return engine::Value(std::move(list));
}

}  // namespace

InformationData::InformationData() = default;

// Defined here, where CharacterRanking is a complete type: the header only declares it, and the
// unique_ptr members need the full class to delete it.
InformationData::~InformationData() = default;

bool InformationData::callInfoInit() {
    // Shifting the clock back five hours makes the game day match a calendar day: 03:00 on the
    // 10th counts as 22:00 on the 9th.
    const long dayTime = GameUtils::now() - kDayStartOffset;
    if (nextRefreshTime_ >= dayTime) return false;
    if (!HttpClientEx::getInstance()->sendPost(kInfoInitPath, [](engine::ValueMap& reply) {
            InformationData::getOrCreate()->callbackResponse(reply);
        })) {
        // The refresh time is untouched here, so the next call tries again.
        return false;
    }
    // Moved on when sent, not when answered: a failed request waits for the next game day.
    const time_t midnight = qfn::DateTime::toUnixTime(qfn::DateTime::format("Ymd000000", static_cast<time_t>(dayTime)));
    // Sent at 03:00 on the 10th, this gives midnight of the 9th plus one day, so the next request
    // is due just after 05:00 on the 10th.
    nextRefreshTime_ = static_cast<long>(midnight) + kDaySeconds;
    return true;
}

InformationData::RecommendedParty InformationData::readParty(const engine::Value& entry) {
    RecommendedParty party;
    // "party_data" mixes two kinds of member: "thema_skill" holds the three skill ids, and every
    // other key is one character.
    for (const auto& [key, member] : entry["party_data"].asValueMap()) {
        if (key == "thema_skill") {
            for (const char* column : {"thema_skill_id1", "thema_skill_id2", "thema_skill_id3"}) {
                party.thema_skill_ids.push_back(member[column].asInt());
            }
            continue;
        }
        party.characters.push_back({member["character_id"].asInt(), member["lv"].asInt(), member["skill_lv"].asInt(),
                                    member["element_lv"].asInt(), member["limit_num"].asInt()});
    }
    engine::ValueMap friendMap = entry["friend"].asValueMap();
    engine::Value avatars = listOf(entry["friend"]["avatars"]);
    friendMap["characters"] = listOf(entry["friend"]["characters"]);
    // The list's element 0 is skipped. The ids must be read before the list is moved into the
    // friend map below.
    for (size_t i = 0; i < party.avatar_ids.size(); ++i) party.avatar_ids[i] = avatars.at(i + 1).asInt();
    friendMap["avatars"] = std::move(avatars);
    party.friend_ = engine::Value(std::move(friendMap));
    party.own_id = entry["own_id"].asInt();
    return party;
}

void InformationData::callbackResponse(engine::ValueMap& reply) {
    auto parties = reply.find("recommended_party");
    if (parties != reply.end() && parties->second.type() == engine::Value::Type::Map) {
        // The day's parties take the place of the last day's, so yesterday's are never shown as
        // today's.
        recommendedParties_.clear();
        for (const auto& [key, entry] : parties->second.asValueMap()) recommendedParties_.push_back(readParty(entry));
    } else if (parties != reply.end() && parties->second.type() != engine::Value::Type::Bool) {
        engine::Log::warning("information", std::string(kInfoInitPath) + ": \"recommended_party\" is neither a map nor false; the parties held stay");
    }
    // Both objects are made anew even when the reply lacks a ranking, so old figures do not
    // linger. Pointers got earlier from the getters end here.
    characterRanking_ = std::make_unique<CharacterRanking>();
    matchRanking_ = std::make_unique<CharacterRanking>();
    auto isMap = [&reply](const char* key) {
        auto it = reply.find(key);
        return it != reply.end() && it->second.type() == engine::Value::Type::Map;
    };
    if (isMap("character_ranking")) characterRanking_->setValue(reply, "character_ranking");
    if (isMap("match_ranking")) matchRanking_->setValue(reply, "match_ranking");
}
