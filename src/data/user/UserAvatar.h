#pragma once

#include <string>
#include <vector>

#include "core/PHPDefine.h"
#include "data/user/BaseSellConf.h"
#include "data/user/BaseUserBookedData2.h"
#include "data/user/UndoRecords.h"
#include "data/user/UserAvatarValueEx.h"
#include "lib/BaseSingle.h"

// The user table "user_avatar", rows by "u_id"; loaded in user batch 1, never cached. Every row it
// takes enters the avatar book.
template <class V>
class UserAvatarBase : public BaseUserBookedData2<V> {
public:
    UserAvatarBase() : BaseUserBookedData2<V>("u_id") {}
    std::string getTableName() override { return "user_avatar"; }
};

// The avatars (costumes) the player owns, with the main-character room's requests: equip, sell,
// sewing, reset and lock. Equip, sewing and lock change the tables before posting and put the
// change back if the request is given up.
class UserAvatar : public UserAvatarBase<UserAvatarValueEx>,
                   public BaseSingle<UserAvatar>,
                   public BaseSellConf<UserAvatarValueEx> {
public:
    static constexpr const char* kDirectory = "/item_data/avatar";
    static constexpr const char* kEquipmentConfPath = "/item_data/avatar/equipment_conf.php";
    static constexpr const char* kCopyConfPath = "/item_data/avatar/copy_conf.php";
    static constexpr const char* kDefaultConfPath = "/item_data/avatar/default_conf.php";
    static constexpr const char* kLockConfPath = "/item_data/avatar/lock_conf.php";
    // getHaveNum's kind for every avatar.
    static constexpr int kAvatarKindAll = 4;

    // Sort kinds of the avatar list.
    enum SortKind : int {
        kSortKindDefault = 0,
        kSortKindKind = 1,
        kSortKindMagic = 2,
        kSortKindChant = 3,
        kSortKindInte = 4,
        kSortKindSkill = 5,
        kSortKindGetDate = 6,
        kSortKindSet = 7,
    };

    virtual int getSortKind() const { return sortKind_; }

    // Wears the avatar in the slot of the kind at once, then asks the server.
    bool equipmentConfRequest(int uId, PHPDefine::AvatarKind kind);
    bool equipmentConfRequest(int uId, int kind) {
        return equipmentConfRequest(uId, static_cast<PHPDefine::AvatarKind>(kind));
    }
    bool sellConfRequest(const std::vector<int>& uIds);
    // Gives the base avatar the copy's "base_avatar_id" at once (its own "avatar_id" for a copy
    // u_id of 0), then asks the server.
    bool sewingConfRequest(int baseUId, int copyUId);
    bool defaultConfRequest(int baseUId);
    // Flips the avatar's lock at once, then asks the server.
    bool lockConfRequest(int uId);
    void callbackEquipmentConf(engine::ValueMap& reply);
    void callbackSewing(engine::ValueMap& reply);
    void callbackLockConf(engine::ValueMap& reply);

    // With kAvatarKindAll every avatar; otherwise those whose "avatar_id" is of that master kind.
    int getHaveNum(int kind) const;
    // The sort popup's button name to its sort kind (kSortKindDefault for any other name).
    int setSortKindFromString(const std::string& buttonName);
    // Every avatar in the order of the sort kind.
    void getValueToVectorFromSortKind(std::vector<UserAvatarValueEx>& out) const;
    // Whether a comes before b under the sort kind; both compared by their base avatar's row.
    bool sortMethod(const UserAvatarValueEx& a, const UserAvatarValueEx& b) const;

protected:
    void enterInBook(const UserAvatarValueEx& record) override;

private:
    int sortKind_ = kSortKindDefault;
    UndoRecords undo_;
};
