/*
 * Sends the equipment and workshop requests and applies their replies to the player's tables. A
 * request packs its arguments into a map and posts it with a lambda that hands the reply to the
 * matching callback; selling goes through the shared selling base class instead. The callbacks
 * write pieces, balances, items and the making record into the singletons that own them. Workshop
 * callbacks test the required parts before their first write, so a rejected reply leaves those
 * tables as they were. The lambdas hold a plain pointer to this table, which must still exist when
 * the reply arrives.
 */
#include "data/user/UserEquipment.h"

#include "data/ini/TicketItemIdIni.h"
#include "data/master/RowReader.h"
#include "data/user/ReplyCheck.h"
#include "data/user/UserBookEntry.h"
#include "data/user/UserCard.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserEquipmentBook.h"
#include "data/user/UserEquipmentCreate.h"
#include "data/user/UserItem.h"
#include "data/user/UserMaterial.h"

// The table is keyed by u_id, so finding an equipment id takes a scan of all rows. No match gives
// an empty vector, and changing a returned copy does not reach the table.
std::vector<UserEquipmentValueEx> UserEquipment::getValueFromEquipmentId(int equipmentId) const {
    std::vector<UserEquipmentValueEx> pieces;
    for (const auto& [uId, row] : getValue()) {
        if (row->equipment_id() == equipmentId) pieces.push_back(*row);
    }
    return pieces;
}

std::vector<int> UserEquipment::getAllEquipUid() const {
    std::vector<int> worn;
    for (const auto& [uId, character] : UserCharacter::getOrCreate()->getValue()) {
        // A character's "equipment_id" is the u_id of the worn piece, and 0 means none is worn:
        // characters wearing 70, 0 and 85 give {70, 85}.
        if (character->equipment_id() != 0) worn.push_back(character->equipment_id());
    }
    return worn;
}

// A worn piece appears here only if it is locked too, so a caller that needs both kinds has to
// combine this with getAllEquipUid.
std::vector<int> UserEquipment::getAllLockUid() const {
    std::vector<int> locked;
    for (const auto& [uId, row] : getValue()) {
        if (row->lock_flg()) locked.push_back(uId);
    }
    return locked;
}

// The shared selling code gets this table's directory and rows; what the reply brings for the
// other tables is applied in sellOtherCallbackProc.
bool UserEquipment::sellConfRequest(const std::vector<int>& uIds) { return request(kDirectory, uIds, rowMap()); }

// Both values are u_ids of owned rows, although they are sent under "character_id" and
// "equipment_id".
bool UserEquipment::equipmentConfRequest(int characterUId, int equipmentUId) {
    engine::ValueMap params{{"character_id", engine::Value(characterUId)},
                            {"equipment_id", engine::Value(equipmentUId)}};
    return postRequest(kEquipmentConfPath, params, [this](engine::ValueMap& reply) { callbackEquipmentConf(reply); });
}

bool UserEquipment::refiningConfRequest(int equipmentUId) {
    engine::ValueMap params{{"equipment_id", engine::Value(equipmentUId)}};
    return postRequest(kRefiningConfPath, params, [this](engine::ValueMap& reply) { callbackRefiningConf(reply); });
}

bool UserEquipment::statusChangeConfRequest(int equipmentUId, const std::string& change) {
    engine::ValueMap params{{"equipment_id", engine::Value(equipmentUId)}, {"change", engine::Value(change)}};
    return postRequest(kChangeConfPath, params, [this](engine::ValueMap& reply) { callbackStatusChangeConf(reply); });
}

bool UserEquipment::lockConfRequest(int uId) {
    engine::ValueMap params{{"u_id", engine::Value(uId)}};
    return postRequest(kLockConfPath, params, [this](engine::ValueMap& reply) { callbackLockConf(reply); });
}

bool UserEquipment::othersDataRequest(int friendOwnId, int uId, OthersCallback done) {
    engine::ValueMap params{{"friend_own_id", engine::Value(friendOwnId)}, {"u_id", engine::Value(uId)}};
    // The caller's function moves into the lambda, so it lives as long as the pending request and
    // not just for this call.
    return postRequest(kGetEquipmentPath, params,
                       [this, done = std::move(done)](engine::ValueMap& reply) { callbackOthersData(reply, done); });
}

bool UserEquipment::slotEnchantConfRequest(int equipmentUId) {
    engine::ValueMap params{{"equipment_id", engine::Value(equipmentUId)}};
    return postRequest(kSlotEnchantConfPath, params,
                       [this](engine::ValueMap& reply) { callbackSlotEnchantConf(reply); });
}

