/*
 * Edits, saves and queries the player's parties. The setters change the table's rows in place,
 * while accepted_ holds separate copies, written by the table's load and change hooks and by a
 * save that succeeds. partyConfRequest sends a row as edited; when the save is given up, the
 * accepted copy goes back over the row. Questions about a use of a party first turn the kind into
 * a fixed range of party ids.
 */
#include "data/user/UserParty.h"

#include <algorithm>

#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"

namespace {

struct KindRange {
    int first;
    int last;
};

// The party ids of each kind, in kind order.
constexpr KindRange kKindRanges[] = {{1, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 16}, {17, 17}};

// The kind indexes the table directly, so the table must keep the enum's order: kind 4 gives 14 to
// 16. A value outside 0 to 5 gives null, and each caller has its own answer for that.
const KindRange* rangeOf(UserParty::UsePartyKind kind) {
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= static_cast<int>(std::size(kKindRanges))) return nullptr;
    return &kKindRanges[index];
}

// 0 while there is no player record.
int playerPartyId() {
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    return record ? record->getPartyId() : 0;
}

}  // namespace

void UserParty::getPartyFromKind(UsePartyKind kind, std::vector<UserPartyValueEx>& out) const {
    // The rows are appended to what the list already holds; the table's whole row count is an
    // upper bound for what one kind can add.
    out.reserve(out.size() + getValue().size());
    const KindRange* range = rangeOf(kind);
    if (!range) return;
    for (const auto& [partyId, row] : getValue()) {
        if (partyId >= range->first && partyId <= range->last) out.push_back(*row);
    }
}

int UserParty::getSelectedPartyId(UsePartyKind kind) const {
    const KindRange* range = rangeOf(kind);
    if (!range || kind == kUsePartyKindNormal) return playerPartyId();
    return range->first;
}

int UserParty::getFirstPartyId(UsePartyKind kind) const {
    const KindRange* range = rangeOf(kind);
    return range ? range->first : kKindRanges[kUsePartyKindNormal].first;
}

int UserParty::getPartySizeFromKind(UsePartyKind kind) const {
    const KindRange* range = rangeOf(kind);
    if (!range) return 0;
    // These kinds count their ids whether or not rows exist, so kind 4 gives 16 - 14 + 1 = 3.
    // Ordinary quests count rows instead: four rows within 1 to 10 give 4.
    if (kind != kUsePartyKindNormal) return range->last - range->first + 1;
    return static_cast<int>(std::count_if(getValue().begin(), getValue().end(), [range](const auto& entry) {
        return entry.first >= range->first && entry.first <= range->last;
    }));
}

UserPartyValueEx UserParty::getUserPartyValueBySelectedPartyId(UsePartyKind kind) const {
    return *getValueFromPrimaryKey(getSelectedPartyId(kind));
}

// Changes the device's row alone; accepted_ keeps the earlier party, so that a save given up has
// something to return to.
bool UserParty::setPartyCharacterID(int partyId, int slot, int uId, bool check) {
    UserPartyValueEx* row = findValue(partyId);
    return row && row->setCharacterID(slot, uId, check);
}

bool UserParty::setPartyThemaSkillId(int partyId, int slot, int skillId) {
    UserPartyValueEx* row = findValue(partyId);
    return row && row->setThemaSkillID(slot, skillId);
}

void UserParty::setPartyData(const UserPartyValueEx& edited) {
    const int partyId = edited.party_id();
    const std::vector<int> members = edited.getIdList();
    // Index 0 is slot 1. The check is off because it would compare a new member with old ones not
    // yet replaced: turning 11, 12 into 12, 11 would be refused at slot 1, as slot 2 still holds
    // 12.
    for (size_t i = 0; i < members.size(); ++i) setPartyCharacterID(partyId, static_cast<int>(i) + 1, members[i], false);
    const std::vector<int> skills = edited.getThemaSkillList();
    // All skill slots are emptied before any is filled, since a skill already in another slot is
    // refused. Going from 5, 7 to 7, 5 without this, slot 1 would refuse 7 and slot 2 would then
    // refuse 5.
    for (size_t j = 1; j <= skills.size(); ++j) setPartyThemaSkillId(partyId, static_cast<int>(j), 0);
    for (size_t k = 0; k < skills.size(); ++k) setPartyThemaSkillId(partyId, static_cast<int>(k) + 1, skills[k]);
}

