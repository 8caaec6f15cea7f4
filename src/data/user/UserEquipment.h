#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/user/BaseSellConf.h"
#include "data/user/BaseUserBookedData2.h"
#include "data/user/UserEquipmentValueEx.h"
#include "lib/BaseSingle.h"

// The user table "user_equipment", rows by "u_id"; loaded in user batch 2, never cached. Every row
// it takes enters the equipment book; a friend's piece, built outside it, does not.
template <class V>
class UserEquipmentBase : public BaseUserBookedData2<V> {
public:
    UserEquipmentBase() : BaseUserBookedData2<V>("u_id") {}
    std::string getTableName() override { return "user_equipment"; }
};

// The player's equipment pieces, with the equipment and workshop requests: equipping, refining,
// status change, lock, slot enchanting, the blacksmith's making, the new mark, a friend's piece
// and selling. Only selling changes rows before its reply. A workshop reply that lacks what it
// must carry is an unexpected error, and nothing of it is applied.
class UserEquipment : public UserEquipmentBase<UserEquipmentValueEx>,
                      public BaseSingle<UserEquipment>,
                      public BaseSellConf<UserEquipmentValueEx> {
public:
    using OthersCallback = std::function<void(const UserEquipmentValueEx&)>;

    static constexpr const char* kDirectory = "/item_data/equipment";
    static constexpr const char* kEquipmentConfPath = "/item_data/equipment/equipment_conf.php";
    static constexpr const char* kRefiningConfPath = "/item_data/equipment/refining_conf.php";
    static constexpr const char* kChangeConfPath = "/item_data/equipment/change_conf.php";
    static constexpr const char* kLockConfPath = "/item_data/equipment/lock_conf.php";
    static constexpr const char* kGetEquipmentPath = "/item_data/equipment/get_equipment.php";
    static constexpr const char* kSlotEnchantConfPath = "/item_data/equipment/slot_enchant_conf.php";
    static constexpr const char* kCreateConfPath = "/item_data/equipment/create_conf.php";
    static constexpr const char* kCreateGetPath = "/item_data/equipment/create_get.php";
    static constexpr const char* kCreateCancelPath = "/item_data/equipment/create_cancel.php";
    static constexpr const char* kCreateShortConfPath = "/item_data/equipment/create_short_conf.php";
    static constexpr const char* kNewConfPath = "/item_data/equipment/new_conf.php";

    // The u_id of the piece the last collect brought; 0 until one did.
    virtual int getCreatedUID() const { return createdUId_; }

    // queries
    // Copies of the pieces of that equipment id, in ascending u_id.
    std::vector<UserEquipmentValueEx> getValueFromEquipmentId(int equipmentId) const;
    // The worn piece's u_id of every character wearing one, in ascending character u_id.
    std::vector<int> getAllEquipUid() const;
    std::vector<int> getAllLockUid() const;

    // requests
    bool sellConfRequest(const std::vector<int>& uIds);
    bool equipmentConfRequest(int characterUId, int equipmentUId);
    bool refiningConfRequest(int equipmentUId);
    bool statusChangeConfRequest(int equipmentUId, const std::string& change);
    bool lockConfRequest(int uId);
    // A friend's piece, handed to the function (never to the player's tables).
    bool othersDataRequest(int friendOwnId, int uId, OthersCallback done);
    bool slotEnchantConfRequest(int equipmentUId);
    // Starts making the recipe of the equipment id.
    bool createConfRequest(int equipmentId);
    bool createGetRequest();
    bool createCancelRequest();
    // Shortens the making: all at once (true) or by the shorten button's step (false).
    bool createShortConfRequest(bool all);
    bool newConfRequest(int uId);

    void callbackEquipmentConf(engine::ValueMap& reply);
    void callbackRefiningConf(engine::ValueMap& reply);
    void callbackStatusChangeConf(engine::ValueMap& reply);
    void callbackLockConf(engine::ValueMap& reply);
    void callbackOthersData(engine::ValueMap& reply, const OthersCallback& done);
    void callbackSlotEnchantConf(engine::ValueMap& reply);
    void callbackCreateConf(engine::ValueMap& reply);
    void callbackCreateGet(engine::ValueMap& reply);
    void callbackCreateCancel(engine::ValueMap& reply);
    void callbackCreateShortConf(engine::ValueMap& reply);
    void callbackNewConf(engine::ValueMap& reply);

    // An equipment sale refreshes the pieces and cards and pays from "game_money".
    bool sellOtherCallbackProc(engine::ValueMap& reply) override;

protected:
    void enterInBook(const UserEquipmentValueEx& record) override;

private:
    // Files the row under its own "u_id".
    void storeRow(const engine::ValueMap& row);
    // The reply's "create" map replaces the making record; false (reported, nothing applied)
    // when it is missing or not a map.
    static const engine::ValueMap* requireCreate(const engine::ValueMap& reply, const char* path);
    // A ticket the request used: its row goes, and comes back with the map's count when it has
    // one.
    static void replaceItem(const engine::ValueMap& reply);

    int createdUId_ = 0;
};
