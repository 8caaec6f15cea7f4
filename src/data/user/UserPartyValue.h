#pragma once

#include "engine/Value.h"

class RowReader;

// One of the player's parties, one row of "user_party": five member slots holding the u_ids of
// the player's characters and three theme skill slots holding theme skill ids, 0 for empty.
class UserPartyValue {
public:
    static constexpr int kMemberSlots = 5;
    static constexpr int kThemaSkillSlots = 3;

    UserPartyValue() = default;
    explicit UserPartyValue(const engine::ValueMap& row);
    explicit UserPartyValue(const RowReader& read);
    virtual ~UserPartyValue() = default;
    UserPartyValue(const UserPartyValue&) = default;
    UserPartyValue& operator=(const UserPartyValue&) = default;

    int own_id() const { return own_id_; }
    int party_id() const { return party_id_; }
    int id1() const { return ids_[0]; }
    int id2() const { return ids_[1]; }
    int id3() const { return ids_[2]; }
    int id4() const { return ids_[3]; }
    int id5() const { return ids_[4]; }
    int thema_skill_id1() const { return themaSkillIds_[0]; }
    int thema_skill_id2() const { return themaSkillIds_[1]; }
    int thema_skill_id3() const { return themaSkillIds_[2]; }

protected:
    // Slots count from 1; the caller has checked the range.
    int memberSlot(int slot) const { return ids_[slot - 1]; }
    void setMemberSlot(int slot, int uId) { ids_[slot - 1] = uId; }
    int themaSkillSlot(int slot) const { return themaSkillIds_[slot - 1]; }
    void setThemaSkillSlot(int slot, int skillId) { themaSkillIds_[slot - 1] = skillId; }

private:
    int own_id_ = 0;
    int party_id_ = 0;
    int ids_[kMemberSlots] = {};
    int themaSkillIds_[kThemaSkillSlots] = {};
};
