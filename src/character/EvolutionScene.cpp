/*
 * Runs the screen as a chain of load states: the first waits for the HTTP client and builds the
 * layout, the second redraws the base and its materials, the third fills in the target and the
 * cost. Picking a base or a material rewrites the selection fields and then sets the second state
 * again. routeIndex_ ties the data together: it is one index into the parallel target, material
 * and amount lists, with -1 for no route. The main button leads to the check popup, or to the
 * quests while an evolution runs.
 */
#include "character/EvolutionScene.h"

#include <algorithm>
#include <string>

#include "character/CharaInfoPopup.h"
#include "character/CharacterDetailScene.h"
#include "character/EvolutionCheckPopup.h"
#include "character/EvolutionQuestScene.h"
#include "character/EvolutionSelectScene.h"
#include "character/LevelNotEnoughPopup.h"
#include "character/PointNotEnoughPopup.h"
#include "core/HttpClientEx.h"
#include "data/ini/CharacterEvolutionIni.h"
#include "data/master/CharacterElementUtils.h"
#include "data/master/CharacterKindUtils.h"
#include "data/master/CharacterMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "startup/DataManager.h"
#include "ui/CSLoaderEx.h"
#include "ui/CharaIconSprite.h"
#include "ui/CharaView.h"
#include "ui/EngineUtils.h"
#include "ui/MaterialIcon.h"
#include "ui/SystemUtils.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"

namespace {

// These four nodes receive the icons and the character view; sceneLoadStateBaseSelect empties them
// before each redraw.
constexpr const char* kBaseIconPlace = "base_frame.select_frame.select_button.node";
constexpr const char* kMaterialCharaPlace = "base_frame.material_frame.icon01.node";
constexpr const char* kMaterialItemPlace = "base_frame.material_frame.select_button.node";
constexpr const char* kTargetPlace = "chara_frame.node";

// The master data keeps one entry per route in a colon-separated text, so "12:15" becomes {12,
// 15}.
std::vector<int> intList(const std::string& text) {
    std::vector<int> out;
    SystemUtils::convertStringToVectorInt(out, text, ":");
    return out;
}

// Builds the two-digit node names of the layout: prefix "chara_frame.limit", 3 and ".icon" give
// "chara_frame.limit03.icon". From 10 on no zero is added.
std::string numbered(const char* prefix, int n, const char* suffix = "") {
    return std::string(prefix) + (n < 10 ? "0" : "") + std::to_string(n) + suffix;
}

}  // namespace

// The local static is built on first use, so a picker can be installed at any point of the launch,
// and all instances of the scene share it.
EvolutionScene::MaterialPicker& EvolutionScene::picker() {
    static MaterialPicker installed;
    return installed;
}

void EvolutionScene::setMaterialPicker(MaterialPicker materialPicker) { picker() = std::move(materialPicker); }

// Gives 0 for an index outside the list, including the -1 of an unchosen route. Callers read 0 as
// "none", so a material list may be empty or shorter than the target list.
int EvolutionScene::entryOf(const std::vector<int>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : 0;
}

// The arguments are only stored here; the layout and the character records wait until the load
// state finds the HTTP client idle.
bool EvolutionScene::init(int uId, bool derivation) {
    if (!SceneBase::init()) return false;
    requestedUId_ = uId;
    derivation_ = derivation;
    DataManager::getOrCreate()->updateCheckRequest();
    setSceneLoadState(&EvolutionScene::sceneLoadStateLayout);
    return true;
}

