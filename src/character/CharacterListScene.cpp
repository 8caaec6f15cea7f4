/*
 * Builds the character list in a deferred load step and then turns taps and buttons into either a
 * result for the caller or a change of screen. init only stores the request, and
 * sceneLoadStateLayout later creates the layout, list, scroll bar and sort popup and adapts them
 * to the mode. From then on mode_ and limit_ steer the handlers: choices run the decide callback
 * and then pop, while other modes push or replace screens. onEnter refreshes the list and its
 * counters when the screen is entered again.
 */
#include "character/CharacterListScene.h"

#include "character/CharaSellListScene.h"
#include "character/CharaSortPopup.h"
#include "character/CharacterDetailScene.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserParty.h"
#include "engine/Sprite.h"
#include "story/RecollectionManager.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"
#include "ui/ScrollBar.h"
#include "frame/HeaderEx.h"

engine::Scene* CharacterListScene::createScene(ShowMode mode, int limit, DecideCallback callback, const InitData& data) {
    return inPlainScene(create(mode, limit, std::move(callback), data));
}

CharacterListScene* CharacterListScene::create(ShowMode mode, int limit, DecideCallback callback, const InitData& data) {
    return engine::createObject<CharacterListScene>(mode, limit, std::move(callback), data);
}

// Creates no nodes: layout_, list_ and sortPopup_ stay null until the load step registered here
// has run, which is why the handlers test them first.
bool CharacterListScene::init(ShowMode mode, int limit, DecideCallback callback, const InitData& data) {
    if (!SceneBase::init()) return false;
    mode_ = mode;
    limit_ = limit;
    decideCallback_ = std::move(callback);
    initData_ = data;
    setSceneLoadState(&CharacterListScene::sceneLoadStateLayout);
    return true;
}

bool CharacterListScene::sceneLoadStateLayout() {
    layout_ = loadLayout(kFile, HeaderEx::create(Header::kHeadingCharacter),
                         {
                             {"decision_button", [this](engine::Node*) { callBackDecision(); }},
                             {"sell_button", [this](engine::Node*) { callBackSell(); }},
                             {"remove_button", [this](engine::Node*) { callBackRemove(); }},
                             {"sort_button", [this](engine::Node*) { callBackSort(); }},
                             {"return_button", [this](engine::Node*) { callBackReturn(); }},
                             {"chara_return_button", [this](engine::Node*) { callBackReturn(); }},
                         },
                         [this] { callBackReturn(); });
    if (!layout_) {
        // Clearing the state ends loading here too. list_ then stays null, so onEnter returns
        // before it touches the null layout.
        setSceneLoadState(nullptr);
        return true;
    }


    list_ = CharaList::create(false, limit_, mode_ == kShowModeRecollection);
    if (list_) {
        list_->_tapCallback = [this](int uId) { callBackIconTouch(uId); };
        layout_->addChildCenter("list_frame.node", list_);
        list_->setSelectUID(initData_.selectUid);
        // The bar goes into the list's own parent, making the two siblings, so the list must be
        // attached before its parent is asked for.
        if (engine::Node* holder = list_->parent()) {
            scrollBar_ = ScrollBar::create(list_, ScrollBar::kImagePathDefault, true, 0);
            if (scrollBar_) holder->addChild(scrollBar_);
        }
    }

    switch (mode_) {
        case kShowModeBox:
            layout_->setVisibleFromNameList({"decision_button", "return_button"}, false, true);
            layout_->setVisibleFromNameList({"sell_button", "chara_return_button"}, true, true);
            break;
        case kShowModeSelect:
            // With a limit of 1 a tap is already the decision, so the button has no role. With a
            // limit of 5, say, taps report nothing and the button sends the whole selection.
            if (limit_ == 1) layout_->setVisibleFromNameList({"decision_button"}, false, true);
            break;
        case kShowModePartySlot:
            layout_->setVisibleFromNameList({"remove_button"}, true, true);
            // From here a party slot is an ordinary choice: taps, the decision button and return
            // all take their kShowModeSelect branches, and getMode() reports that mode. Only the
            // remove button, shown just above, still sets it apart.
            mode_ = kShowModeSelect;
            if (limit_ == 1) layout_->setVisibleFromNameList({"decision_button"}, false, true);
            break;
        case kShowModeInvasion:
            layout_->setVisibleFromNameList({"decision_button"}, false, true);
            layout_->setVisibleFromNameList({"remove_button"}, true, true);
            // The list keeps the caller's limit; this one only decides what a tap does.
            limit_ = 1;
            // Party members are appended to whatever the caller already blocked under the same
            // label. This has to happen before the blocks are handed to the list after the switch.
            for (int uId : UserParty::getOrCreate()->getAllUID()) initData_.addBlockUid(uId, CharaList::kLabelInUse);
            break;
        case kShowModeEquipment:
            layout_->setVisibleFromNameList({"decision_button", "return_button"}, false, true);
            layout_->setVisibleFromNameList({"chara_return_button"}, true, true);
            layout_->replaceSprite("chara_return_button.font_image", kEquipmentReturnImage);
            break;
        case kShowModeRecollection:
            layout_->setVisibleFromNameList({"decision_button", "sell_button", "info_frame"}, false, true);
            if (list_ && list_->getAllCharacters().empty()) {
                if (engine::Sprite* empty = engine::Sprite::create(kEmptyRecollectionImage)) {
                    empty->setName("empty_image");
                    layout_->addChildCenter("list_frame", empty);
                }
            }
            break;
    }

    if (list_) {
        // Runs after the switch because a mode may have added blocks of its own to initData_.
        for (const auto& [type, uIds] : initData_.blockUid) list_->setBlockUID(uIds, type);
        list_->setHideUID(initData_.hideUid);
        layout_->setLabelString("sort_item_frame.text", CharaList::getSortLabel(list_->getSortKey()));
    }
    sortPopup_ = CharaSortPopup::create(
        [this](const CharaList::Elements& excluded, CharaList::SortKey key, int themeId) { callbackSort(excluded, key, themeId); },
        true);
    if (sortPopup_) addChild(sortPopup_, 100);
    if (mode_ == kShowModeEquipment) {
        TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameEquip,
                                                            PHPDefine::kSub1TutorialCharacterList);
    }
    // Loading ends only once the nodes exist and the mode's settings are applied.
    setSceneLoadState(nullptr);
    // The first entering ran before the list existed.
    if (list_) {
        layout_->setLabelStringFromInt("info_frame.now", static_cast<int>(list_->characterCount()));
        layout_->setLabelStringFromInt("info_frame.max", UserData::getInstance()->getValue()
                                                             ? UserData::getInstance()->getValue()->getCharacterMax()
                                                             : 0);
    }
    return true;
}

