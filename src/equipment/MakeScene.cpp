/*
 * Drives the crafting screen through a chain of load states. The first builds the layout; a recipe
 * from a running craft or from the list then goes through sceneLoadStateEquipLoad, which ends in
 * the making view or the ready view. A successful make request enters the making view directly,
 * and a craft past its end date is collected, shown and followed by a reset to the empty view. The
 * states share craft_, a copy of the player's craft record, selectedId_ and recipe_; copyCraft
 * must run after a reply before isCrafting is relied on.
 */
#include "equipment/MakeScene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/HttpRequestCover.h"
#include "data/ini/BuildExpTableIni.h"
#include "data/ini/EquipmentCampainIni.h"
#include "data/ini/EquipmentKindUtils.h"
#include "data/master/EquipmentMaster.h"
#include "data/user/UserBuild.h"
#include "data/user/UserData.h"
#include "data/user/UserEquipment.h"
#include "data/user/UserEquipmentCreate.h"
#include "equipment/CompletionAnimationPopup.h"
#include "equipment/CreateMiniGame.h"
#include "equipment/MakeAnimationPopup.h"
#include "equipment/MakeCheckPopup.h"
#include "equipment/MakeList.h"
#include "equipment/MakeListScene.h"
#include "equipment/MakeResultPopup.h"
#include "equipment/MakeShortenCheckPopup.h"
#include "equipment/MakeStopPopup.h"
#include "lib/DateTime.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"
#include "ui/EquipIcon.h"
#include "ui/SystemUtils.h"
#include "ui/TouchUtils.h"
#include "frame/HeaderEx.h"

namespace {

constexpr int kPopupZ = 100;
// Above kPopupZ, so that the make and completion animations cover a popup that is still open.
constexpr int kAnimationZ = 200;

// The icon paths are kept in one list because equipLayer shows them one by one and
// sceneLoadStateLayerInit hides them together.
const std::vector<std::string>& rarityIcons() {
    static const std::vector<std::string> kIcons = {"MakeEquipFrame.RealityIcon01", "MakeEquipFrame.RealityIcon02",
                                                    "MakeEquipFrame.RealityIcon03"};
    return kIcons;
}

const std::vector<std::string>& slotIcons() {
    static const std::vector<std::string> kIcons = {
        "MakeEquipFrame.SlotFrame.SlotIcon01", "MakeEquipFrame.SlotFrame.SlotIcon02",
        "MakeEquipFrame.SlotFrame.SlotIcon03", "MakeEquipFrame.SlotFrame.SlotIcon04"};
    return kIcons;
}

}  // namespace

MakeScene::MakeScene() = default;
MakeScene::~MakeScene() = default;

bool MakeScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&MakeScene::sceneLoadStateLayerLoad);
    return true;
}

// Takes the time from the mini-game, so the time left and the test for a finished craft run on the
// same clock as the game.
long MakeScene::now() { return static_cast<long>(CreateMiniGame::now()); }

// Adds the two reductions and takes them off the base time. With 3600 seconds, 20 percent and 100
// per mille, r is 0.2 + 0.1 = 0.3, f is 0.7 and the result is 2520. Note the different units of
// the two arguments.
long MakeScene::makingSeconds(int createTime, int campaignPercent, int facilityPerMille) {
    const float r = static_cast<float>(campaignPercent) / 100.0f + static_cast<float>(facilityPerMille) / 1000.0f;
    // Reductions that add up to more than the whole give 0 and not a negative time.
    const double f = r > 1 ? 0.0 : 1.0 - static_cast<double>(r);
    // Rounds to the nearest second, because the float sum can leave the product slightly under the
    // whole number and a plain cast would lose a second.
    return static_cast<long>(std::round(static_cast<double>(createTime) * f));
}

// Splits seconds into hours and minutes and drops the rest: 9000 gives 2 and 30, while 3659 gives
// 1 and 0. Under a minute both are 0, though time may still be left.
std::pair<int, int> MakeScene::hoursMinutes(double seconds) {
    const int hours = static_cast<int>(seconds / 3600.0);
    return {hours, static_cast<int>(seconds - hours * 3600.0) / 60};
}

int MakeScene::shownCost(int createMoney, bool sale) {
    // Half price, cut down to a whole number: 125 becomes 62.
    return sale ? static_cast<int>(static_cast<float>(createMoney) * 0.5f) : createMoney;
}