bool EvolutionScene::sceneLoadStateLayout() {
    if (HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateIdle) return false;
    // The state can be entered again, and a second pass must not build another layout and another
    // set of popups.
    if (layout_) return true;
    // The evolution and element buttons share one handler; derivation_ tells it which of the two
    // flows is meant.
    layout_ = loadLayout(kFile, HeaderEx::create(Header::kHeadingCharacter),
                         {
                             {"evolution_button", [this](engine::Node* n) { callBackEvolution(n); }},
                             {"element_button", [this](engine::Node* n) { callBackEvolution(n); }},
                             {"return_button", [this](engine::Node* n) { callBackReturn(n); }},
                             {"base_frame.select_frame.select_button", [this](engine::Node* n) { callBackBaseSelect(n); }},
                             {"base_frame.material_frame.select_button",
                              [this](engine::Node* n) { callBackMaterialSelect(n); }},
                         },
                         [this] { callBackReturn(nullptr); });
    if (!layout_) return true;
    layout_->setVisibleFromNameList({"info_frame"}, false, false);

    // The button stays off until sceneLoadStateBaseSelect has a route and enables it according to
    // canAct().
    layout_->setButtonEnable("evolution_button", false);

    checkPopup_ = EvolutionCheckPopup::create();
    if (checkPopup_) addChild(checkPopup_, 100);
    levelNotice_ = LevelNotEnoughPopup::create();
    if (levelNotice_) addChild(levelNotice_, 100);
    pointNotice_ = PointNotEnoughPopup::create();
    if (pointNotice_) addChild(pointNotice_, 100);
    infoPopup_ = CharaInfoPopup::create();
    if (infoPopup_) addChild(infoPopup_, 100);

    // A running evolution takes precedence over the requested character: its own record becomes
    // the base, and requestedUId_ is not looked at.
    if (const int running = UserCharacter::getOrCreate()->getEvolutionProgUID()) {
        base_ = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(running);
        baseMaster_ = *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(base_.character_id());
        // This has to be set before setSelectMaterial, which reads it to overrule the material
        // check.
        inProgress_ = true;
        routeChoice_ = false;
        // readRoutes picks its columns by this flag, and a running evolution is looked up among
        // the evolution targets even if a derivation was requested.
        derivation_ = false;
        readRoutes();
        // The route is recovered from the stored target: with targets {201, 202} and a stored 202
        // the index is 1. A target not in the list gives -1, which leaves no route selected.
        auto it = std::find(targetIds_.begin(), targetIds_.end(), base_.evolution_character_id());
        setSelectMaterial(it == targetIds_.end() ? -1 : static_cast<int>(it - targetIds_.begin()));
        // The level is not compared again for a running evolution; canAct() needs this flag for
        // the button that leads to the quests.
        levelOk_ = true;
        // Setting the next state and returning false carries the load on into the drawing step
        // instead of ending it.
        setSceneLoadState(&EvolutionScene::sceneLoadStateBaseSelect);
        return false;
    }
    layout_->setVisibleFromNameList({"base_frame.material_frame", "base_frame.font_image02"}, false, false);
    // Without a requested character loading ends with an empty screen, and the player picks a base
    // through callBackBaseSelect.
    if (requestedUId_ == 0) return true;
    callbackSelectChara(requestedUId_, derivation_ ? 1 : 0);
    return false;
}

// Entry i of all five lists belongs to route i, so they must come from the same family of columns.
// baseMaster_ and derivation_ have to be up to date before the call.
void EvolutionScene::readRoutes() {
    targetIds_ = intList(derivation_ ? baseMaster_.evolution_derivation_character_ids() : baseMaster_.evolution_character_ids());
    materialCharaIds_ = intList(derivation_ ? baseMaster_.evolution_derivation_material_character_ids()
                                            : baseMaster_.evolution_material_character_ids());
    materialCharaLimits_ = intList(derivation_ ? baseMaster_.evolution_derivation_material_character_limit_nums()
                                               : baseMaster_.evolution_material_character_limit_nums());
    materialItemIds_ = intList(derivation_ ? baseMaster_.evolution_derivation_material_ids()
                                           : baseMaster_.evolution_material_material_ids());
    materialItemNums_ = intList(derivation_ ? baseMaster_.evolution_derivation_material_nums()
                                            : baseMaster_.evolution_material_material_nums());
}

// Serves both the character requested at opening and the one reported by the selection list. It
// changes only the fields and sets the drawing state, which shows the result.
void EvolutionScene::callbackSelectChara(int uId, int section) {
    if (uId == 0) return;
    base_ = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId);
    baseMaster_ = *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(base_.character_id());
    // The base must have reached its own maximum: with a max_lv of 50, level 49 fails and level 50
    // passes.
    levelOk_ = base_.lv() >= baseMaster_.max_lv();
    derivation_ = section != 0;
    readRoutes();
    // A single target is selected at once as route 0. With two targets the index is -1, and the
    // route stays open until a material is picked.
    routeChoice_ = targetIds_.size() != 1;
    setSelectMaterial(routeChoice_ ? -1 : 0);
    setSceneLoadState(&EvolutionScene::sceneLoadStateBaseSelect);
}

