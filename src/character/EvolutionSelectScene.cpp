/*
 * Lists the characters that can evolve or derive and passes on the one tapped, in one of two
 * modes. Given a callback it is a picker that reports the choice and pops itself; without one it
 * replaces itself with the evolution screen. init only stores the mode and starts the wait for the
 * HTTP client, while the layout, list and sort popup are built on first entry.
 */
#include "character/EvolutionSelectScene.h"

#include "character/CharaEvolutionList.h"
#include "character/CharaSortPopup.h"
#include "character/CharacterScreenNames.h"
#include "core/HttpClientEx.h"
#include "core/PHPDefine.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "startup/DataManager.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"
#include "ui/ScrollBar.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"

engine::Scene* EvolutionSelectScene::createScene() {
    // While an evolution runs there is no base to choose, so the evolution screen opens directly.
    // The overload with a callback makes no such check; its caller in EvolutionScene refuses to
    // open it in that case.
    if (UserCharacter::getOrCreate()->getEvolutionProgUID() != 0) {
        return SceneFactory::createScene(CharacterScreenNames::kEvolution);
    }
    return inPlainScene(create());
}

engine::Scene* EvolutionSelectScene::createScene(PickCallback callback) { return inPlainScene(create(std::move(callback))); }

bool EvolutionSelectScene::init(PickCallback callback) {
    if (!SceneBase::init()) return false;
    DataManager::getOrCreate()->updateCheckRequest();
    // The mode is read before the move, because a moved-from std::function is left in an
    // unspecified state.
    pickMode_ = static_cast<bool>(callback);
    pickCallback_ = std::move(callback);
    setSceneLoadState(&EvolutionSelectScene::sceneLoadStateLayout);
    return true;
}

bool EvolutionSelectScene::sceneLoadStateLayout() {
    return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle;
}

void EvolutionSelectScene::onEnter() {
    SceneBase::onEnter();
    // onEnter can run more than once for the same scene, and the guard keeps a second entry from
    // building everything again.
    if (!layout_) buildLayout();
}

void EvolutionSelectScene::buildLayout() {
    layout_ = loadLayout(
        kFile, HeaderEx::create(Header::kHeadingCharacter),
        {
            {"sort_button", [this](engine::Node* n) { callBackSort(n); }},
            {"chara_return_button", [this](engine::Node* n) { callBackReturn(n); }},
        },
        nullptr);
    if (!layout_) return;
    layout_->setVisibleFromNameList({"return_button", "decision_button"}, false, true);
    layout_->setVisibleFromNameList({"chara_return_button"}, true, true);
    // Set only once the layout exists; it follows the same path as the return button, with a null
    // sender that the handler ignores.
    _escapeKeyCallback = [this] { callBackReturn(nullptr); };

    list_ = CharaEvolutionList::create();
    if (list_) {
        list_->_tapCallback = [this](int uId, int section) { callBackIconTouch(uId, section); };
        layout_->addChildCenter("list_frame.node", list_);
        list_->reloadData(false);
        if (ScrollBar* bar = ScrollBar::create(list_, ScrollBar::kImagePathDefault, true, 0)) {
            if (list_->parent()) list_->parent()->addChild(bar);
        }
    }
    // Either kind of row is enough to count as filled. With neither, the two nodes for an empty
    // list are shown and sorting is switched off.
    const bool empty = !list_ || (list_->getEvolutionRows().empty() && list_->getDerivationRows().empty());
    if (empty) {
        layout_->setVisibleFromNameList({"list_frame.node.chara_card", "list_frame.node.text"}, true, true);
        layout_->setButtonEnable("sort_button", false);
    }
    // If the list could not be created, the label falls back to sorting by character id.
    layout_->setLabelString("sort_item_frame.text",
                            CharaEvolutionList::getSortLabel(list_ ? list_->getSortKey() : CharaList::kSortCharacterId));
    layout_->setLabelStringFromInt("info_frame.now", UserCharacter::getOrCreate()->getValueMax());
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    layout_->setLabelStringFromInt("info_frame.max", record ? record->getCharacterMax() : 0);

    sortPopup_ = CharaSortPopup::create(
        [this](const CharaList::Elements& elements, CharaList::SortKey key, int themeId) { callbackSort(elements, key, themeId); },
        false);
    if (sortPopup_) addChild(sortPopup_, 100);
    TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameChara,
                                                        PHPDefine::kSub1TutorialEvolution);
}

void EvolutionSelectScene::callBackSort(engine::Node*) {
    if (sortPopup_) sortPopup_->open();
}

void EvolutionSelectScene::callBackReturn(engine::Node*) {
    // A picker was pushed over another scene and must be popped to get back to it; replacing it
    // with the home screen would lose the way back.
    if (pickMode_) {
        popSwitchScene(kTransitionAnimationLoading);
        return;
    }
    replaceScene(kHomeScreen, {{"view", engine::Value(kHomeViewCharacter)}}, kTransitionAnimationCurtain);
}

void EvolutionSelectScene::callBackIconTouch(int uId, int section) {
    // The choice is reported before the pop, so the scene underneath has its new base by the time
    // it is shown again.
    if (pickCallback_) pickCallback_(uId, section);
    if (pickMode_) {
        popSwitchScene(kTransitionAnimationLoading);
        return;
    }
    // Any section other than 0 means derivation and is sent as 1, the same reading that
    // EvolutionScene::callbackSelectChara uses.
    replaceScene(CharacterScreenNames::kEvolution,
                 {{"u_id", engine::Value(uId)}, {"derive", engine::Value(section != 0 ? 1 : 0)}},
                 kTransitionAnimationLoading);
}

// The label and the list are given the same key, so that the text matches the order shown.
void EvolutionSelectScene::callbackSort(const CharaList::Elements& elements, CharaList::SortKey key, int themeId) {
    if (layout_) layout_->setLabelString("sort_item_frame.text", CharaEvolutionList::getSortLabel(key));
    if (list_) list_->setSortKey(elements, key, themeId);
}
