/*
 * Runs the skill list with its sort popup, its error popup and the ways out of it. The first
 * onEnter() builds the parts, while later ones only reload the rows, since the detail pushed above
 * may have changed the set skill. The list does not hear of a new sort order by itself: the sort
 * popup's end callback reloads it and renews the caption. A tap either sets the skill and pops, or
 * explains through the error popup why it cannot.
 */
#include "room/EsotericListScene.h"

#include "data/master/EsotericMaster.h"
#include "data/user/UserEsoteric.h"
#include "data/user/UserStatus.h"
#include "data/user/UserTutorial.h"
#include "engine/ui/TableCell.h"
#include "room/ChaosWordListScene.h"
#include "room/EsotericList.h"
#include "room/EsotericListSceneLayer.h"
#include "room/PopUpEsotericSetError.h"
#include "room/PopUpEsotericSort.h"
#include "room/RoomRequests.h"
#include "tutorial/TutorialService.h"
#include "ui/ScrollBar.h"
#include "frame/HeaderEx.h"

namespace {

// Puts both popups above the layout and the list.
constexpr int kPopupZ = 100;

}  // namespace

bool EsotericListScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&EsotericListScene::sceneLoadStateStart);
    _escapeKeyCallback = [this] { callbackReturnButton(); };
    return true;
}

bool EsotericListScene::sceneLoadStateStart() { return RoomRequests::updateCheckWhenNothingOut(); }

void EsotericListScene::onEnter() {
    SceneBase::onEnter();
    if (!layer_) {
        const UserTutorialValue* tutorial = UserTutorial::getOrCreate()->getValue();
        // The flags are a bit set, so only the esoteric bit counts. A missing record means the
        // tutorial is not done.
        const bool tutorialDone = tutorial && (tutorial->sub1_flags & PHPDefine::kSub1TutorialEsoteric) != 0;
        layer_ = loadLayout(
            EsotericListSceneLayer::create(), {HeaderEx::create(Header::kHeadingHouse), 1},
            {
                {"chaos_word_button", [this](engine::Node*) { callbackChaosWordButton(); }},
                {"sort_button", [this](engine::Node*) { callbackSortButton(); }},
                {"return_button", [this](engine::Node*) { callbackReturnButton(); }},
            },
            nullptr);
        if (!layer_) return;
        // The sort popup first: a choice it restores orders the list from its first row.
        sort_ = PopUpEsotericSort::create();
        // Made even if the sort popup could not be created; each later use of either one checks
        // its pointer.
        list_ = EsotericList::create();
        engine::Node* holder = layer_->searchChild("table_bg");
        if (list_ && holder) {
            holder->addChild(list_);
            // During the tutorial a tap on a row does nothing; the hold still opens the detail.
            if (tutorialDone) {
                // The tap is handled by the scene and not by the list, because it needs the error
                // popup and the pop.
                list_->setTouchCallbackFuncForTableCell(TouchBase::ShortTouch, [this](TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch) {
                    callbackTableCell(table, cell, touch);
                });
            }
            // The first load comes after the list is in its holder and its callbacks are set, and
            // before the scroll bar is made from it.
            list_->reloadData();
            scrollBar_ = ScrollBar::create(list_, ScrollBar::kImagePathDefault, false, 0);
            if (scrollBar_) {
                scrollBar_->setPosition(scrollBar_->position().x + 10, scrollBar_->position().y);
                holder->addChild(scrollBar_);
            }
        }
        setError_ = PopUpEsotericSetError::create();
        if (setError_) addChild(setError_, kPopupZ);
        if (sort_) {
            addChild(sort_, kPopupZ);
            // Runs when a sort ends: the rows are read again in the new order and the caption
            // follows.
            sort_->setCallbackSortEnd([this](engine::Node*) {
                if (list_) list_->reloadData();
                if (layer_ && sort_) layer_->setLabelString("sort_frame1.text", sort_->getNowSelectedButtonViewName());
            });
            // The callback above has not run yet, so the caption for the starting order is written
            // here.
            layer_->setLabelString("sort_frame1.text", sort_->getNowSelectedButtonViewName());
        }
        if (!tutorialDone) TutorialService::getInstance()->updateTutorialLayer();
    } else if (list_) {
        // Back from the detail, whose set button may have chosen another skill.
        list_->reloadData();
        // The reload above shows what is known now; this one is handed over to run after the
        // requests and pick up what they changed.
        RoomRequests::redrawAfterRequests(this, [this] { list_->reloadData(); });
    }
    // The rows drawn so far keep their new marks; those drawn after this no longer show them.
    UserEsoteric* owned = UserEsoteric::getOrCreate();
    // This has to stay after the reloads above: requested earlier, the deletion could take the
    // marks away before the rows are drawn with them. Without new skills no request is sent.
    if (owned->isNewRelease()) owned->newFlgDeleteRequest();
}

// Three outcomes: a skill that cannot be set opens the error popup and the list stays; the skill
// already set just pops; another one is requested first and then pops.
void EsotericListScene::callbackTableCell(TableViewEx*, engine::ui::TableCell* cell, engine::Touch*) {
    if (!list_ || !cell || cell->idx() < 0) return;
    // The index is looked up in the current order, the same one the rows were last loaded in.
    const int id = list_->getData(static_cast<size_t>(cell->idx())).esoteric_id();
    const EsotericMasterValueEx& master = *EsotericMaster::getOrCreate()->getValueFromPrimaryKey(id);
    if (!master.isSet()) {
        // A second tap while the popup is open does not open it again.
        if (setError_ && !setError_->isOpen()) setError_->open(master);
        return;
    }
    const UserStatusValueEx* status = UserStatus::getInstance()->getValue();
    // Tapping the skill already set sends no request. Without a status record the request is sent
    // in any case.
    if (!status || status->getEsotericId() != id) UserEsoteric::getOrCreate()->setConfRequest(id);
    // The request runs while the screen below comes back; it reads the id written already.
    popScene();
}

void EsotericListScene::callbackChaosWordButton() {
    if (engine::Scene* words = SceneBase::makeScene<ChaosWordListScene>()) pushScene(words);
}

void EsotericListScene::callbackSortButton() {
    // The popup was made in onEnter() and is reused, so its choice lasts as long as this screen.
    if (sort_ && !sort_->isOpen()) sort_->open();
}

void EsotericListScene::callbackReturnButton() { popScene(); }