// Makes one route current, or none for an index outside the targets. The material fields are
// cleared first, so nothing of the previous route survives on either path.
void EvolutionScene::setSelectMaterial(int index) {
    materialChara_ = UserCharacterValueEx();
    materialCharaId_ = 0;
    materialItemId_ = 0;
    if (index < 0 || static_cast<size_t>(index) >= targetIds_.size()) {
        routeIndex_ = -1;
        targetMaster_ = CharacterMasterValueEx();
        // With no route both flags are false, so canAct() is false whatever the level.
        materialCharaOk_ = false;
        materialItemOk_ = false;
        return;
    }
    routeIndex_ = index;
    targetMaster_ = *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(targetIds_[static_cast<size_t>(index)]);
    bool charaOk = false;
    bool itemOk = false;
    int materialUId = 0;
    // The check answers through its three output arguments for this base, route and kind of
    // change; materialUId starts at 0 for the case that no owned character is reported.
    CharacterMaster::getOrCreate()->cheackEvolution(base_.character_id(), index, derivation_, &charaOk, &itemOk,
                                                    &materialUId);
    materialCharaOk_ = charaOk;
    materialItemOk_ = itemOk;
    // With 0 materialChara_ keeps the blank record assigned at the top.
    if (materialUId != 0) materialChara_ = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(materialUId);
    materialCharaId_ = entryOf(materialCharaIds_, index);
    if (!materialItemIds_.empty()) materialItemId_ = entryOf(materialItemIds_, index);
    // This must follow the assignments above: for a running evolution the result of the check must
    // not disable the button to the quests.
    if (inProgress_) {
        materialCharaOk_ = true;
        materialItemOk_ = true;
    }
}

// The position of the item is the route: with items {301, 302}, picking 302 selects route 1. An id
// that is not in the list leaves the selection as it is.
void EvolutionScene::callbackMaterial(int materialId) {
    auto it = std::find(materialItemIds_.begin(), materialItemIds_.end(), materialId);
    if (it == materialItemIds_.end()) return;
    setSelectMaterial(static_cast<int>(it - materialItemIds_.begin()));
    setSceneLoadState(&EvolutionScene::sceneLoadStateBaseSelect);
}

