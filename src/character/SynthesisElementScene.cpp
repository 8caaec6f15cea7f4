/*
 * Runs the screen that raises a character's element level. Work is split into two load steps: one
 * builds the layout and its popups, the other fills them for the chosen base and decides whether
 * the raise is possible. A base comes in through init or from the character picker, and each
 * choice schedules the second step again. That step sets the cost, the materials and the ready
 * flag, which the element button then relies on to open either the money popup or the check popup.
 * After a raise the check popup's callback replaces the scene with a new one for the same base.
 */
#include "character/SynthesisElementScene.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "character/CharaInfoPopup.h"
#include "character/CharacterDetailScene.h"
#include "character/CharacterListScene.h"
#include "character/PointNotEnoughPopup.h"
#include "character/SynthesisElementCheckPopup.h"
#include "character/SynthesisScene.h"
#include "data/ini/CharacterElementIni.h"
#include "data/ini/ElementSynthesisMaterialDataIni.h"
#include "data/master/CharacterElementUtils.h"
#include "data/master/CharacterMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserInvasion.h"
#include "data/user/UserMaterial.h"
#include "data/user/UserParty.h"
#include "engine/Sprite.h"
#include "ui/CSLoaderEx.h"
#include "ui/CharaIconSprite.h"
#include "ui/EngineUtils.h"
#include "ui/MaterialIcon.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"
#include "popup/LevelMaxPopup.h"

namespace {

// A level with no entry in the table reads as 0.
int magnificationAt(int level) {
    const std::map<int, int>& values = CharacterElementIni::getOrCreate()->getAttackMagnification();
    auto it = values.find(level);
    return it == values.end() ? 0 : it->second;
}

}  // namespace

bool SynthesisElementScene::init(int uId) {
    if (!SceneBase::init()) return false;
    if (uId != 0) {
        chooseBase(uId);
        // With a base given, the layout is built at once instead of as a load step. The base step
        // must be set after this call, because sceneLoadStateLayout clears the load state and
        // would wipe it.
        sceneLoadStateLayout();
        setSceneLoadState(&SynthesisElementScene::sceneLoadStateBaseSelect);
    } else {
        setSceneLoadState(&SynthesisElementScene::sceneLoadStateLayout);
    }
    return true;
}

// Keeps copies of the user record and its master row. The two must change together, as the drawing
// code mixes fields of both.
void SynthesisElementScene::chooseBase(int uId) {
    base_ = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId);
    baseMaster_ = *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(base_.character_id());
}

bool SynthesisElementScene::sceneLoadStateLayout() {
    // The screen can be built again: what the last build added goes first.
    for (engine::Node* node : std::initializer_list<engine::Node*>{layout_, checkPopup_, infoPopup_, moneyPopup_}) {
        if (node) node->removeFromParent();
    }
    // The removed nodes must not be reached through the old pointers, and the step can still end
    // early when the layout fails to load.
    layout_ = nullptr;
    checkPopup_ = nullptr;
    infoPopup_ = nullptr;
    moneyPopup_ = nullptr;
    // Clearing the state first makes this a single run; the step is not entered again until
    // something sets it.
    setSceneLoadState(nullptr);
    layout_ = loadLayout(
        kFile, HeaderEx::create(Header::kHeadingCharacter),
        {
            {"element_button", [this](engine::Node* n) { callBackElement(n); }},
            {"synthesis_button", [this](engine::Node* n) { callBackSynthesis(n); }},
            {"return_button", [this](engine::Node* n) { callBackReturn(n); }},
            {"base_frame.chara_frame.select_button", [this](engine::Node* n) { callBackBaseSelect(n); }},
            {"base_frame.material_frame.chara_icon", [this](engine::Node* n) { callbackCharaInfo(n); }},
        },
        [this] { callBackReturn(nullptr); });
    if (!layout_) return true;
    layout_->setVisibleFromNameList({"info_frame"}, false, false);

    // Called when the animation has ended. A new scene is made for the same base, so the raised
    // level and the next materials are read afresh.
    checkPopup_ = SynthesisElementCheckPopup::create([this] {
        if (engine::Scene* next = createScene(base_.u_id())) replaceScene(next, kTransitionAnimationLoading);
    });
    if (checkPopup_) addChild(checkPopup_, 100);
    infoPopup_ = CharaInfoPopup::create();
    if (infoPopup_) addChild(infoPopup_, 100);
    moneyPopup_ = PointNotEnoughPopup::create();
    if (moneyPopup_) addChild(moneyPopup_, 100);
    // Stays off until a base has been chosen and its materials checked in
    // sceneLoadStateBaseSelect.
    layout_->setButtonEnable("element_button", false);
    return true;
}

