/*
 * Builds the equipment and card screens from named arguments and registers the makers with
 * SceneFactory under their screen names. A maker that takes arguments reads them, checks ranges or
 * looks up ids where needed, and returns nullptr instead of a scene when a check fails. Refining
 * and slot enchant share workshopPiece() for this. The picker installed for the character detail
 * opens the same scene as "equip-list", but with a select callback.
 */
#include "equipment/EquipmentScreens.h"

#include "character/CharacterDetailScene.h"
#include "core/SceneFactory.h"
#include "data/master/CardMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/user/UserEquipment.h"
#include "equipment/CardDetailScene.h"
#include "equipment/CardListScene.h"
#include "equipment/EquipDetailScene.h"
#include "equipment/EquipChangeScene.h"
#include "equipment/EquipListScene.h"
#include "equipment/MakeListScene.h"
#include "equipment/MakeScene.h"
#include "equipment/EquipSellListScene.h"
#include "equipment/RefiningScene.h"
#include "equipment/SlotEnchantScene.h"

namespace {

// A whole-number argument that must be there.
bool required(const SceneArgs& args, const char* name, int& value) {
    // readInt() also succeeds when the argument is absent and then leaves given false, so both
    // results count: the first rejects a value that can't be read, the second a missing one.
    bool given = false;
    return SceneFactory::readInt(args, name, value, given) && given;
}

engine::Scene* equipList(const SceneArgs& args) {
    int mode = EquipListScene::kShowModeHome;
    int restriction = 0;
    bool given = false;
    if (!SceneFactory::readInt(args, "mode", mode, given)) return nullptr;
    if (!SceneFactory::readInt(args, "restriction", restriction, given)) return nullptr;
    // "kind" is looked at when "restriction" is absent; with both present, "restriction" wins.
    if (!given && !SceneFactory::readInt(args, "kind", restriction, given)) return nullptr;
    // Checked before the cast below, which would accept a number outside the enum: mode 6 or
    // restriction -1 gives no scene.
    if (mode < EquipListScene::kShowModeHome || mode > EquipListScene::kShowModeSlotEnchant || restriction < 0) {
        return nullptr;
    }
    return EquipListScene::createScene(static_cast<EquipListScene::ShowMode>(mode), {}, restriction);
}

engine::Scene* equipDetail(const SceneArgs& args) {
    int uId = 0;
    // Only the player's own pieces go by u_id.
    if (!required(args, "u_id", uId) || !UserEquipment::getOrCreate()->findValue(uId)) return nullptr;
    return EquipDetailScene::createScene(uId);
}

engine::Scene* equipDetailResult(const SceneArgs& args) {
    int equipmentId = 0;
    // An unknown id shows as a row whose equipment_id is 0, so the test is on the row's own id and
    // not on a null pointer.
    if (!required(args, "equipment_id", equipmentId) ||
        EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(equipmentId)->equipment_id() == 0) {
        return nullptr;
    }
    return EquipDetailScene::createSceneFromResult(equipmentId);
}

engine::Scene* cardList(const SceneArgs& args) {
    int mode = CardListScene::kShowModeBox;
    bool given = false;
    if (!SceneFactory::readInt(args, "mode", mode, given)) return nullptr;
    if (mode < CardListScene::kShowModeBox || mode > CardListScene::kShowModeSell) return nullptr;
    return CardListScene::createScene(static_cast<CardListScene::ShowMode>(mode), {}, {});
}

engine::Scene* cardDetail(const SceneArgs& args) {
    int cardId = 0;
    if (!required(args, "card_id", cardId) || CardMaster::getOrCreate()->getValueFromPrimaryKey(cardId)->card_id() == 0) {
        return nullptr;
    }
    return CardDetailScene::createScene(cardId);
}

engine::Scene* equipSell(const SceneArgs& args) {
    int warehouse = 0;
    bool given = false;
    if (!SceneFactory::readInt(args, "warehouse", warehouse, given)) return nullptr;
    // Passed on as it is; the scene takes any value other than 0 as opened from the warehouse.
    return EquipSellListScene::createScene(warehouse);
}

// The workshop's piece, when one is given: one of the player's that the screen's picker offers.
bool workshopPiece(const SceneArgs& args, EquipList::Filter filter, int& uId) {
    bool given = false;
    if (!SceneFactory::readInt(args, "u_id", uId, given)) return false;
    // Asking for no piece is valid: uId keeps the caller's 0 and the screen opens with nothing
    // chosen.
    if (!given) return true;
    const UserEquipmentValueEx* piece = UserEquipment::getOrCreate()->findValue(uId);
    if (!piece) return false;
    const EquipmentMasterValueEx* master = EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(piece->equipment_id());
    // Refining goes by the level of the player's piece, slot enchant by the master row, which must
    // name an enchant. Any filter but kFilterRefining falls through to the slot enchant test, so a
    // third workshop would need its own case.
    if (filter == EquipList::kFilterRefining) return piece->lv() <= EquipList::kRefiningMax;
    return master->slot_enchant_id() != 0;
}

engine::Scene* refining(const SceneArgs& args) {
    int uId = 0;
    return workshopPiece(args, EquipList::kFilterRefining, uId) ? RefiningScene::createScene(uId) : nullptr;
}

engine::Scene* slotEnchant(const SceneArgs& args) {
    int uId = 0;
    return workshopPiece(args, EquipList::kFilterSlotEnchant, uId) ? SlotEnchantScene::createScene(uId) : nullptr;
}

}  // namespace

void installEquipmentScreens() {
    SceneFactory::setMaker("equip-list", equipList, {"mode", "restriction"});
    SceneFactory::setMaker("equip-detail", equipDetail, {"u_id"});
    SceneFactory::setMaker("equip-detail-result", equipDetailResult, {"equipment_id"});
    SceneFactory::setMaker("card-list", cardList, {"mode"});
    SceneFactory::setMaker("card-detail", cardDetail, {"card_id"});
    SceneFactory::setMaker("make", SceneBase::maker<MakeScene>(), {});
    SceneFactory::setMaker("make-list", [](const SceneArgs&) { return MakeListScene::createScene({}); }, {});
    SceneFactory::setMaker("equip-change", SceneBase::maker<EquipChangeScene>(), {});
    SceneFactory::setMaker("equip-sell", equipSell, {"warehouse"});
    SceneFactory::setMaker("refining", refining, {"u_id"});
    SceneFactory::setMaker("slot-enchant", slotEnchant, {"u_id"});
    // The character kind becomes the picker's type restriction, and the decided callback receives
    // the chosen u_id, or 0 to take the worn piece off.
    CharacterDetailScene::setEquipmentPicker([](int characterKind, std::function<void(int uId)> decided) {
        return EquipListScene::createScene(EquipListScene::kShowModeCharacter, std::move(decided), characterKind);
    });
}
