#include "data/user/UserCharacter.h"

#include "data/ini/ElementSynthesisMaterialDataIni.h"
#include "data/master/CharacterMaster.h"
#include "data/master/RowReader.h"
#include "data/user/UserBookEntry.h"
#include "data/user/UserCharacterBook.h"
#include "data/user/UserData.h"
#include "data/user/UserItem.h"
#include "data/user/UserMaterial.h"
#include "data/user/UserParty.h"
#include "data/user/UserQuest.h"
#include "data/user/UserStatus.h"

namespace {
constexpr size_t kGuestMax = 3;
}  // namespace

std::vector<UserCharacterValueEx> UserCharacter::getCharacterListFromCharacterId(int characterId) const {
    return rowsWhere([characterId](const UserCharacterValueEx& row) { return row.character_id() == characterId; });
}

std::vector<UserCharacterValueEx> UserCharacter::getCharacterListFromCharacterRootId(int characterRootId) const {
    return rowsWhere(
        [characterRootId](const UserCharacterValueEx& row) { return row.character_root_id() == characterRootId; });
}

std::vector<UserCharacterValueEx> UserCharacter::getCharacterListFromCharacterKind(int kind) const {
    const CharacterMaster* masters = CharacterMaster::getOrCreate();
    return rowsWhere([masters, kind](const UserCharacterValueEx& row) {
        return masters->getValueFromPrimaryKey(row.character_id())->kind() == kind;
    });
}

int UserCharacter::getEvolutionProgUID() const {
    for (const auto& [uId, row] : getValue()) {
        if (row->evolution_stage_id() != 0) return uId;
    }
    return 0;
}

std::vector<int> UserCharacter::getLockAllUID() const {
    std::vector<int> uIds;
    for (const auto& [uId, row] : getValue()) {
        if (row->lock_flg()) uIds.push_back(uId);
    }
    return uIds;
}

int UserCharacter::findCharaIdFromEquipId(int equipmentUId) const {
    for (const auto& [uId, row] : getValue()) {
        if (row->equipment_id() == equipmentUId) return row->character_id();
    }
    return 0;
}

bool UserCharacter::sellConfRequest(const std::vector<int>& uIds) { return Sell::request(kDirectory, uIds, rowMap()); }

bool UserCharacter::synthesisConfRequest(int baseUId, const std::vector<int>& materialUIds) {
    return Synthesis::request(kDirectory, baseUId, materialUIds, rowMap());
}

bool UserCharacter::elementSynthesisConfRequest(int baseUId, int materialUId) {
    return ElementSynthesis::request(kDirectory, baseUId, materialUId, rowMap());
}

bool UserCharacter::evolutionConfRequest(int baseUId, int evolutionIndex, int materialUId) {
    engine::ValueMap params{{"base_u_id", engine::Value(baseUId)},
                            {"evolution_index", engine::Value(evolutionIndex)},
                            {"material_u_id", engine::Value(materialUId)}};
    return postRequest(kEvolutionEntryPath, params,
                       [this](engine::ValueMap& reply) { callbackEvolutionConf(reply); });
}

bool UserCharacter::derivationConfRequest(int baseUId, int derivationIndex, int materialUId) {
    engine::ValueMap params{{"base_u_id", engine::Value(baseUId)},
                            {"derivation_index", engine::Value(derivationIndex)},
                            {"material_u_id", engine::Value(materialUId)}};
    return postRequest(kDerivationConfPath, params,
                       [this](engine::ValueMap& reply) { callbackEvolutionConf(reply); });
}

bool UserCharacter::evolutionCancelConfRequest() {
    return postRequest(kEvolutionCancelPath, engine::ValueMap(),
                       [this](engine::ValueMap& reply) { callbackEvolutionCancelConf(reply); });
}

bool UserCharacter::evolutionBribeConfRequest() {
    return postRequest(kEvolutionBribePath, engine::ValueMap(),
                       [this](engine::ValueMap& reply) { callbackEvolutionBribeConf(reply); });
}

bool UserCharacter::evolutionCompleteConfRequest(HttpClientEx::FailureNotice failed) {
    return postRequest(kEvolutionCompletePath, engine::ValueMap(),
                       [this](engine::ValueMap& reply) { callbackEvolutionCompleteConf(reply); }, std::move(failed));
}

