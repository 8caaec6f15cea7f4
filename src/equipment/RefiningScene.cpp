/*
 * Loads the refining screen in steps and keeps it in line with the chosen piece. The first load
 * state builds the layout and the check popup, and goes on to the second only if a piece is
 * already chosen; the second fills in the piece's values. Picking a piece queues that second
 * state, while a finished attempt calls it directly. equipUId_ ties these together, with 0 meaning
 * no piece.
 */
#include "equipment/RefiningScene.h"

#include "data/ini/EquipmentCampainIni.h"
#include "data/master/EquipmentMaster.h"
#include "data/user/UserEquipment.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "equipment/EquipListScene.h"
#include "equipment/RefiningCheckPopup.h"
#include "ui/CSLoaderEx.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"

bool RefiningScene::init(int equipUId) {
    if (!SceneBase::init()) return false;
    equipUId_ = equipUId;
    setSceneLoadState(&RefiningScene::sceneLoadStateLayerLoad);
    return true;
}

void RefiningScene::setEquipUID(int uId) {
    equipUId_ = uId;
    setSceneLoadState(&RefiningScene::sceneLoadStateEquipLoad);
}

bool RefiningScene::sceneLoadStateLayerLoad() {
    const EquipmentCampainIni* campains = EquipmentCampainIni::getOrCreate();
    layout_ = Workshop::loadWorkLayout(this,
                             {kFile, "RefiningButton", campains->isRefiningSale(), campains->getRefiningSale().text,
                              campains->isRefiningBoost(), campains->getRefiningBoost().text,
                              PHPDefine::kSub1TutorialRefining},
                             [this] { callBackRefining(); }, [this] { callBackReturn(); }, [this] { callBackBaseSelect(); });
    // Without a layout loading ends here and no check popup is made, which is why later methods
    // test both pointers.
    if (!layout_) {
        setSceneLoadState(nullptr);
        return true;
    }
    checkPopup_ = RefiningCheckPopup::create([this] { callbackUpdate(); });
    // Layer 100 is also the base for what the popup adds to this scene: the result goes to 101 and
    // the animation to 102.
    if (checkPopup_) addChild(checkPopup_, 100);
    // A piece chosen before the screen opened is laid out at once.
    if (equipUId_ != 0) {
        // Returns false when another state has been set to follow, true when loading is over.
        setSceneLoadState(&RefiningScene::sceneLoadStateEquipLoad);
        return false;
    }
    setSceneLoadState(nullptr);
    return true;
}

bool RefiningScene::sceneLoadStateEquipLoad() {
    // Cleared before anything else, so each way out leaves no state pending and the piece is not
    // laid out repeatedly.
    setSceneLoadState(nullptr);
    if (!layout_) return true;
    const UserEquipmentValueEx row = *UserEquipment::getOrCreate()->getValueFromPrimaryKey(equipUId_);
    const EquipmentMasterValueEx master = *EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(row.equipment_id());
    Workshop::showPiece(layout_, row, master);
    layout_->setLabelStringFromInt("EquipFrame.RefiningFrame.NumText", row.lv());
    layout_->setLabelStringFromInt("EquipFrame.AtkFrame.NumText", row.total_attack());
    const bool sale = EquipmentCampainIni::getOrCreate()->isRefiningSale();
    // During a sale this can differ from the check popup's price, which is worked out without it.
    layout_->setLabelStringFromInt("EquipFrame.CostFrame.NumText", Workshop::refiningPriceOf(row, master, sale));
    layout_->setButtonEnable("RefiningButton", row.lv() < kRefiningMax);
    return true;
}

void RefiningScene::callBackBaseSelect() {
    engine::Scene* picker = EquipListScene::createScene(
        EquipListScene::kShowModeRefining, [this](int uId) { setEquipUID(uId); }, 0);
    // Pushed, not replaced: this screen has to stay alive beneath the picker, because the callback
    // sets the chosen piece on it.
    if (picker) pushSwitchScene(picker, kTransitionAnimationLoading);
}

void RefiningScene::callBackRefining() {
    // With no piece chosen there is no row for the popup to read, so the button does nothing.
    if (checkPopup_ && equipUId_ != 0) checkPopup_->open(equipUId_);
}

void RefiningScene::callBackReturn() {
    replaceScene(kHomeScreen, {{"view", engine::Value(kHomeViewEquipment)}}, kTransitionAnimationCurtain);
}

void RefiningScene::callbackUpdate() {
    // Called directly because no screen switch follows an attempt; a queued state would leave the
    // old level showing.
    sceneLoadStateEquipLoad();
    engine::Director::shared().eventDispatcher().dispatchCustom(Header::kEventUpdate);
}
