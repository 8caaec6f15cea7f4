/*
 * Keeps a party that can be edited: lists that mirror the base class's member and theme skill
 * slots, and the summed cost of the members. Both setters test the slot and the id before writing
 * slot and list together, so a refused change leaves the party as it was. Characters and their
 * costs are looked up by u_id when needed. The theme skill questions start from the skills the
 * present members make available, and getThemeLeave picks from those at most one per slot.
 */
#include "data/user/UserPartyValueEx.h"

#include <algorithm>
#include <tuple>

#include "data/ini/QuestOriginalDeckBonusIni.h"
#include "data/ini/ThemaUtils.h"
#include "data/master/CharacterMaster.h"
#include "data/master/RowReader.h"
#include "data/master/ThemaSkillMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserParty.h"
#include "data/user/UserStatus.h"

namespace {

const UserCharacterValueEx& characterOf(int uId) { return *UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId); }

int costOf(const UserCharacterValueEx& character) {
    return CharacterMaster::getOrCreate()->getValueFromPrimaryKey(character.character_id())->cost();
}

// 0 without a status record, which leaves room only for a party that costs nothing.
int partyCostLimit() {
    const UserStatusValueEx* status = UserStatus::getInstance()->getValue();
    return status ? status->getPartyCost() : 0;
}

bool inRange(int slot, const std::vector<int>& slots) {
    return slot >= 1 && static_cast<size_t>(slot) <= slots.size();
}

}  // namespace

UserPartyValueEx::UserPartyValueEx(const engine::ValueMap& row) : UserPartyValueEx(RowReader(row)) {}

UserPartyValueEx::UserPartyValueEx(const RowReader& read) : UserPartyValue(read) {
    for (int slot = 1; slot <= kMemberSlots; ++slot) idList_.push_back(memberSlot(slot));
    for (int slot = 1; slot <= kThemaSkillSlots; ++slot) themaSkillList_.push_back(themaSkillSlot(slot));
    // Comes last because the cost is summed from idList_, which must be filled by then.
    computePartyCost();
}

bool UserPartyValueEx::setCharacterID(int slot, int uId, bool check) {
    if (!inRange(slot, idList_) || slot > kMemberSlots) return false;
    // 0 empties the slot and skips the test, which would take it for a character not owned.
    if (uId != 0 && isRegisterable(uId, slot, check) != kRegisterable) return false;
    setMemberSlot(slot, uId);
    idList_[slot - 1] = uId;
    computePartyCost();
    return true;
}

// Gives the first reason found: ownership, tested even when check is false, then clashes with the
// other slots in slot order, and the cost at the end.
int UserPartyValueEx::isRegisterable(int uId, int slot, bool check) const {
    const UserCharacterValueEx& character = characterOf(uId);
    if (character.u_id() == 0) return kRegistNotOwned;
    if (!check) return kRegisterable;
    for (size_t i = 0; i < idList_.size(); ++i) {
        // The slot being filled is passed over, so a character may be put back where it is or give
        // way to another of the same root.
        if (static_cast<int>(i) + 1 == slot) continue;
        if (idList_[i] == uId) return kRegistInOtherSlot;
        if (characterOf(idList_[i]).character_root_id() == character.character_root_id()) return kRegistSameRoot;
    }
    const int replaced = inRange(slot, idList_) ? idList_[slot - 1] : 0;
    // The replaced member's cost is taken off first. With a party cost of 20 and a limit of 22, a
    // character of cost 8 replacing one of cost 6 gives 22 and fits; replacing one of cost 5 gives
    // 23 and is refused.
    const int cost = partyCost_ + costOf(character) - (replaced == 0 ? 0 : costOf(characterOf(replaced)));
    return cost > partyCostLimit() ? kRegistCostOver : kRegisterable;
}

bool UserPartyValueEx::setThemaSkillID(int slot, int skillId) {
    if (!inRange(slot, themaSkillList_) || slot > kThemaSkillSlots) return false;
    if (skillId != 0) {
        if (ThemaSkillMaster::getOrCreate()->getValue().count(skillId) == 0) return false;
        for (size_t i = 0; i < themaSkillList_.size(); ++i) {
            // Setting a slot to the skill it already holds is accepted; only another slot's copy
            // counts as a repeat.
            if (static_cast<int>(i) + 1 != slot && themaSkillList_[i] == skillId) return false;
        }
    }
    setThemaSkillSlot(slot, skillId);
    themaSkillList_[slot - 1] = skillId;
    return true;
}