// Takes an equipment id, not a u_id as the refining request does, because the piece to be made has
// no row yet.
bool UserEquipment::createConfRequest(int equipmentId) {
    engine::ValueMap params{{"equipment_id", engine::Value(equipmentId)}};
    return postRequest(kCreateConfPath, params, [this](engine::ValueMap& reply) { callbackCreateConf(reply); });
}

bool UserEquipment::createGetRequest() {
    return postRequest(kCreateGetPath, engine::ValueMap(), [this](engine::ValueMap& reply) { callbackCreateGet(reply); });
}

bool UserEquipment::createCancelRequest() {
    return postRequest(kCreateCancelPath, engine::ValueMap(),
                       [this](engine::ValueMap& reply) { callbackCreateCancel(reply); });
}

bool UserEquipment::createShortConfRequest(bool all) {
    engine::ValueMap params{{"flag", engine::Value(all ? 1 : 0)}};
    return postRequest(kCreateShortConfPath, params,
                       [this](engine::ValueMap& reply) { callbackCreateShortConf(reply); });
}

bool UserEquipment::newConfRequest(int uId) {
    engine::ValueMap params{{"u_id", engine::Value(uId)}};
    return postRequest(kNewConfPath, params, [this](engine::ValueMap& reply) { callbackNewConf(reply); });
}

void UserEquipment::storeRow(const engine::ValueMap& row) { setValue(RowReader(row).getInt("u_id"), row); }

// A null result tells the callback to return before its first write.
const engine::ValueMap* UserEquipment::requireCreate(const engine::ValueMap& reply, const char* path) {
    return ReplyCheck(path).requireMap(reply, "create");
}

void UserEquipment::replaceItem(const engine::ValueMap& reply) {
    const engine::ValueMap* item = RowReader(reply).getMap("item");
    if (!item) return;
    const RowReader read(*item);
    const int itemId = read.getInt("item_id");
    UserItem* items = UserItem::getInstance();
    // The row is deleted first and set again only if the map has "num". An item with "num" 3 ends
    // up with the new row; one without "num" is gone from the table.
    items->delValue(itemId);
    if (read.has("num")) items->setValue(itemId, *item);
}

void UserEquipment::callbackEquipmentConf(engine::ValueMap& reply) {
    const engine::ValueMap* chara = RowReader(reply).getMap("chara");
    // A missing or empty character, or one whose u_id is 0, changes nothing and is not reported.
    if (!chara || chara->empty()) return;
    const RowReader read(*chara);
    const int characterUId = read.getInt("u_id");
    if (characterUId == 0) return;
    UserCharacter::getOrCreate()->setValue(characterUId, *chara);
    // The id is the worn piece's u_id, so it finds the row in this table; with no such row, the
    // new mark is left alone.
    if (UserEquipmentValueEx* piece = findValue(read.getInt("equipment_id"))) piece->setNewFlag(false);
}

void UserEquipment::callbackRefiningConf(engine::ValueMap& reply) {
    const ReplyCheck check(kRefiningConfPath);
    if (!check.hasKeys(reply, {"flg", "game_money"})) return;
    // A refining that failed ("flg" false) takes the gold and items and leaves the piece.
    const bool refined = RowReader(reply).getBool("flg");
    // "data" is required only after a success. Asking for it after a failed refining would report
    // an ordinary reply as an error.
    const engine::ValueMap* data = refined ? check.requireMap(reply, "data") : nullptr;
    if (refined && !data) return;
    // The writes start after both checks, so the gold cannot change while a successful result
    // lacks its piece.
    UserData::getInstance()->setGameMoney(reply, "game_money");
    UserItem::getInstance()->setValue(reply, "item");
    if (data) storeRow(*data);
}

void UserEquipment::callbackStatusChangeConf(engine::ValueMap& reply) {
    const engine::ValueMap* data = ReplyCheck(kChangeConfPath).requireMap(reply, "data");
    if (!data) return;
    storeRow(*data);
    // A reply without "point" leaves the stone balance as it is.
    UserData::getInstance()->setRealMoneyPoint(reply, "point");
    // The ini's id serves only as a switch here: 0 leaves the items alone, and another value
    // replaces the row of whichever item the reply names.
    if (TicketItemIdIni::getOrCreate()->getEquipmentChangeId() != 0) replaceItem(reply);
}

void UserEquipment::callbackLockConf(engine::ValueMap& reply) {
    const engine::ValueMap* data = RowReader(reply).getMap("data");
    // The u_id test keeps a row without an id from being filed under key 0.
    if (data && RowReader(*data).getInt("u_id") != 0) storeRow(*data);
}

