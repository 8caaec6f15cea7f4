/*
 * Runs the slot enchanting screen as a chain of load states. The first state builds the shared
 * workshop layout and the check popup, then hands over to the second if a piece is already chosen.
 * The second lays out the chosen piece and decides whether it can be enchanted. It runs again
 * after the picker returns a piece and after the check popup closes, so the screen follows the
 * user's current row.
 */
#include "equipment/SlotEnchantScene.h"

#include "data/ini/EquipmentCampainIni.h"
#include "data/master/EquipmentMaster.h"
#include "data/user/UserEquipment.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "equipment/EquipListScene.h"
#include "equipment/SlotEnchantCheckPopup.h"
#include "equipment/Workshop.h"
#include "ui/CSLoaderEx.h"
#include "frame/Header.h"

bool SlotEnchantScene::init(int equipUId) {
    if (!SceneBase::init()) return false;
    equipUId_ = equipUId;
    setSceneLoadState(&SlotEnchantScene::sceneLoadStateLayerLoad);
    return true;
}

void SlotEnchantScene::setEquipUID(int uId) {
    equipUId_ = uId;
    // The piece is not drawn here: the load state does it later, reading the id stored just above.
    setSceneLoadState(&SlotEnchantScene::sceneLoadStateEquipLoad);
}

bool SlotEnchantScene::sceneLoadStateLayerLoad() {
    const EquipmentCampainIni* campains = EquipmentCampainIni::getOrCreate();
    layout_ = Workshop::loadWorkLayout(
        this,
        {kFile, "EnchantButton", campains->isEnchantSale(), campains->getEnchantSale().text, campains->isEnchantBoost(),
         campains->getEnchantBoost().text, PHPDefine::kSub1TutorialSlotEnchant},
        [this] { callBackSlotEnchant(); }, [this] { callBackReturn(); }, [this] { callBackBaseSelect(); });
    // Without a layout there is nothing to hang the popup on, so loading ends here and checkPopup_
    // stays null.
    if (!layout_) {
        setSceneLoadState(nullptr);
        return true;
    }
    checkPopup_ = SlotEnchantCheckPopup::create([this] { callBackClose(); });
    if (checkPopup_) addChild(checkPopup_, 100);
    // False hands over to the next state; true means nothing is left to load. With no piece chosen
    // the work button stays off, as loadWorkLayout left it.
    if (equipUId_ != 0) {
        setSceneLoadState(&SlotEnchantScene::sceneLoadStateEquipLoad);
        return false;
    }
    setSceneLoadState(nullptr);
    return true;
}

bool SlotEnchantScene::sceneLoadStateEquipLoad() {
    // Cleared first so that the state runs once for each choice, whichever way it returns.
    setSceneLoadState(nullptr);
    if (!layout_) return true;
    const UserEquipmentValueEx row = *UserEquipment::getOrCreate()->getValueFromPrimaryKey(equipUId_);
    // Looked up through the row's present equipment id: after a success that is the new piece, so
    // the price, the slots and the next enchanting all come from its master row.
    const EquipmentMasterValueEx master = *EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(row.equipment_id());
    Workshop::showPiece(layout_, row, master);
    layout_->setLabelStringFromInt("EquipFrame.RefiningFrame.NumText", row.lv());
    layout_->setLabelStringFromInt("EquipFrame.AtkFrame.NumText", row.total_attack());
    const bool sale = EquipmentCampainIni::getOrCreate()->isEnchantSale();
    layout_->setLabelStringFromInt("EquipFrame.CostFrame.NumText", Workshop::slotEnchantPriceOf(master, sale));
    // 0 means the piece becomes nothing further; the button goes off and callBackSlotEnchant
    // refuses as well.
    enchantId_ = master.slot_enchant_id();
    layout_->setButtonEnable("EnchantButton", enchantId_ != 0);
    return true;
}

void SlotEnchantScene::callBackBaseSelect() {
    // The picker's callback holds this scene, so the scene must outlive the picker.
    engine::Scene* picker = EquipListScene::createScene(
        EquipListScene::kShowModeSlotEnchant, [this](int uId) { setEquipUID(uId); }, 0);
    if (picker) pushSwitchScene(picker, kTransitionAnimationLoading);
}

void SlotEnchantScene::callBackSlotEnchant() {
    if (enchantId_ != 0 && checkPopup_) checkPopup_->open(equipUId_);
}

void SlotEnchantScene::callBackReturn() {
    replaceScene(kHomeScreen, {{"view", engine::Value(kHomeViewEquipment)}}, kTransitionAnimationCurtain);
}

void SlotEnchantScene::callBackClose() {
    // Called directly rather than as a load state, because no scene switch follows the closing of
    // a popup.
    sceneLoadStateEquipLoad();
    engine::Director::shared().eventDispatcher().dispatchCustom(Header::kEventUpdate);
}
