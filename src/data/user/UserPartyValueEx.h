#pragma once

#include <vector>

#include "data/user/UserPartyValue.h"

class RowReader;

class ThemaSkillMasterValueEx;

// A party row with its member and theme skill slots as lists and its cost, and the party editor's
// questions: who may join, which theme skills the members make available and which to pick.
class UserPartyValueEx : public UserPartyValue {
public:
    // Answers of isRegisterable.
    enum Registration : int {
        kRegisterable = 0,
        kRegistNotOwned = -1,
        kRegistInOtherSlot = -2,
        kRegistCostOver = -3,
        kRegistSameRoot = -4,
    };

    // How one status skill would strengthen the members: the sums of their totals with it.
    struct StatusData {
        int skillId = 0;
        int hp = 0;
        int attack = 0;
        int defense = 0;
        int speed = 0;
    };

    // The empty record: no slots at all.
    UserPartyValueEx() = default;
    explicit UserPartyValueEx(const engine::ValueMap& row);
    explicit UserPartyValueEx(const RowReader& read);

    // The master "cost" of every member, as of the last member change.
    int getPartyCost() const { return partyCost_; }
    virtual std::vector<int> getIdList() const { return idList_; }
    // Replaces the member list alone: the slot columns and the cost stay.
    virtual void setIdList(const std::vector<int>& ids) { idList_ = ids; }
    virtual std::vector<int> getThemaSkillList() const { return themaSkillList_; }

    // Puts the character into the slot (1 to 5) when isRegisterable allows it; u_id 0 empties the
    // slot without a test. False, changing nothing, otherwise.
    bool setCharacterID(int slot, int uId, bool check);
    // Whether the character may go into the slot: kRegisterable or a negative Registration. With
    // the check off only ownership counts. The character may replace itself or another of its
    // root in the same slot; the cost may reach the player's limit.
    int isRegisterable(int uId, int slot, bool check) const;
    // Puts a theme skill of the master into the slot (1 to 3), not one that another slot holds;
    // 0 empties it. The members are not asked.
    bool setThemaSkillID(int slot, int skillId);

    // The theme skills whose requirement the members meet, in ascending skill id.
    std::vector<ThemaSkillMasterValueEx> getThemaSkillPossibleList() const;
    std::vector<int> getThemaSkillPossibleIds() const;
    // The skills to put into the theme skill slots, in slot order: all available ones when they
    // fit; otherwise the status skills first (the strongest when there are too many), then the
    // others by kind, their value (the larger first) and id.
    std::vector<int> getThemeLeave() const;
    int getSetCharacterCnt() const;
    // The members, in slot order, who earn the own-deck bonus.
    std::vector<int> getOriginalDeckBonusUIDList() const;

private:
    void computePartyCost();

    int partyCost_ = 0;
    std::vector<int> idList_;
    std::vector<int> themaSkillList_;
};