// Replaces the whole copy. When there is no record a default value is stored, so nothing of an
// earlier craft stays behind in craft_.
void MakeScene::copyCraft() {
    const UserEquipmentCreateValue* craft = UserEquipmentCreate::getOrCreate()->getValue();
    craft_ = craft ? *craft : UserEquipmentCreateValue();
}

bool MakeScene::sceneLoadStateLayerLoad() {
    layer_ = loadLayout(
        kFile, HeaderEx::create(Header::kHeadingEquipment),
        {
            {"MakeButton", [this](engine::Node*) { callBackMakeButton(); }},
            {"StopButton", [this](engine::Node*) { callBackStopButton(); }},
            {"ReturnButton", [this](engine::Node*) { callBackReturnButton(); }},
            {"MakeEquipFrame.SelectButton", [this](engine::Node*) { callBackSelectButton(); }},
        },
        nullptr);
    // The chain ends here without a layout; popups and mini-game stay null, and the later steps
    // check for that.
    if (!layer_) {
        setSceneLoadState(nullptr);
        return true;
    }
    // The frame around the piece acts as a second select button, with the same handler as the real
    // one.
    frameTouch_ = layer_->setTouchEventNode("MakeEquipFrame", false);
    if (frameTouch_) frameTouch_->setTouchCallbackFunc(TouchBase::ShortTouch, [this](engine::Node*) { callBackSelectButton(); });
    _escapeKeyCallback = [this] { callBackReturnButton(); };

    shortenPopup_ = MakeShortenCheckPopup::create([this] { callbackShortenPopup(); });
    if (shortenPopup_) addChild(shortenPopup_, kPopupZ);
    stopPopup_ = MakeStopPopup::create();
    if (stopPopup_) addChild(stopPopup_, kPopupZ);
    // The confirmation only passes control back: the request itself is sent by createConfRequest,
    // the same path a recipe without a confirmation takes.
    checkPopup_ = MakeCheckPopup::create([this] { createConfRequest(); });
    if (checkPopup_) addChild(checkPopup_, kPopupZ);
    resultPopup_ = MakeResultPopup::create();
    if (resultPopup_) addChild(resultPopup_, kPopupZ);
    // Nothing is selected yet, so there is nothing to make; the making and ready states enable the
    // button later.
    layer_->setButtonEnable("MakeButton", false);
    // The callback lets the game have the time redrawn, since updateDateShow also picks up an end
    // date that has moved in the record.
    miniGame_ = CreateMiniGame::create(layer_, [this] { updateDateShow(); });

    EquipmentCampainIni* campaign = EquipmentCampainIni::getOrCreate();
    // There is one line of text for two campaigns. When both run, the sale is the one shown.
    if (campaign->isCreateSale()) {
        layer_->setLabelString("InfoFrame.Text", campaign->getCreateSale().text);
    } else if (campaign->isCreateShort()) {
        layer_->setLabelString("InfoFrame.Text", campaign->getCreateShort().text);
    } else {
        layer_->setVisibleFromNameList({"InfoFrame"}, false, false);
    }

    copyCraft();
    // A craft is already running, so its recipe takes the place of a selection, and false is
    // returned with the next state set so that loading goes on.
    if (isCrafting()) {
        if (miniGame_) miniGame_->startMiniGame(craft_.create_id());
        selectedId_ = craft_.create_id();
        setSceneLoadState(&MakeScene::sceneLoadStateEquipLoad);
        return false;
    }
    TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameEquip,
                                                        PHPDefine::kSub1TutorialEquipmentCreate);
    setSceneLoadState(nullptr);
    return true;
}

bool MakeScene::sceneLoadStateEquipLoad() {
    // The recipe is copied before equipLayer, which draws from recipe_ and not from selectedId_
    // except for the icon.
    recipe_ = *EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(selectedId_);
    equipLayer();
    // The same state serves a running craft and a fresh choice from the list; craft_ decides which
    // of the two views follows.
    if (isCrafting()) {
        setSceneLoadState(&MakeScene::sceneLoadStateEquipMaking);
    } else {
        setSceneLoadState(&MakeScene::sceneLoadStateEquipMake);
    }
    return false;
}