bool UserCharacter::lockConfRequest(int uId) {
    return postRequest(kLockConfPath, engine::ValueMap{{"u_id", engine::Value(uId)}},
                       [this](engine::ValueMap& reply) { callbackLockConf(reply); });
}

bool UserCharacter::guestConfRequest(const std::vector<int>& uIds) {
    engine::ValueMap params;
    for (size_t i = 0; i < kGuestMax; ++i) {
        params["u_id" + std::to_string(i + 1)] = engine::Value(i < uIds.size() ? uIds[i] : 0);
    }
    return postRequest(kGuestConfPath, params,
                       [this](engine::ValueMap& reply) { callbackGuestConf(reply); });
}

bool UserCharacter::newConfRequest(int uId) {
    return postRequest(kNewConfPath, engine::ValueMap{{"u_id", engine::Value(uId)}},
                       [this](engine::ValueMap& reply) { callbackNewConf(reply); });
}

void UserCharacter::callbackEvolutionConf(engine::ValueMap& reply) {
    UserQuest::getOrCreate()->setValue(reply, "quest");
    setValue(reply, "character");
    UserMaterial::getInstance()->setValue(reply, "material");
    UserData::getInstance()->setGameMoney(reply, "game_money");
    UserParty::getOrCreate()->setValue(reply, "party");
}

void UserCharacter::callbackEvolutionCancelConf(engine::ValueMap& reply) {
    UserQuest::getOrCreate()->setValue(reply, "quest");
    setValue(reply, "character");
    UserParty::getOrCreate()->setValue(reply, "party");
}

void UserCharacter::callbackEvolutionBribeConf(engine::ValueMap& reply) {
    UserQuest::getOrCreate()->setValue(reply, "quest");
    setValue(reply, "character");
    UserItem::getInstance()->setValue(reply, "item");
    UserData::getInstance()->setRealMoneyPoint(reply, "point");
    UserParty::getOrCreate()->setValue(reply, "party");
}

void UserCharacter::callbackEvolutionCompleteConf(engine::ValueMap& reply) { callbackEvolutionCancelConf(reply); }

void UserCharacter::callbackLockConf(engine::ValueMap& reply) {
    const engine::ValueMap* row = RowReader(reply).getMap("data");
    if (!row) return;
    const int uId = RowReader(*row).getInt("u_id");
    if (uId != 0) setValue(uId, *row);
}

void UserCharacter::callbackGuestConf(engine::ValueMap& reply) { UserStatus::getInstance()->setValue(reply, "status"); }

void UserCharacter::callbackNewConf(engine::ValueMap& reply) {
    const int uId = RowReader(reply).getInt("uid");
    if (uId == 0) return;
    if (UserCharacterValueEx* row = findValue(uId)) row->setNewFlag(false);
}

bool UserCharacter::sellOtherCallbackProc(engine::ValueMap& reply) {
    UserData::getInstance()->setRing(reply, "ring_num");
    UserStatus::getInstance()->setValue(reply, "status");
    return true;
}

bool UserCharacter::synthesisCharacterDataUpdate(int baseUId, const engine::ValueMap& row) {
    if (!findValue(baseUId)) return false;
    setValue(baseUId, row);
    return true;
}

bool UserCharacter::elementSynthesisCharacterDataUpdate(int baseUId, const engine::ValueMap& reply) {
    const engine::ValueMap* row = RowReader(reply).getMap("character");
    if (!row || !findValue(baseUId)) return false;
    setValue(baseUId, *row);
    return true;
}

UserCharacter::ElementMaterial UserCharacter::elementSynthesisMaterial(int baseUId) const {
    const ElementSynthesisMaterialDataIni::MaterialData entry =
        ElementSynthesisMaterialDataIni::getOrCreate()->getMateiralData(baseUId);
    return {entry.material_id, entry.material_num};
}

void UserCharacter::enterInBook(const UserCharacterValueEx& record) {
    UserBookEntry::add<UserCharacterBook>("character_id", record.own_id(), record.character_id(),
                                          record.insert_date());
}
