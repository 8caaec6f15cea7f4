/*
 * Changes the player's avatars and counts and sorts them for lists. Wearing, sewing and locking
 * alter the tables at once, then post through undo_ with a replay that restores the old value
 * should the request fail. When a reply comes, the rows it carries replace what the device had
 * assumed. For lists, sortKind_ holds the chosen order: it is set from a button's name and read
 * when a sorted copy is made.
 */
#include "data/user/UserAvatar.h"

#include <algorithm>

#include "data/master/AvatarMaster.h"
#include "data/master/RowReader.h"
#include "data/user/UserAvatarBook.h"
#include "data/user/UserAvatarEquipment.h"
#include "data/user/UserBookEntry.h"
#include "data/user/UserData.h"
#include "data/user/UserItem.h"

bool UserAvatar::equipmentConfRequest(int uId, PHPDefine::AvatarKind kind) {
    UserAvatarEquipment* equipment = UserAvatarEquipment::getOrCreate();
    // Must be read before the slot is overwritten, as the replay puts this value back.
    const int before = equipment->getUIDFromAvatarKind(kind);
    equipment->setUIDFromKind(uId, kind);
    // A table replaced by a reload since holds the server's slots.
    auto replay = [equipment, kind, before] {
        // The pointer is compared before it is followed, since the table it was taken from may
        // have been destroyed.
        if (UserAvatarEquipment::_instance == equipment) equipment->setUIDFromKind(before, kind);
    };
    engine::ValueMap params{{"id", engine::Value(uId)}, {"kind", engine::Value(static_cast<int>(kind))}};
    return undo_.post(kEquipmentConfPath, params, replay,
                      [this](engine::ValueMap& reply) { callbackEquipmentConf(reply); });
}

void UserAvatar::callbackEquipmentConf(engine::ValueMap& reply) {
    UserAvatarEquipment::getOrCreate()->setValue(reply, "equipment");
}

bool UserAvatar::sellConfRequest(const std::vector<int>& uIds) { return request(kDirectory, uIds, rowMap()); }

bool UserAvatar::sewingConfRequest(int baseUId, int copyUId) {
    // Stays empty when the avatar is not in the table; the request is posted all the same and a
    // failure then has nothing to restore.
    UndoRecords::Replay replay;
    if (UserAvatarValueEx* base = findValue(baseUId)) {
        replay = [this, baseUId, before = base->base_avatar_id()] {
            // Looked up again by id, because the row may have been replaced or removed while the
            // request was out.
            if (UserAvatarValueEx* row = findValue(baseUId)) row->setBaseAvatarId(before);
        };
        // A copyUId of 0 gives the avatar its own base back: avatar_id 12 with base 30 returns to
        // 12. Copying takes the other row's base, not its avatar_id, so a source with avatar_id 40
        // and base 45 yields 45.
        base->setBaseAvatarId(copyUId == 0 ? base->avatar_id() : getValueFromPrimaryKey(copyUId)->base_avatar_id());
    }
    engine::ValueMap params{{"base_id", engine::Value(baseUId)}, {"copy_id", engine::Value(copyUId)}};
    return undo_.post(kCopyConfPath, params, replay, [this](engine::ValueMap& reply) { callbackSewing(reply); });
}

// Changes nothing before the reply arrives, so it needs no undo record.
bool UserAvatar::defaultConfRequest(int baseUId) {
    engine::ValueMap params{{"base_id", engine::Value(baseUId)}};
    return postRequest(kDefaultConfPath, params, [this](engine::ValueMap& reply) { callbackSewing(reply); });
}

void UserAvatar::callbackSewing(engine::ValueMap& reply) {
    // Only a map replaces the avatars: anything else under the key leaves them alone.
    if (const engine::ValueMap* avatars = RowReader(reply).getMap("avatar")) setValue(*avatars);
    // Points and items are handled even when the reply held no avatar map.
    UserData::getInstance()->setRealMoneyPoint(reply, "point");
    UserItem::getInstance()->setValue(reply, "item");
}

bool UserAvatar::lockConfRequest(int uId) {
    UndoRecords::Replay replay;
    if (UserAvatarValueEx* row = findValue(uId)) {
        replay = [this, uId, before = row->lock_flg()] {
            if (UserAvatarValueEx* now = findValue(uId)) now->setLockFlg(before);
        };
        row->setLockFlg(!row->lock_flg());
    }
    engine::ValueMap params{{"u_id", engine::Value(uId)}};
    return undo_.post(kLockConfPath, params, replay, [this](engine::ValueMap& reply) { callbackLockConf(reply); });
}