// Draws the parts common to both views: icon, name, rarity, kind, attack and slots. Time, cost and
// buttons are left to the state that follows.
void MakeScene::equipLayer() {
    if (!layer_) return;
    if (engine::Node* place = layer_->searchChild("MakeEquipFrame.SelectButton.IconNode")) place->removeAllChildren();
    if (EquipIcon* icon = EquipIcon::create(selectedId_, false, 0)) {
        icon->setScale(0.9f);
        layer_->addChildCenter("MakeEquipFrame.SelectButton.IconNode", icon);
    }
    layer_->setLabelString("MakeEquipFrame.NameText", recipe_.name());
    if (recipe_.rarity() >= 1 && recipe_.rarity() <= 3) {
        // Rarity counts from 1 and the path list from 0, hence r - 1: rarity 2 shows the entry at
        // index 1.
        for (int r = 1; r <= 3; ++r) layer_->setVisibleFromNameList({rarityIcons()[r - 1]}, r == recipe_.rarity(), false);
    }
    layer_->setLabelString("MakeEquipFrame.KindFrame.KindText", EquipmentKindUtils::getKindContentName(recipe_.kind()));
    layer_->setLabelString("MakeEquipFrame.AtkFrame.NumText", MakeList::secondEntry(recipe_.attack()));
    for (int slot = 0; slot < 4; ++slot) layer_->setVisibleFromNameList({slotIcons()[slot]}, slot < recipe_.slot_num(), false);
}

// One button serves two purposes, so its handler has to be changed together with its text. A view
// that changed only the text would send the wrong action.
void MakeScene::bindMakeButton(bool shorten) {
    if (shorten) {
        layer_->setCommonButtonCallbackShort("MakeButton", [this](engine::Node*) { callBackShortenButton(); });
    } else {
        layer_->setCommonButtonCallbackShort("MakeButton", [this](engine::Node*) { callBackMakeButton(); });
    }
}

// Switches the button and the touch frame together, because either one alone would still open the
// recipe list.
void MakeScene::setSelectEnabled(bool enabled) {
    layer_->setButtonEnable("MakeEquipFrame.SelectButton", enabled);
    if (frameTouch_) frameTouch_->setEnabled(enabled);
}

// The view while a craft runs. It is reached as a load state and is also called directly by
// callBackCreateConf, so it must not rely on the state before it having just run.
bool MakeScene::sceneLoadStateEquipMaking() {
    setSceneLoadState(nullptr);
    if (!layer_) return true;
    layer_->setButtonEnable("MakeButton", true);
    layer_->setVisibleFromNameList({"MakeInfoFrame.SelectText", "MakeInfoFrame.CostNode", "MakeButton.MakeText"}, false, false);
    layer_->setVisibleFromNameList({"MakeInfoFrame.TimeLeftNode", "MakeInfoFrame.MakingNode", "MakeButton.ShorteningText"},
                                   true, false);
    layer_->setVisibleFromNameList({"StopButton"}, true, true);
    updateDateShow();
    bindMakeButton(true);
    // Another recipe cannot be chosen during a craft: selectedId_ has to stay on the piece being
    // made, as the completion popup and the result are opened with it.
    setSelectEnabled(false);
    return true;
}

// The view for a chosen recipe that is not being made yet. It shows the expected time and the
// cost, and the money the player holds decides between the make text and the shortage text.
bool MakeScene::sceneLoadStateEquipMake() {
    setSceneLoadState(nullptr);
    if (!layer_) return true;
    layer_->setVisibleFromNameList({"MakeInfoFrame.SelectText"}, false, false);
    layer_->setVisibleFromNameList({"MakeInfoFrame.TimeLeftNode"}, true, false);
    updateDateShow();
    layer_->setVisibleFromNameList({"MakeInfoFrame.CostNode"}, true, false);
    layer_->setLabelStringFromInt("MakeInfoFrame.CostNode.CostNumText",
                                  shownCost(recipe_.create_money(), EquipmentCampainIni::getOrCreate()->isCreateSale()));
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    // The full cost decides, whatever a sale shows; red when it can be paid.
    if ((record ? record->getGameMoney() : 0) < recipe_.create_money()) {
        layer_->setButtonEnable("MakeButton", false);
        layer_->setVisibleFromNameList({"MakeButton.CoinShortageText"}, true, false);
        layer_->setVisibleFromNameList({"MakeButton.MakeText", "MakeButton.ShorteningText"}, false, false);
        layer_->setLabelColor("MakeInfoFrame.CostNode.CostNumText", kCostBlack);
    } else {
        layer_->setButtonEnable("MakeButton", true);
        layer_->setVisibleFromNameList({"MakeButton.MakeText"}, true, false);
        layer_->setVisibleFromNameList({"MakeButton.CoinShortageText", "MakeButton.ShorteningText"}, false, false);
        layer_->setLabelColor("MakeInfoFrame.CostNode.CostNumText", kCostRed);
    }
    return true;
}