int SynthesisElementScene::materialCopyOf(int characterId) {
    const std::vector<int> away = UserInvasion::getOrCreate()->getCharaList();
    const UserParty* parties = UserParty::getOrCreate();
    // Each copy that passes the checks overwrites the last one. If copies 12, 30 and 41 are owned
    // and 41 is locked, the result is 30; if none passes, it stays 0.
    int chosen = 0;
    for (const UserCharacterValueEx& copy : UserCharacter::getOrCreate()->getCharacterListFromCharacterId(characterId)) {
        if (std::find(away.begin(), away.end(), copy.u_id()) != away.end()) continue;
        // A locked character or a party member is kept, as the evolution keeps them.
        if (copy.lock_flg() || parties->isParty(copy.u_id())) continue;
        chosen = copy.u_id();
    }
    return chosen;
}

bool SynthesisElementScene::sceneLoadStateBaseSelect() {
    setSceneLoadState(nullptr);
    // A u_id of 0 means that no base has been chosen, so there is nothing to draw.
    if (!layout_ || base_.u_id() == 0) return true;
    // The base's u_id selects the recipe: which character is consumed, which item, and how many of
    // it.
    const ElementSynthesisMaterialDataIni::MaterialData entry =
        ElementSynthesisMaterialDataIni::getOrCreate()->getMateiralData(base_.u_id());
    materialCharacterId_ = entry.character_id;
    materialItemId_ = entry.material_id;
    materialItemCount_ = entry.material_num;
    materialUId_ = materialCopyOf(materialCharacterId_);
    // The first of two conditions: a copy of the character is free to be used. The item count is
    // checked further down and can only turn the flag off.
    ready_ = materialUId_ != 0;

    SynthesisScene::drawBase(layout_, base_.character_id(), [this](engine::Node* n) { callbackIconTouchLong(n); });
    // The price is that of the level to be reached, hence the + 1. At the top level this value is
    // not used, since the label shows 0 and the ready flag is off.
    cost_ = CharacterElementIni::getOrCreate()->getElementSynthesisExpense(baseMaster_.rarity(), base_.element_lv() + 1);
    for (int i = 1; i <= kLimitMax; ++i) {
        // With a limit_num of 2, icons 1 and 2 are shown while 3 and 4 are hidden.
        layout_->setVisibleFromNameList({"chara_frame.limit0" + std::to_string(i) + ".icon"}, i <= base_.limit_num(), false);
    }
    layout_->setLabelString("base_frame.chara_frame.name", baseMaster_.name());
    const int level = base_.element_lv();
    engine::Node* charaIcon = layout_->searchChild("base_frame.material_frame.chara_icon.node");
    engine::Node* itemIcon = layout_->searchChild("base_frame.material_frame.item_icon.node");
    // This step runs again for each base chosen, so the material icons of the previous base have
    // to go first.
    if (charaIcon) charaIcon->removeAllChildren();
    if (itemIcon) itemIcon->removeAllChildren();
    // Below the top level there is a next level to show: at level 3 the labels compare 3 with 4.
    // From level 4 on the other branch runs.
    if (level < kElementLevelMax) {
        layout_->setLabelString("chara_frame.element_frame.element",
                                CharacterElementUtils::getElementName(baseMaster_.element(), level));
        layout_->setLabelString("chara_frame.next_element_frame.element",
                                CharacterElementUtils::getElementName(baseMaster_.element(), level + 1));
        layout_->setLabelString("chara_frame.correction_frame.now", std::to_string(magnificationAt(level)));
        layout_->setLabelString("chara_frame.correction_frame.next", std::to_string(magnificationAt(level + 1)));
        layout_->setLabelStringFromInt("chara_frame.cost_frame.num", cost_);
        if (CharaIconSprite* icon = CharaIconSprite::create(materialCharacterId_, false, 0)) {
            icon->setAnchor({0.5f, 0.5f});
            icon->setScale(kIconScale);
            // A grey icon tells the player that no usable copy of this character was found.
            if (!ready_) icon->setColor(EngineUtils::kGrayScale);
            layout_->addChildCenter("base_frame.material_frame.chara_icon.node", icon);
        }
        if (MaterialIcon* icon = MaterialIcon::create(materialItemId_)) {
            icon->setAnchor({0.5f, 0.5f});
            icon->showNum(materialItemCount_);
            // Holding 3 of an item when 5 are needed greys the icon and blocks the raise, even if
            // the character copy was found. Holding exactly the number needed is enough.
            if (UserMaterial::getOrCreate()->getValueFromPrimaryKey(materialItemId_)->getNum() < materialItemCount_) {
                icon->setColor(EngineUtils::kGrayScale);
                ready_ = false;
            }
            layout_->addChildCenter("base_frame.material_frame.item_icon.node", icon);
        }
        // Must come after both material checks, because the item check above may still have
        // cleared the flag.
        layout_->setButtonEnable("element_button", ready_);
        layout_->setButtonEnable("base_frame.material_frame.chara_icon", true);
    } else {
        // Created the first time a base at the top level is shown, then kept and reopened for
        // later ones.
        if (!levelMaxPopup_) {
            levelMaxPopup_ = LevelMaxPopup::create(LevelMaxPopup::AttributeLevel);
            if (levelMaxPopup_) addChild(levelMaxPopup_, 100);
        }
        if (levelMaxPopup_) levelMaxPopup_->open();
        layout_->setLabelString("chara_frame.element_frame.element",
                                CharacterElementUtils::getElementName(baseMaster_.element(), level));
        layout_->setLabelString("chara_frame.next_element_frame.element", "");
        layout_->setLabelString("chara_frame.correction_frame.next", "");
        layout_->setLabelString("chara_frame.correction_frame.now", std::to_string(magnificationAt(level)));
        layout_->setLabelStringFromInt("chara_frame.cost_frame.num", 0);
        // Besides the button, the flag is cleared too, so callBackElement returns early for a base
        // at the top level.
        ready_ = false;
        layout_->setButtonEnable("element_button", false);
        layout_->setButtonEnable("base_frame.material_frame.chara_icon", false);
    }
    return true;
}