void UserAvatar::callbackLockConf(engine::ValueMap& reply) {
    const engine::ValueMap* row = RowReader(reply).getMap("data");
    // Without a row the flag flipped by lockConfRequest stays, as the reply has already dropped
    // its undo record.
    if (!row || row->empty()) return;
    const int uId = RowReader(*row).getInt("u_id");
    if (uId != 0) setValue(uId, *row);
}

// Counts by the avatar's own kind, so sewing does not move it to another count; sortMethod goes by
// the base avatar instead.
int UserAvatar::getHaveNum(int kind) const {
    if (kind == kAvatarKindAll) return getValueMax();
    const AvatarMaster* masters = AvatarMaster::getOrCreate();
    return static_cast<int>(std::count_if(getValue().begin(), getValue().end(), [&](const auto& entry) {
        return masters->getValueFromPrimaryKey(entry.second->avatar_id())->kind() == kind;
    }));
}

int UserAvatar::setSortKindFromString(const std::string& buttonName) {
    static const std::pair<const char*, SortKind> kButtons[] = {
        {"kind_button", kSortKindKind},   {"magic_button", kSortKindMagic},       {"chant_button", kSortKindChant},
        {"inte_button", kSortKindInte},   {"skill_button", kSortKindSkill},       {"get_date_button", kSortKindGetDate},
        {"set_button", kSortKindSet},
    };
    // Reset first, so an unknown name selects the default order rather than keeping the previous
    // choice.
    sortKind_ = kSortKindDefault;
    for (const auto& [name, kind] : kButtons) {
        if (buttonName == name) sortKind_ = kind;
    }
    return sortKind_;
}

void UserAvatar::getValueToVectorFromSortKind(std::vector<UserAvatarValueEx>& out) const {
    getValueToVector(out);
    // A sort kind outside this range leaves the rows in the order getValueToVector gave them.
    if (sortKind_ < kSortKindDefault || sortKind_ > kSortKindSet) return;
    std::sort(out.begin(), out.end(),
              [this](const UserAvatarValueEx& a, const UserAvatarValueEx& b) { return sortMethod(a, b); });
}

// Equal avatars must compare false both ways, as std::sort requires of its comparison.
bool UserAvatar::sortMethod(const UserAvatarValueEx& a, const UserAvatarValueEx& b) const {
    const AvatarMaster* masters = AvatarMaster::getOrCreate();
    const AvatarMasterValueEx& A = *masters->getValueFromPrimaryKey(a.base_avatar_id());
    const AvatarMasterValueEx& B = *masters->getValueFromPrimaryKey(b.base_avatar_id());
    // Ascending by the values given, then by the base avatar's id.
    auto ascending = [&](auto x, auto y) { return x != y ? x < y : A.avatar_id() < B.avatar_id(); };
    switch (sortKind_) {
        case kSortKindKind: return ascending(A.kind(), B.kind());
        // The bigger bonus first.
        case kSortKindMagic: return A.magic() != B.magic() ? A.magic() > B.magic() : ascending(0, 0);
        // The equal arguments in ascending(0, 0) lead straight to the id. Chant 30 comes before
        // 20; at 20 each, base avatar 3 comes before 7.
        case kSortKindChant: return A.chant() != B.chant() ? A.chant() > B.chant() : ascending(0, 0);
        case kSortKindInte: return A.inte() != B.inte() ? A.inte() > B.inte() : ascending(0, 0);
        case kSortKindSkill: {
            const bool skillA = A.avatar_skill_id() != 0;
            const bool skillB = B.avatar_skill_id() != 0;
            // When just one of the two has a skill, that one comes first.
            if (skillA != skillB) return skillA;
            // Avatars without a skill keep no order among themselves.
            return skillA && ascending(A.avatar_skill_id(), B.avatar_skill_id());
        }
        // The newest first.
        case kSortKindGetDate:
            return a.insert_date() != b.insert_date() ? a.insert_date() > b.insert_date() : ascending(0, 0);
        // Within a set the order is by kind, then by id.
        case kSortKindSet: return A.set_id() != B.set_id() ? A.set_id() < B.set_id() : ascending(A.kind(), B.kind());
        default: return ascending(0, 0);
    }
}

// Filed under avatar_id rather than the base avatar, so a sewn look does not enter the book.
void UserAvatar::enterInBook(const UserAvatarValueEx& record) {
    UserBookEntry::add<UserAvatarBook>("avatar_id", record.own_id(), record.avatar_id(), record.insert_date());
}
