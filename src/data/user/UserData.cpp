#include "data/user/UserData.h"

#include "data/ini/UserVipRankIni.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserEquipment.h"

namespace {

// The reply's integer under the key, stored through the setter; nothing without the key.
template <class Setter>
void copyInt(UserDataValueEx* record, const engine::ValueMap& reply, const std::string& key, Setter setter) {
    auto it = reply.find(key);
    if (!record || it == reply.end()) return;
    (record->*setter)(it->second.asInt());
}

template <class T>
int rowCount() {
    return T::_instance ? T::_instance->getValueMax() : 0;
}

}  // namespace

UserData* UserData::getInstance() {
    if (!_instance) createInstance();
    return _instance;
}

void UserData::setGameMoney(const engine::ValueMap& reply, const std::string& key) {
    copyInt(getValue(), reply, key, &UserDataValueEx::setGameMoney);
}

void UserData::setFriendPoint(const engine::ValueMap& reply, const std::string& key) {
    copyInt(getValue(), reply, key, &UserDataValueEx::setFriendPoint);
}

void UserData::setRing(const engine::ValueMap& reply, const std::string& key) {
    copyInt(getValue(), reply, key, &UserDataValueEx::setRingNum);
}

void UserData::setRealMoneyPoint(const engine::ValueMap& reply, const std::string& key) {
    copyInt(getValue(), reply, key, &UserDataValueEx::setRealMoneyPoint);
}

void UserData::setCharacterMax(const engine::ValueMap& reply, const std::string& key) {
    copyInt(getValue(), reply, key, &UserDataValueEx::setCharacterMax);
}

void UserData::setItemMax(const engine::ValueMap& reply, const std::string& key) {
    copyInt(getValue(), reply, key, &UserDataValueEx::setItemMax);
}

int UserData::getVipRank() const {
    const UserDataValueEx* record = getValue();
    if (!record) return 0;
    if (!UserVipRankIni::_instance) UserVipRankIni::createInstance();
    return UserVipRankIni::_instance->getRank(record->getNowMonthPurchase());
}

bool UserData::checkCharacterGet() const {
    const UserDataValueEx* record = getValue();
    return rowCount<UserCharacter>() < (record ? record->getCharacterMax() : 0);
}

bool UserData::checkEquipmentGet() const { return rowCount<UserEquipment>() < kEquipmentMax; }

bool UserData::checkAvatarGet() const { return rowCount<UserAvatar>() < kAvatarMax; }

bool UserData::isDebugUser() const {
    const UserDataValueEx* record = getValue();
    return getLoadState() == kStateLoaded && record && record->getState() == 1;
}

bool UserData::setPartyIdRequest(int partyId) {
    engine::ValueMap params{{"party_id", engine::Value(partyId)}};
    return HttpClientEx::getInstance()->sendPost(kPartyIdPath, params,
                                                 whileAlive([this](engine::ValueMap& reply) { callbackPartyId(reply); }));
}

void UserData::callbackPartyId(engine::ValueMap& reply) {
    copyInt(getValue(), reply, "party_id", &UserDataValueEx::setPartyId);
}