// Returns the screen to its empty state, for the end of a craft as well as a stopped one. It is
// called directly by those callbacks; clearing the load state at the end also drops a state that
// was still set.
bool MakeScene::sceneLoadStateLayerInit() {
    selectedId_ = 0;
    // Reads the record again, because the craft just collected or stopped would otherwise still
    // sit in craft_ and count as running.
    copyCraft();
    recipe_ = EquipmentMasterValueEx();
    if (layer_) {
        if (engine::Node* place = layer_->searchChild("MakeEquipFrame.SelectButton.IconNode")) place->removeAllChildren();
        for (const char* path : {"MakeEquipFrame.NameText", "MakeEquipFrame.KindFrame.KindText", "MakeEquipFrame.AtkFrame.NumText"}) {
            layer_->setLabelString(path, "");
        }
        layer_->setVisibleFromNameList(rarityIcons(), false, false);
        layer_->setVisibleFromNameList(slotIcons(), false, false);
        layer_->setButtonEnable("MakeButton", false);
        layer_->setVisibleFromNameList({"MakeInfoFrame.SelectText", "MakeButton.MakeText"}, true, false);
        layer_->setVisibleFromNameList({"MakeInfoFrame.TimeLeftNode", "MakeInfoFrame.MakingNode", "MakeButton.ShorteningText",
                                        "MakeButton.CoinShortageText", "MakeInfoFrame.CostNode"},
                                       false, false);
        layer_->setVisibleFromNameList({"StopButton"}, false, true);
        // Undoes the binding of the making view, so that the next press on the button makes a
        // piece and does not open the shortening popup.
        bindMakeButton(false);
        setSelectEnabled(true);
    }
    setSceneLoadState(nullptr);
    return true;
}

// Writes hours and minutes for either view: the time left of a running craft, or the reduced
// making time of the chosen recipe.
void MakeScene::updateDateShow() {
    if (!layer_) return;
    // The mini-game's and the shortening's replies move the end date in the record: the copy
    // follows it while it is still the same craft.
    const UserEquipmentCreateValue* record = UserEquipmentCreate::getOrCreate()->getValue();
    // The id is compared so that a record for another craft does not slip in under the recipe and
    // icon already drawn.
    if (isCrafting() && record && record->create_id() == craft_.create_id()) craft_ = *record;
    long seconds = 0;
    if (isCrafting()) {
        layer_->setLabelString("MakeInfoFrame.MakingNode.DateText", qfn::DateTime::format(kDateFormat, craft_.end_date()));
        // A craft past its end has nothing left, not a time below zero, while it is collected.
        seconds = std::max(0L, craft_.end_date() - now());
    } else {
        EquipmentCampainIni* campaign = EquipmentCampainIni::getOrCreate();
        // The campaign's rate counts only while that campaign runs; otherwise the percentage is 0
        // and the facility alone shortens the time.
        const int percent = campaign->isCreateShort() ? campaign->getCreateShort().rate : 0;
        // The facility's share is looked up by the level of the player's building and is in per
        // mille, as makingSeconds expects.
        const int facility = BuildExpTableIni::getOrCreate()->getValueFromLevel(
            kShorteningBuildId, UserBuild::getOrCreate()->getValueFromPrimaryKey(kShorteningBuildId)->lv());
        seconds = makingSeconds(recipe_.create_time(), percent, facility);
    }
    const auto [hours, minutes] = hoursMinutes(static_cast<double>(seconds));
    layer_->setLabelStringFromInt("MakeInfoFrame.TimeLeftNode.TimeLeftHourText", hours);
    layer_->setLabelStringFromInt("MakeInfoFrame.TimeLeftNode.TimeLeftMinuteText", minutes);
    if (miniGame_) miniGame_->updateDate();
}

void MakeScene::setEquipId(int equipmentId) {
    // Only the id and the state are set here. The recipe is read and drawn when the state runs,
    // not inside the list scene's callback.
    selectedId_ = equipmentId;
    setSceneLoadState(&MakeScene::sceneLoadStateEquipLoad);
}

void MakeScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    // Only a craft in progress can be collected.
    copyCraft();
    // The end date itself counts as finished. The mini-game is ended before the request is sent,
    // and createGetRequest starts it again if the collection does not succeed.
    if (isCrafting() && now() >= craft_.end_date()) {
        if (miniGame_) miniGame_->endMiniGame();
        createGetRequest();
    }
}

// ---- buttons ----