bool UserParty::partyConfRequest(int partyId) {
    const UserPartyValueEx* row = findValue(partyId);
    if (!row) return false;
    engine::ValueMap params{{"party_id", engine::Value(partyId)},
                            {"list", engine::Value(joinList(row->getIdList()))},
                            {"skill_list", engine::Value(joinList(row->getThemaSkillList()))}};
    // Read when the save is given up, not now: a refresh in between is what the server holds then.
    auto replay = [this, partyId] { restoreAccepted(partyId); };
    // The row is copied as it stands at sending. It may be edited again before the reply comes,
    // and the server has then taken the sent party, not the newer edit.
    auto saved = [this, partyId, sent = *row](engine::ValueMap&) { accepted_.insert_or_assign(partyId, sent); };
    return post(kPartyConfPath, params, replay, saved);
}

const UserPartyValueEx* UserParty::getAcceptedValue(int partyId) const {
    auto it = accepted_.find(partyId);
    return it == accepted_.end() ? nullptr : &it->second;
}

int UserParty::getSetCharacterCnt(int partyId) const { return getValueFromPrimaryKey(partyId)->getSetCharacterCnt(); }

std::vector<ThemaSkillMasterValueEx> UserParty::getThemaSkillPossibleList(int partyId) const {
    const UserPartyValueEx* row = heldRow(partyId);
    return row ? row->getThemaSkillPossibleList() : std::vector<ThemaSkillMasterValueEx>();
}

std::vector<int> UserParty::getThemaSkillPossibleIds(int partyId) const {
    const UserPartyValueEx* row = heldRow(partyId);
    return row ? row->getThemaSkillPossibleIds() : std::vector<int>();
}

std::vector<int> UserParty::getThemeLeave(int partyId) const {
    const UserPartyValueEx* row = heldRow(partyId);
    return row ? row->getThemeLeave() : std::vector<int>();
}

std::vector<UserCharacterValueEx> UserParty::getPartyUserCharacter(const UserPartyValueEx& party) {
    const UserCharacter* roster = UserCharacter::getOrCreate();
    std::vector<UserCharacterValueEx> members;
    for (int uId : party.getIdList()) members.push_back(*roster->getValueFromPrimaryKey(uId));
    return members;
}

std::vector<UserCharacterValueEx> UserParty::getPartyUserCharacter(int partyId) const {
    const UserPartyValueEx* row = heldRow(partyId);
    return row ? getPartyUserCharacter(*row) : std::vector<UserCharacterValueEx>();
}

std::vector<int> UserParty::getAllUID() const {
    std::vector<int> uIds;
    for (const auto& [partyId, row] : getValue()) {
        for (int uId : row->getIdList()) {
            // Empty slots are skipped, and the search through the list keeps the order of first
            // sight: a party with 5, 0, 7 followed by one with 7, 9 gives 5, 7, 9.
            if (uId != 0 && std::find(uIds.begin(), uIds.end(), uId) == uIds.end()) uIds.push_back(uId);
        }
    }
    return uIds;
}

bool UserParty::isParty(int uId) const {
    if (uId == 0) return false;
    const std::vector<int> uIds = getAllUID();
    return std::find(uIds.begin(), uIds.end(), uId) != uIds.end();
}

// A party id without a row is absent from the map. The lists keep their empty slots as 0, so index
// 0 is still slot 1.
std::map<int, std::vector<int>> UserParty::getNormalQuestParty() const {
    std::map<int, std::vector<int>> parties;
    const KindRange& range = kKindRanges[kUsePartyKindNormal];
    for (const auto& [partyId, row] : getValue()) {
        if (partyId >= range.first && partyId <= range.last) parties.emplace(partyId, row->getIdList());
    }
    return parties;
}

bool UserParty::createMember() {
    // Cleared first, so that a party gone from the reloaded rows leaves no old copy behind for a
    // later restore to bring back.
    accepted_.clear();
    for (const auto& [partyId, row] : getValue()) accepted_.insert_or_assign(partyId, *row);
    return true;
}

void UserParty::deleteMember() { accepted_.clear(); }

void UserParty::createMemberFromValue(const UserPartyValueEx& record) {
    accepted_.insert_or_assign(record.party_id(), record);
}

void UserParty::deleteMemberFromValue(const UserPartyValueEx& record) { accepted_.erase(record.party_id()); }

const UserPartyValueEx* UserParty::heldRow(int partyId) const {
    auto it = getValue().find(partyId);
    return it == getValue().end() ? nullptr : it->second.get();
}

void UserParty::restoreAccepted(int partyId) {
    auto it = accepted_.find(partyId);
    // Without an accepted copy the server holds no such party, so the row goes too.
    if (it == accepted_.end()) {
        delValue(partyId);
        return;
    }
    // A copy rather than a reference, because the hooks above assign to and erase from accepted_,
    // where the original lives.
    const UserPartyValueEx accepted = it->second;
    setValue(partyId, accepted);
}
