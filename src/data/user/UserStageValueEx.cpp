/*
 * Decodes the JSON texts of a stage row once, at construction, so later reads cost no parsing.
 */
#include "data/user/UserStageValueEx.h"

#include "lib/JSON.h"

// The base is built first, so the text getters already hold the row's columns when the body runs.
UserStageValueEx::UserStageValueEx(const engine::ValueMap& row) : UserStageValue(row) {
    setAvatarData(avatarData_[PHPDefine::kAvatarKindWeapon], weapon_data());
    setAvatarData(avatarData_[PHPDefine::kAvatarKindHead], head_data());
    setAvatarData(avatarData_[PHPDefine::kAvatarKindBody], body_data());
    setAvatarData(avatarData_[PHPDefine::kAvatarKindOther], other_data());
    const engine::ValueMap party = qfn::JSON::decodeObjectFromString(party_data());
    for (size_t i = 0;; ++i) {
        // Looks each position up by its number as text and stops at the first gap: with "0", "1"
        // and "3" present, two members are kept.
        auto member = party.find(std::to_string(i));
        if (member == party.end()) break;
        const engine::Value& entry = member->second;
        partyData_.push_back({entry["character_id"].asInt(), entry["lv"].asInt()});
    }
}

void UserStageValueEx::setAvatarData(AvatarData& avatar, const std::string& json) {
    const engine::ValueMap object = qfn::JSON::decodeObjectFromString(json);
    avatar.avatar_id = engine::valueFor(object, "avatar_id").asInt();
    avatar.base_avatar_id = engine::valueFor(object, "base_avatar_id").asInt();
}