void MakeScene::callBackMakeButton() {
    // A recipe that takes equipment pieces asks first through the check popup; one without them
    // sends the request at once.
    if (recipe_.create_equipment_ids().empty()) {
        createConfRequest();
    } else if (checkPopup_) {
        checkPopup_->open(selectedId_);
    }
}

void MakeScene::callBackShortenButton() {
    if (shortenPopup_) shortenPopup_->open();
}

void MakeScene::callBackStopButton() {
    if (stopPopup_) stopPopup_->open([this] { callbackStopPopupClose(); });
}

void MakeScene::callBackReturnButton() {
    replaceScene(kHomeScreen, {{"view", engine::Value(kHomeViewEquipment)}}, kTransitionAnimationCurtain);
}

void MakeScene::callBackSelectButton() {
    if (!_sceneReplaceScene) return;
    // The list is pushed over this scene, which therefore stays alive below it; the captured this
    // is still good when a recipe is decided.
    if (engine::Scene* list = MakeListScene::createScene([this](int id) { setEquipId(id); })) {
        pushSwitchScene(list, kTransitionAnimationLoading);
    }
}

void MakeScene::callbackShortenPopup() {
    // The order matters: the copy takes the new end date first, then the display and the test for
    // a finished craft work from it. If the shortening used up the remaining time, the piece is
    // collected right away.
    copyCraft();
    updateDateShow();
    if (isCrafting() && now() >= craft_.end_date()) {
        if (miniGame_) miniGame_->endMiniGame();
        createGetRequest();
    }
}

void MakeScene::callbackStopPopupClose() {
    // Ends the game before the reset, which clears the selection and the view but does not touch
    // the mini-game.
    if (miniGame_) miniGame_->endMiniGame();
    sceneLoadStateLayerInit();
}

void MakeScene::callbackCompletion() {
    // The popup is opened before the reset, because the reset sets selectedId_ to 0 and the result
    // would lose its piece.
    if (resultPopup_) resultPopup_->open(selectedId_);
    sceneLoadStateLayerInit();
}

// ---- requests ----

void MakeScene::createConfRequest() {
    // A make given up leaves the ready view as it was.
    HttpRequestCover::run(
        this, [this] { return UserEquipment::getOrCreate()->createConfRequest(selectedId_); },
        [this](HttpRequestCover::Outcome outcome) {
            if (outcome == HttpRequestCover::Outcome::Success) callBackCreateConf();
        });
}

void MakeScene::callBackCreateConf() {
    copyCraft();
    // A reply without a craft has been reported; the ready view stays.
    if (!isCrafting()) return;
    // From here the craft in the record is the authority: its id replaces the local choice, and
    // the recipe is read again to match.
    selectedId_ = craft_.create_id();
    recipe_ = *EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(selectedId_);
    // Called directly, without going through the load state, so the making view is in place before
    // the game starts and the animation covers it.
    sceneLoadStateEquipMaking();
    if (miniGame_) miniGame_->startMiniGame(selectedId_);
    // The ids are split here just for the animation, which shows the inputs going in. The view is
    // already complete if the animation cannot be created.
    std::vector<int> equipmentIds, materialIds;
    SystemUtils::convertStringToVectorInt(equipmentIds, recipe_.create_equipment_ids(), ":");
    SystemUtils::convertStringToVectorInt(materialIds, recipe_.create_material_ids(), ":");
    if (MakeAnimationPopup* animation = MakeAnimationPopup::create(equipmentIds, materialIds)) addChild(animation, kAnimationZ);
}

void MakeScene::createGetRequest() {
    HttpRequestCover::run(this, [] { return UserEquipment::getOrCreate()->createGetRequest(); },
                          [this](HttpRequestCover::Outcome outcome) {
                              // Both callers end the mini-game before they come here, so a failed
                              // request has to start it again; a successful one goes on to the
                              // completion animation.
                              if (outcome == HttpRequestCover::Outcome::Success) {
                                  callbackCreateGet();
                              } else if (miniGame_ && isCrafting()) {
                                  // Not collected: the smith goes back to the piece in the forge.
                                  miniGame_->startMiniGame(craft_.create_id());
                              }
                          });
}


void MakeScene::callbackCreateGet() {
    // The result is shown from the animation's callback. If the animation cannot be created the
    // callback is run at once, otherwise the screen would stay in the making view for a craft
    // already collected.
    if (CompletionAnimationPopup* completion = CompletionAnimationPopup::create(selectedId_, [this] { callbackCompletion(); })) {
        addChild(completion, kAnimationZ);
    } else {
        callbackCompletion();
    }
}