void SynthesisElementScene::callBackBaseSelect(engine::Node*) {
    CharacterListScene::InitData data;
    // The picker leaves out the same characters that the normal synthesis screen hides for its
    // base.
    data.hideUid = SynthesisScene::baseHiddenUIds();
    engine::Scene* picker = CharacterListScene::createScene(
        CharacterListScene::kShowModeSelect, 1, [this](const std::vector<int>& uIds) { callbackSelectChara(uIds); }, data);
    if (picker) pushSwitchScene(picker, kTransitionAnimationLoading);
}

void SynthesisElementScene::callbackSelectChara(const std::vector<int>& uIds) {
    // An empty choice, or a first id of 0, keeps the current base and its display.
    if (uIds.empty() || uIds.front() == 0) return;
    chooseBase(uIds.front());
    // The redraw is left to the load step rather than done inside the picker's callback.
    setSceneLoadState(&SynthesisElementScene::sceneLoadStateBaseSelect);
}

void SynthesisElementScene::callbackIconTouchLong(engine::Node*) {
    // Without a base there is no character whose details could be shown.
    if (base_.u_id() == 0) return;
    if (engine::Scene* detail = CharacterDetailScene::createScene(base_, true)) {
        pushSwitchScene(detail, kTransitionAnimationLoading);
    }
}

void SynthesisElementScene::callbackCharaInfo(engine::Node*) {
    if (base_.u_id() == 0 || !infoPopup_) return;
    // Opens the info of the character the recipe asks for, whether or not the player has a usable
    // copy of it.
    infoPopup_->open(materialCharacterId_);
}

void SynthesisElementScene::callBackElement(engine::Node*) {
    // The flag is checked here as well as on the button, so no path to the check popup skips the
    // material test.
    if (base_.u_id() == 0 || !ready_) return;
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    // A missing user record counts as holding no money.
    const int money = record ? record->getGameMoney() : 0;
    // Money equal to the cost passes. Holding 1000 against a cost of 1200 opens the money popup
    // with both numbers and goes no further.
    if (money < cost_) {
        if (moneyPopup_) moneyPopup_->open(money, cost_);
        return;
    }
    // Nothing is sent yet: the check popup gets the base and the copy picked by materialCopyOf,
    // and makes the request itself once confirmed.
    if (checkPopup_) checkPopup_->open(base_.u_id(), materialUId_);
}

void SynthesisElementScene::callBackSynthesis(engine::Node*) {
    SceneBase::replaceScene<SynthesisScene>(kTransitionAnimationLoading);
}

void SynthesisElementScene::callBackReturn(engine::Node*) {
    replaceScene(kHomeScreen, {{"view", engine::Value(1)}}, kTransitionAnimationCurtain);
}