void UserEquipment::callbackOthersData(engine::ValueMap& reply, const OthersCallback& done) {
    const engine::ValueMap* piece = RowReader(reply).getMap("equipment");
    if (!piece || !done) return;
    // Built directly from the map and not through setValue, which keeps the friend's piece out of
    // this table and the book. The record is a temporary, so the function has to copy it to keep
    // it. Without a piece in the reply the function is not called at all.
    done(UserEquipmentValueEx(*piece));
}

void UserEquipment::callbackSlotEnchantConf(engine::ValueMap& reply) {
    const ReplyCheck check(kSlotEnchantConfPath);
    if (!check.hasKeys(reply, {"flg", "game_money"})) return;
    const bool enchanted = RowReader(reply).getBool("flg");
    // As with refining, a failed enchant carries no piece to require, and its item and gold are
    // still applied below.
    const engine::ValueMap* data = enchanted ? check.requireMap(reply, "data") : nullptr;
    if (enchanted && !data) return;
    if (data) storeRow(*data);
    if (const engine::ValueMap* item = RowReader(reply).getMap("item")) {
        // Only the enchant ticket: another item of the reply is not this request's.
        const int itemId = RowReader(*item).getInt("item_id");
        if (itemId == TicketItemIdIni::getOrCreate()->getEquipmentEnchantId()) {
            UserItem::getInstance()->setValue(itemId, *item);
        }
    }
    // Runs for both outcomes; the key is known to be present from the check at the top.
    UserData::getInstance()->setGameMoney(reply, "game_money");
}

void UserEquipment::callbackCreateConf(engine::ValueMap& reply) {
    const engine::ValueMap* create = requireCreate(reply, kCreateConfPath);
    // Both "create" and "game_money" are tested before the gold, the making record or the lists
    // change; a missing "create" ends the test before the second check runs.
    if (!create || !ReplyCheck(kCreateConfPath).hasKeys(reply, {"game_money"})) return;
    UserData::getInstance()->setGameMoney(reply, "game_money");
    UserEquipmentCreate::getOrCreate()->setValue(*create);
    setValue(reply, "equipment");
    UserCard::getInstance()->setValue(reply, "card");
    UserMaterial::getInstance()->setValue(reply, "material");
}

void UserEquipment::callbackCreateGet(engine::ValueMap& reply) {
    const engine::ValueMap* create = requireCreate(reply, kCreateGetPath);
    if (!create) return;
    const engine::ValueMap* piece = ReplyCheck(kCreateGetPath).requireMap(reply, "equipment");
    if (!piece) return;
    UserEquipmentCreate::getOrCreate()->setValue(*create);
    storeRow(*piece);
    // Set only after the piece is filed, so the id belongs to a row this table has taken. A
    // rejected reply keeps the id of the previous collect.
    createdUId_ = RowReader(*piece).getInt("u_id");
}

// Only the making record changes; gold, cards and materials are not touched here.
void UserEquipment::callbackCreateCancel(engine::ValueMap& reply) {
    if (const engine::ValueMap* create = requireCreate(reply, kCreateCancelPath)) {
        UserEquipmentCreate::getOrCreate()->setValue(*create);
    }
}

void UserEquipment::callbackCreateShortConf(engine::ValueMap& reply) {
    const engine::ValueMap* create = requireCreate(reply, kCreateShortConfPath);
    if (!create) return;
    UserEquipmentCreate::getOrCreate()->setValue(*create);
    UserData::getInstance()->setRealMoneyPoint(reply, "point");
    // No ini switch applies here, unlike in callbackStatusChangeConf: an "item" map in the reply
    // is enough to replace the row.
    replaceItem(reply);
}

void UserEquipment::callbackNewConf(engine::ValueMap& reply) {
    // The reply's key is "uid", while the request sends "u_id". A reply without it reads 0 and is
    // ignored.
    const int uId = RowReader(reply).getInt("uid");
    if (uId == 0) return;
    if (UserEquipmentValueEx* piece = findValue(uId)) piece->setNewFlag(false);
}

bool UserEquipment::sellOtherCallbackProc(engine::ValueMap& reply) {
    setValue(reply, "equipment");
    UserCard::getInstance()->setValue(reply, "card");
    UserData::getInstance()->setGameMoney(reply, "game_money");
    return true;
}

// The book goes by equipment id, not u_id: pieces 5 and 8 of equipment 300 share one book row.
void UserEquipment::enterInBook(const UserEquipmentValueEx& record) {
    UserBookEntry::add<UserEquipmentBook>("equipment_id", record.own_id(), record.equipment_id(),
                                          record.insert_date());
}