std::vector<ThemaSkillMasterValueEx> UserPartyValueEx::getThemaSkillPossibleList() const {
    // The counts are worked out once from the present members, and each skill of the master is
    // tested against them. Skills already sitting in the party's slots are not left out.
    const std::map<int, int> counts = ThemaUtils::getPartyThemaIdList(UserParty::getPartyUserCharacter(*this));
    std::vector<ThemaSkillMasterValueEx> possible;
    for (const auto& [skillId, skill] : ThemaSkillMaster::getOrCreate()->getValue()) {
        if (skill->isSkillEquipment(counts)) possible.push_back(*skill);
    }
    return possible;
}

std::vector<int> UserPartyValueEx::getThemaSkillPossibleIds() const {
    std::vector<int> ids;
    for (const ThemaSkillMasterValueEx& skill : getThemaSkillPossibleList()) ids.push_back(skill.skill_id());
    return ids;
}

std::vector<int> UserPartyValueEx::getThemeLeave() const {
    const std::vector<ThemaSkillMasterValueEx> possible = getThemaSkillPossibleList();
    const size_t slots = themaSkillList_.size();
    std::vector<int> chosen;
    // With no more candidates than slots there is nothing to rank: two candidates for three slots
    // are both taken.
    if (possible.size() <= slots) {
        for (const ThemaSkillMasterValueEx& skill : possible) chosen.push_back(skill.skill_id());
        return chosen;
    }
    const std::vector<UserCharacterValueEx> members = UserParty::getPartyUserCharacter(*this);
    std::vector<ThemaSkillMasterValueEx> others;
    std::vector<StatusData> statusSkills;
    for (const ThemaSkillMasterValueEx& skill : possible) {
        if (skill.kind() != ThemaUtils::kKindStatus) {
            others.push_back(skill);
            continue;
        }
        StatusData sums;
        sums.skillId = skill.skill_id();
        // The totals cover the members returned for this one skill, which gives status skills a
        // measure to be ranked by.
        for (const UserCharacterValueEx& member : ThemaUtils::getUserCharacterValueEx({skill.skill_id()}, members, 0)) {
            sums.hp += member.total_hp();
            sums.attack += member.total_attack();
            sums.defense += member.total_defense();
            sums.speed += member.total_speed();
        }
        statusSkills.push_back(sums);
    }
    if (statusSkills.size() > slots) {
        // The totals are compared with a and b swapped, so larger ones come first: attack 300 with
        // hp 50 goes ahead of attack 250 with hp 900. The skill id is not swapped, so full ties go
        // to the smaller id and the order never depends on how std::sort treats equal elements.
        std::sort(statusSkills.begin(), statusSkills.end(), [](const StatusData& a, const StatusData& b) {
            return std::tie(b.attack, b.hp, b.defense, b.speed, a.skillId) <
                   std::tie(a.attack, a.hp, a.defense, a.speed, b.skillId);
        });
        for (size_t i = 0; i < slots; ++i) chosen.push_back(statusSkills[i].skillId);
        return chosen;
    }
    // Here the status skills all fit and take their places first; the other kinds get only the
    // slots that remain.
    for (const StatusData& skill : statusSkills) chosen.push_back(skill.skillId);
    // Lower kinds come first, then higher values, then smaller ids. With one status skill and
    // three slots, others of one kind with values 10 and 30 are added as 30, then 10. The value is
    // widened before it is negated because the lowest int has no positive counterpart.
    std::sort(others.begin(), others.end(), [](const ThemaSkillMasterValueEx& a, const ThemaSkillMasterValueEx& b) {
        const int valueA = ThemaUtils::readInt(a.value());
        const int valueB = ThemaUtils::readInt(b.value());
        return std::make_tuple(a.kind(), -static_cast<long long>(valueA), a.skill_id()) <
               std::make_tuple(b.kind(), -static_cast<long long>(valueB), b.skill_id());
    });
    for (size_t i = 0; chosen.size() < slots && i < others.size(); ++i) chosen.push_back(others[i].skill_id());
    return chosen;
}

int UserPartyValueEx::getSetCharacterCnt() const {
    return static_cast<int>(std::count_if(idList_.begin(), idList_.end(), [](int uId) { return uId != 0; }));
}

std::vector<int> UserPartyValueEx::getOriginalDeckBonusUIDList() const {
    const QuestOriginalDeckBonusIni* bonus = QuestOriginalDeckBonusIni::getOrCreate();
    std::vector<int> uIds;
    for (int uId : idList_) {
        if (bonus->getFriendPointFromUID(uId) != 0) uIds.push_back(uId);
    }
    return uIds;
}

// Sums afresh from 0 instead of adjusting the old total, so it can be run after any member change;
// empty slots cost nothing.
void UserPartyValueEx::computePartyCost() {
    partyCost_ = 0;
    for (int uId : idList_) {
        if (uId != 0) partyCost_ += costOf(characterOf(uId));
    }
}