// Runs again after each pick, so it first returns the layout to an empty state and then draws from
// the fields. It goes on to sceneLoadStateEvoLayout only when a route is selected.
bool EvolutionScene::sceneLoadStateBaseSelect() {
    if (!layout_) return true;
    for (const char* path : {kTargetPlace, kBaseIconPlace, kMaterialCharaPlace, kMaterialItemPlace}) {
        // Without this, icons from an earlier pick would pile up under the same nodes.
        if (engine::Node* place = layout_->searchChild(path)) place->removeAllChildren();
    }
    // The texts of the target are blanked here because, with no route, the step that fills them is
    // not reached.
    for (const char* path : {"chara_frame.level.now", "chara_frame.level.max", "chara_frame.cost.num", "chara_frame.kind.kind",
                             "chara_frame.element.element", "chara_frame.expense.num"}) {
        layout_->setLabelString(path, "");
    }
    std::vector<std::string> hidden;
    // All rarity and limit nodes are hidden first, since the code further on only turns on those
    // it needs; marks of the previous character would otherwise stay.
    for (int i = 1; i <= kRarityMax; ++i) hidden.push_back(numbered("chara_frame.rarity", i));
    for (int i = 1; i <= kLimitMax; ++i) {
        hidden.push_back(numbered("chara_frame.limit", i, ".icon"));
        hidden.push_back(numbered("base_frame.material_frame.icon01.limit", i, ".icon"));
    }
    layout_->setVisibleFromNameList(hidden, false, false);

    if (CharaIconSprite* icon = CharaIconSprite::create(baseMaster_.character_id(), false, 0)) {
        icon->setAnchor({0.5f, 0.5f});
        icon->setScale(kIconScale);
        icon->setKeepTouchCallbackFunc([this](engine::Node* n) { callbackIconTouchLong(n); }, kLongPressSeconds);
        layout_->addChildCenter(kBaseIconPlace, icon);
    }
    layout_->setLabelString("base_frame.select_frame.name", baseMaster_.name());

    // The whole material frame goes when the base needs neither a character nor an item; otherwise
    // each half shows by its own list.
    const bool noMaterials = materialCharaIds_.empty() && materialItemIds_.empty();
    layout_->setVisibleFromNameList({"base_frame.material_frame", "base_frame.font_image02"}, !noMaterials, false);
    if (!noMaterials) {
        layout_->setVisibleFromNameList({"base_frame.material_frame.icon01"}, !materialCharaIds_.empty(), false);
        layout_->setVisibleFromNameList({"base_frame.material_frame.select_button"}, !materialItemIds_.empty(), false);
    }
    if (materialCharaId_ != 0) {
        if (CharaIconSprite* icon = CharaIconSprite::create(materialCharaId_, false, 0)) {
            icon->setAnchor({0.5f, 0.5f});
            icon->setTouchCallbackFunc(TouchBase::ShortTouch, [this](engine::Node* n) { callbackIcon(n); });
            // A missing material is only greyed; its icon keeps the touch callback that opens the
            // info popup.
            if (!materialCharaOk_) icon->setColor(EngineUtils::kGrayScale);
            layout_->addChildCenter(kMaterialCharaPlace, icon);
        }
        std::vector<std::string> limits;
        // The required limit count lights that many marks, capped at the layout's four: 3 shows 01
        // to 03, and 6 shows 01 to 04.
        for (int i = 1; i <= std::min(kLimitMax, entryOf(materialCharaLimits_, routeIndex_)); ++i) {
            limits.push_back(numbered("base_frame.material_frame.icon01.limit", i, ".icon"));
        }
        layout_->setVisibleFromNameList(limits, true, false);
    }
    // Shown only while there are at least two items to choose from and none is picked; a pick
    // makes materialItemId_ non-zero and hides it.
    layout_->setVisibleFromNameList({"base_frame.material_frame.frame"},
                                    materialItemIds_.size() >= 2 && materialItemId_ == 0, false);
    if (materialItemId_ != 0) {
        if (MaterialIcon* icon = MaterialIcon::create(materialItemId_)) {
            icon->setAnchor({0.5f, 0.5f});
            icon->setScale(kIconScale);
            icon->showNum(entryOf(materialItemNums_, routeIndex_));
            if (!materialItemOk_) icon->setColor(EngineUtils::kGrayScale);
            layout_->addChildCenter(kMaterialItemPlace, icon);
        }
    }
    // With no route there is no target to draw, so the chain ends here and the main button is left
    // as it was.
    if (routeIndex_ < 0) {
        setSceneLoadState(nullptr);
        return true;
    }
    const char* shown = derivation_ ? "element_button" : "evolution_button";
    const char* other = derivation_ ? "evolution_button" : "element_button";
    layout_->setVisibleFromNameList({other}, false, false);
    // The other button is disabled as well as hidden, so that just the one matching derivation_
    // can act.
    layout_->setButtonEnable(other, false);
    layout_->setVisibleFromNameList({shown}, true, false);
    layout_->setButtonEnable(shown, canAct());
    setSceneLoadState(&EvolutionScene::sceneLoadStateEvoLayout);
    return false;
}

