/*
 * Adds up the skills of the worn avatar parts. getEquipmentAvatartData turns the equipment row's
 * slots into avatar rows, and getAvatarSkillValueFromEquipped follows each one to its master row
 * and on to its skill, whose kind picks the total it changes. The three getters at the end run
 * that whole pass and keep one result each. Nothing is cached, so a change of equipment shows in
 * the next call.
 */
#include "data/master/AvatarUtils.h"

#include "data/master/AvatarMaster.h"
#include "data/master/AvatarSkillMaster.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarEquipment.h"
#include "engine/Value.h"
#include "lib/StrUtils.h"

namespace {

// Values of the skill table's "kind" column; a row of another kind changes no total.
constexpr int kSkillKindCorrect = 1;
constexpr int kSkillKindEsoteric = 2;
constexpr int kSkillKindCostDown = 3;

// A missing piece reads 0, which the caller turns into the factor 1, so "2" alone leaves the
// second target as it was.
int piece(const std::vector<std::string>& pieces, size_t index) {
    return index < pieces.size() ? engine::parseLeadingInt32(pieces[index]) : 0;
}

}  // namespace

std::vector<UserAvatarValueEx> AvatarUtils::getEquipmentAvatartData() {
    std::vector<UserAvatarValueEx> worn;
    const UserAvatarEquipment* equipment = UserAvatarEquipment::getOrCreate();
    if (!equipment->getValue()) return worn;
    const UserAvatar* avatars = UserAvatar::getOrCreate();
    for (PHPDefine::AvatarKind kind : UserAvatarEquipment::kSlots) {
        const int uId = equipment->getUIDFromAvatarKind(kind);
        if (uId == 0) continue;
        // The row's own id is compared with the one asked for, which is how an id the table lacks
        // is left out.
        const UserAvatarValueEx* avatar = avatars->getValueFromPrimaryKey(uId);
        if (avatar->u_id() == uId) worn.push_back(*avatar);
    }
    return worn;
}

void AvatarUtils::getAvatarSkillValueFromEquipped(SkillUtils::SkillCorrectMap& corrections, int& esoteric,
                                                  int& costDown) {
    // The outputs are overwritten, not added to, so the caller's earlier values play no part.
    corrections = SkillUtils::getInitSkillCorrectMap();
    int64_t esotericSum = 0;
    int64_t costDownSum = 0;
    const AvatarMaster* avatars = AvatarMaster::getOrCreate();
    const AvatarSkillMaster* skills = AvatarSkillMaster::getOrCreate();
    for (const UserAvatarValueEx& part : getEquipmentAvatartData()) {
        const int skillId = avatars->getValueFromPrimaryKey(part.base_avatar_id())->avatar_skill_id();
        const AvatarSkillMasterValue* skill = skills->getValueFromPrimaryKey(skillId);
        const std::string& value = skill->value();
        switch (skill->kind()) {
            case kSkillKindCorrect: {
                // Zero stands for no correction, so there is nothing to split or multiply.
                if (value.empty() || value == "0") break;
                const std::vector<std::string> pieces = qfn::StrUtils::split(value, ":");
                // Factors of several parts multiply: "1:0" and then "2:1" scale target 1 by 2 * 3
                // = 6 and target 2 by 1 * 2 = 2. The conversion to float comes before the + 1, so
                // the largest int does not overflow.
                corrections[PHPDefine::kSkillCorrectTargetKind1] *= static_cast<float>(piece(pieces, 0)) + 1;
                corrections[PHPDefine::kSkillCorrectTargetKind2] *= static_cast<float>(piece(pieces, 1)) + 1;
                break;
            }
            case kSkillKindEsoteric: esotericSum += engine::parseLeadingInt32(value); break;
            case kSkillKindCostDown: costDownSum += engine::parseLeadingInt32(value); break;
            default: break;
        }
    }
    // Summed wide: table values near int's limits must not overflow the sum.
    esoteric = static_cast<int>(std::clamp<int64_t>(esotericSum, INT_MIN, INT_MAX));
    // Out-of-range totals stop at the limit: 2147483647 and 1 give 2147483647 instead of wrapping
    // to a negative number.
    costDown = static_cast<int>(std::clamp<int64_t>(costDownSum, INT_MIN, INT_MAX));
}

SkillUtils::SkillCorrectMap AvatarUtils::getHpValueDataFromEquipped() {
    SkillUtils::SkillCorrectMap corrections;
    int esoteric = 0;
    int costDown = 0;
    getAvatarSkillValueFromEquipped(corrections, esoteric, costDown);
    return corrections;
}

int AvatarUtils::getAddEsotericValueFromEquipped() {
    SkillUtils::SkillCorrectMap corrections;
    int esoteric = 0;
    int costDown = 0;
    getAvatarSkillValueFromEquipped(corrections, esoteric, costDown);
    return esoteric;
}

// A caller that needs several of these totals can save the repeated passes by calling
// getAvatarSkillValueFromEquipped once.
int AvatarUtils::getCostDownValueFromEquipped() {
    SkillUtils::SkillCorrectMap corrections;
    int esoteric = 0;
    int costDown = 0;
    getAvatarSkillValueFromEquipped(corrections, esoteric, costDown);
    return costDown;
}
