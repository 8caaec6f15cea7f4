#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/PHPDefine.h"
#include "data/user/UserStageValue.h"

// A cleared stage with the avatar parts and the party of that clear decoded.
class UserStageValueEx : public UserStageValue {
public:
    struct AvatarData {
        int avatar_id = 0;
        int base_avatar_id = 0;
    };
    struct PartyData {
        int character_id = 0;
        int lv = 0;
    };

    UserStageValueEx() = default;
    // Text that does not decode gives avatar ids of 0 and an empty party; the row is kept.
    explicit UserStageValueEx(const engine::ValueMap& row);

    // The parts by slot, weapon to accessory.
    const std::map<PHPDefine::AvatarKind, AvatarData>& avatarData() const { return avatarData_; }
    // The members in party order, read from the keys "0", "1", ... up to the first one missing.
    const std::vector<PartyData>& partyData() const { return partyData_; }

    // Fills the part from a JSON object text ("avatar_id", "base_avatar_id").
    static void setAvatarData(AvatarData& avatar, const std::string& json);

private:
    std::map<PHPDefine::AvatarKind, AvatarData> avatarData_;
    std::vector<PartyData> partyData_;
};
