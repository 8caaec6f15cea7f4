/*
 * Sends card sales and card placements to the server and applies the replies to the card,
 * equipment and money data.
 */
#include "data/user/UserCard.h"

#include "data/user/UserData.h"
#include "data/user/UserEquipment.h"

UserCard* UserCard::getInstance() {
    if (!_instance) createInstance();
    return _instance;
}

bool UserCard::sellConfRequest(const std::vector<int>& cardIds, const std::vector<int>& counts) {
    return request(kDirectory, cardIds, counts, rowMap());
}

// The piece's u_id travels under the key "equipment_id". No table changes here; the card and the
// piece are both updated in callbackCardConf.
bool UserCard::cardConfRequest(int equipmentUId, int cardId, int slotIndex) {
    engine::ValueMap params{{"equipment_id", engine::Value(equipmentUId)},
                            {"card_id", engine::Value(cardId)},
                            {"slot_index", engine::Value(slotIndex)}};
    return HttpClientEx::getInstance()->sendPost(kCardConfPath, params,
                                                 whileAlive([this](engine::ValueMap& reply) { callbackCardConf(reply); }));
}

void UserCard::callbackCardConf(engine::ValueMap& reply) {
    // The equipment table may not exist yet, and the next line uses its instance directly.
    if (!UserEquipment::_instance) UserEquipment::createInstance();
    UserEquipment::_instance->setValue(reply, "equipment");
    setValue(reply, "card");
}

bool UserCard::sellOtherCallbackProc(engine::ValueMap& reply) {
    createMember();
    UserData::getInstance()->setGameMoney(reply, "game_money");
    return false;
}