bool EvolutionScene::sceneLoadStateEvoLayout() {
    // Cleared before anything else, so that both ways out leave no load state behind.
    setSceneLoadState(nullptr);
    if (!layout_) return true;
    if (CharaView* view = CharaView::create(targetMaster_.character_id(), 0, false)) layout_->addChildCenter(kTargetPlace, view);
    const int rarity = targetMaster_.rarity();
    // A rarity of 3 shows the node rarity03; a value outside 1 to 5 shows none, as the layout has
    // no node for it.
    if (rarity >= 1 && rarity <= kRarityMax) layout_->setVisibleFromNameList({numbered("chara_frame.rarity", rarity)}, true, false);
    std::vector<std::string> limits;
    // The marks on the target's frame count the base's limit_num, not a value of the target: 2
    // shows limit01 and limit02.
    for (int i = 1; i <= std::min(kLimitMax, base_.limit_num()); ++i) limits.push_back(numbered("chara_frame.limit", i, ".icon"));
    layout_->setVisibleFromNameList(limits, true, false);
    const CharacterEvolutionIni* prices = CharacterEvolutionIni::getOrCreate();
    // The price goes by the rarity of the base, not of the target. It is kept in cost_ because
    // callBackEvolution compares it with the player's gold.
    cost_ = derivation_ ? prices->getDerivationUseGameMoney(baseMaster_.rarity()) : prices->getUseGameMoney(baseMaster_.rarity());
    const std::vector<int>& levels = targetMaster_.lv_list();
    // front() on an empty vector is undefined, hence the fallback to 0.
    layout_->setLabelStringFromInt("chara_frame.level.now", levels.empty() ? 0 : levels.front());
    layout_->setLabelStringFromInt("chara_frame.level.max", targetMaster_.max_lv());
    layout_->setLabelStringFromInt("chara_frame.cost.num", targetMaster_.cost());
    layout_->setLabelString("chara_frame.kind.kind", CharacterKindUtils::getKindName(targetMaster_.kind()));
    layout_->setLabelString("chara_frame.element.element", CharacterElementUtils::getElementName(targetMaster_.element()));
    layout_->setLabelStringFromInt("chara_frame.expense.num", cost_);
    return true;
}

void EvolutionScene::callBackEvolution(engine::Node*) {
    if (base_.u_id() == 0) return;
    // This comes before the route and gold checks, since going on to the quests of a running
    // evolution costs nothing here.
    if (inProgress_) {
        SceneBase::replaceScene<EvolutionQuestScene>(kTransitionAnimationLoading);
        return;
    }
    if (routeIndex_ < 0 || !canAct()) return;
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    // With no user record the gold counts as 0, so any positive cost opens the notice.
    const int money = record ? record->getGameMoney() : 0;
    // Having exactly the cost is enough: with a cost of 5000, 5000 goes on to the check popup and
    // 4999 opens the notice.
    if (money < cost_) {
        if (pointNotice_) pointNotice_->open(money, cost_);
        return;
    }
    if (checkPopup_) {
        // The ids of the material character and item are passed as 0 when the route does not use
        // them.
        checkPopup_->open(cost_, base_.u_id(), materialCharaId_ != 0 ? materialChara_.u_id() : 0, routeIndex_, derivation_,
                          base_.character_id(), targetMaster_.character_id(), materialItemIds_.empty() ? 0 : materialItemId_);
    }
}

void EvolutionScene::callBackReturn(engine::Node*) {
    replaceScene(kHomeScreen, {{"view", engine::Value(EvolutionSelectScene::kHomeViewCharacter)}},
                 kTransitionAnimationCurtain);
}

void EvolutionScene::callBackBaseSelect(engine::Node*) {
    // The base is fixed while its evolution runs.
    if (inProgress_) return;
    // The callback captures this scene, so the list is pushed on top of it rather than replacing
    // it; the scene has to be alive when the choice is reported.
    engine::Scene* list = EvolutionSelectScene::createScene([this](int uId, int section) { callbackSelectChara(uId, section); });
    if (list) pushSwitchScene(list, kTransitionAnimationLoading);
}

void EvolutionScene::callBackMaterialSelect(engine::Node*) {
    // A route with a single target was already selected with the base, so there is a choice to
    // offer only when routeChoice_ is set.
    if (inProgress_ || base_.u_id() == 0 || !routeChoice_) return;
    if (picker()) {
        // The picker may return no scene; then nothing is pushed, and the screen asked for by name
        // is not tried either.
        if (engine::Scene* list = picker()(materialItemIds_, [this](int materialId) { callbackMaterial(materialId); })) {
            pushSwitchScene(list, kTransitionAnimationLoading);
        }
        return;
    }
    engine::ValueVector ids;
    for (int id : materialItemIds_) ids.emplace_back(id);
    pushSwitchScene(kMaterialPickerScreen, {{"ids", engine::Value(ids)}}, kTransitionAnimationLoading);
}

void EvolutionScene::callbackIconTouchLong(engine::Node*) {
    if (base_.u_id() == 0) return;
    if (engine::Scene* detail = CharacterDetailScene::createScene(base_, true)) pushSwitchScene(detail, kTransitionAnimationLoading);
}

void EvolutionScene::callbackIcon(engine::Node*) {
    if (infoPopup_ && materialCharaId_ != 0) infoPopup_->open(materialCharaId_);
}
