#pragma once

#include <map>
#include <vector>

#include "data/master/ThemaSkillMasterValueEx.h"
#include "data/user/BaseConfRequest.h"
#include "data/user/BaseUserData2.h"
#include "data/user/UserCharacterValueEx.h"
#include "data/user/UserPartyValueEx.h"
#include "lib/BaseSingle.h"

// The user table "user_party", rows by "party_id"; loaded in user batch 3, never cached.
template <class V>
class UserPartyBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "party_id"); }
    void setValueData(const RowReader& row) override { this->fileRow(row, "party_id"); }
    std::string getTableName() override { return "user_party"; }
};

// The player's parties. Each use of a party owns fixed party ids. The party editor changes rows
// on the device and then saves each changed party; besides the rows, the table keeps each party
// as the server last gave or took it, which a save that is given up puts back.
class UserParty : public UserPartyBase<UserPartyValueEx>, public BaseSingle<UserParty>, public BaseConfRequest {
public:
    static constexpr const char* kPartyConfPath = "/item_data/character/party_conf.php";

    // The uses of a party, with their party ids: ordinary quests 1 to 10 (the player record
    // chooses among them), evolution quests 12; the others go unused: 11, 13, 14 to 16 and 17.
    enum UsePartyKind : int {
        kUsePartyKindNormal = 0,
        kUsePartyKind1 = 1,
        kUsePartyKindEvolution = 2,
        kUsePartyKind3 = 3,
        kUsePartyKind4 = 4,
        kUsePartyKind5 = 5,
    };

    // kinds; a kind outside 0 to 5 owns no party id
    // Copies of the kind's rows in ascending party id.
    void getPartyFromKind(UsePartyKind kind, std::vector<UserPartyValueEx>& out) const;
    // The player record's party for ordinary quests (and for unknown kinds), else the kind's first.
    int getSelectedPartyId(UsePartyKind kind) const;
    // 1 for unknown kinds.
    int getFirstPartyId(UsePartyKind kind) const;
    // The pages the theme skill pager shows: the rows held for ordinary quests, else the number
    // of the kind's party ids.
    int getPartySizeFromKind(UsePartyKind kind) const;
    UserPartyValueEx getUserPartyValueBySelectedPartyId(UsePartyKind kind) const;

    // editing; false when the party has no row
    bool setPartyCharacterID(int partyId, int slot, int uId, bool check);
    bool setPartyThemaSkillId(int partyId, int slot, int skillId);
    // Copies an edited party into the row of its party id: members the player no longer owns
    // leave their slots as they were, and theme skills the master lacks or that repeat an earlier
    // slot leave theirs empty.
    void setPartyData(const UserPartyValueEx& edited);
    // Saves the party's row as it stands: "list" its five members and "skill_list" its three theme
    // skills, each joined by ",". The reply changes nothing; given up, the row is the party as the
    // server last held it again. False, sending nothing, when the party has no row.
    bool partyConfRequest(int partyId);
    // The party as the server last gave or took it (loaded, refreshed or saved); null when the
    // server holds no such party.
    const UserPartyValueEx* getAcceptedValue(int partyId) const;

    // questions of one party; empty answers when it has no row
    int getSetCharacterCnt(int partyId) const;
    std::vector<ThemaSkillMasterValueEx> getThemaSkillPossibleList(int partyId) const;
    std::vector<int> getThemaSkillPossibleIds(int partyId) const;
    std::vector<int> getThemeLeave(int partyId) const;
    // One copy of a roster row per member slot, the roster's empty record for an empty slot or a
    // character the roster lacks.
    static std::vector<UserCharacterValueEx> getPartyUserCharacter(const UserPartyValueEx& party);
    std::vector<UserCharacterValueEx> getPartyUserCharacter(int partyId) const;

    // questions of all parties
    // Every member u_id of every party, once, in ascending party id and then slot order.
    std::vector<int> getAllUID() const;
    // The character is a member of some party; never for u_id 0.
    bool isParty(int uId) const;
    // Party id -> member list, for the parties of ordinary quests.
    std::map<int, std::vector<int>> getNormalQuestParty() const;
    // The result screen's own-deck bonus popup is never shown.
    bool isOriginalDeckBonus() const { return false; }

protected:
    // Every way rows enter or leave the table from outside keeps the accepted copies with them.
    bool createMember() override;
    void deleteMember() override;
    void createMemberFromValue(const UserPartyValueEx& record) override;
    void deleteMemberFromValue(const UserPartyValueEx& record) override;

private:
    // The party's row; null when it has none.
    const UserPartyValueEx* heldRow(int partyId) const;
    // Puts the party back as the server last held it.
    void restoreAccepted(int partyId);

    std::map<int, UserPartyValueEx> accepted_;
};