// Coming back from a pushed screen, such as the sell list, lands here, so characters gained or
// lost meanwhile show up in both the list and the counters.
void CharacterListScene::onEnter() {
    SceneBase::onEnter();
    if (!list_) return;
    const size_t count = list_->characterCount();
    const engine::Vec2 offset = list_->contentOffset();
    list_->reloadData(true);
    // The scroll position is put back only if the reload left the number of characters unchanged.
    // With 40 before and after, the player returns to the same spot; with 40 before and 37 after,
    // the old offset may no longer fit, so the list stays where the reload put it.
    if (count == list_->characterCount() && count != 0) list_->setContentOffset(offset);
    layout_->setLabelStringFromInt("info_frame.now", static_cast<int>(list_->characterCount()));
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    layout_->setLabelStringFromInt("info_frame.max", record ? record->getCharacterMax() : 0);
}

// Without a callback this does nothing, and the callers still pop the screen. They call it before
// popping, so the callback runs while this screen has not yet been told to leave.
void CharacterListScene::decide(const std::vector<int>& uIds) {
    if (decideCallback_) decideCallback_(uIds);
}

void CharacterListScene::callBackIconTouch(int uId) {
    switch (mode_) {
        case kShowModeBox:
        case kShowModeEquipment: {
            const UserCharacterValueEx row = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId);
            if (engine::Scene* detail = CharacterDetailScene::createScene(row, true)) {
                pushSwitchScene(detail, kTransitionAnimationLoading);
            }
            break;
        }
        case kShowModeSelect:
            // In a multiple choice the tap ends here, and the selection is read from the list when
            // the decision button is pressed.
            if (limit_ != 1) break;
            decide({uId});
            popSwitchScene(kTransitionAnimationLoading);
            break;
        case kShowModeInvasion:
            decide({uId});
            popSwitchScene(kTransitionAnimationLoading);
            break;
        case kShowModeRecollection:
            // The id is stored with its sign flipped, so a tap reporting -12 sets 12. It must be
            // set before the switch, because the next screen is given no parameters.
            RecollectionManager::getOrCreate()->setCharacterQuestCharacterId(-uId);
            replaceScene(kRecollectionCharacterScreen, {}, kTransitionAnimationLoading);
            break;
        default: break;
    }
}

void CharacterListScene::callBackDecision() {
    // Party slots pass this test as well, since loading has turned their mode into
    // kShowModeSelect.
    if (mode_ != kShowModeSelect || !list_) return;
    decide(list_->getSelectUID());
    popSwitchScene(kTransitionAnimationLoading);
}

void CharacterListScene::callBackRemove() {
    // Removal is reported differently by mode: an invasion caller receives one element, 0, while a
    // party slot's caller receives an empty vector. Callbacks must accept the form that belongs to
    // their mode.
    decide(mode_ == kShowModeInvasion ? std::vector<int>{0} : std::vector<int>{});
    popSwitchScene(kTransitionAnimationLoading);
}

void CharacterListScene::callBackSell() {
    if (engine::Scene* sell = SceneBase::makeScene<CharaSellListScene>()) pushSwitchScene(sell, kTransitionAnimationLoading);
}

void CharacterListScene::callBackSort() {
    if (sortPopup_) sortPopup_->open();
}

// Leaving this way never runs the decide callback, so a caller can tell backing out from the
// remove button, which does report. The choice modes pop to the screen below, while the box,
// equipment and recollection modes replace this screen with a named one.
void CharacterListScene::callBackReturn() {
    switch (mode_) {
        case kShowModeBox:
        case kShowModePartySlot:
            replaceScene(kHomeScreen, {{"view", engine::Value(1)}}, kTransitionAnimationCurtain);
            break;
        case kShowModeSelect:
        case kShowModeInvasion: popSwitchScene(kTransitionAnimationLoading); break;
        case kShowModeEquipment:
            replaceScene(kHomeScreen, {{"view", engine::Value(2)}}, kTransitionAnimationCurtain);
            break;
        case kShowModeRecollection: replaceScene(kRecollectionScreen, {}, kTransitionAnimationLoading); break;
    }
}

// Updates the label and the list together, so the shown sort name matches the order in use.
void CharacterListScene::callbackSort(const CharaList::Elements& excluded, CharaList::SortKey key, int themeId) {
    if (layout_) layout_->setLabelString("sort_item_frame.text", CharaList::getSortLabel(key));
    if (list_) list_->setSortKey(excluded, key, themeId);
}
