/*
 * Lets the player pick a supporter's character for the quest. init asks for the candidates,
 * sceneLoadStateStart holds the loading back until the request is settled, and onEnter builds the
 * layout and the table once. A tap, a long press and the recommendation each come down to a row
 * and a character position in StoryManager's list; the first and the last go through
 * selectSupport, which stores the choice and changes the scene. The scene keeps no list of its own
 * but reads it from StoryManager for each action.
 */
#include "quest/FriendSelectScene.h"

#include "core/HttpClientEx.h"
#include "data/user/UserTutorial.h"
#include "engine/Touch.h"
#include "engine/ui/TableCell.h"
#include "quest/CharacterDetailRoute.h"
#include "quest/FriendSelectSceneLayer.h"
#include "quest/QuestLeaveScene.h"
#include "quest/StageSelectScene.h"
#include "quest/StoryManager.h"
#include "quest/TableFriendSelect.h"
#include "startup/DataManager.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"
#include "ui/ScrollBar.h"
#include "ui/UISound.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"

namespace {

constexpr const char* kTableHolder = "table_bg";
// The tutorial overlay shows up to this main step.
constexpr int kTutorialLastStep = 6;

}  // namespace

FriendSelectScene::FriendSelectScene() = default;

FriendSelectScene::~FriendSelectScene() = default;

bool FriendSelectScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&FriendSelectScene::sceneLoadStateStart);
    StoryManager* story = StoryManager::getOrCreate();
    if (UserTutorial::getOrCreate()->getMainStep() < kSupportListMainStep) {
        story->fetchTutorialSupporter();
    } else {
        story->getFriendAndGuestDataRequest(0);
    }
    // The escape key takes the same way back as the return button, whose handler ignores its
    // sender.
    _escapeKeyCallback = [this] { callbackReturnButton(nullptr); };
    return true;
}

bool FriendSelectScene::sceneLoadStateStart() {
    // Until the list is answered: a failed request waits for its popup's retry, and a list built
    // before the retry's reply would stay empty.
    if (HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateIdle) return false;
    DataManager::getOrCreate()->updateCheckRequest();
    return true;
}

void FriendSelectScene::onEnter() {
    SceneBase::onEnter();
    // The layout is built on the first entry only; building it again on the way back would put a
    // second one over the first.
    if (layer_) {
        // Back from the pushed detail: the touch that opened it never ended here.
        if (table_) table_->clearActiveTouches();
        return;
    }
    layer_ = loadLayout(FriendSelectSceneLayer::create(), HeaderEx::create(Header::kHeadingLevelGauge),
                        {
                            {"recommended_button", [this](engine::Node* sender) { callbackRecommendedButton(sender); }},
                            {"return_button", [this](engine::Node* sender) { callbackReturnButton(sender); }},
                        },
                        nullptr);
    if (!layer_) return;

    table_ = TableFriendSelect::create();
    engine::Node* holder = layer_->searchChild(kTableHolder);
    if (table_ && holder) {
        holder->addChild(table_);
        table_->reloadData();
        if (ScrollBar* bar = ScrollBar::create(table_, ScrollBar::kImagePathDefault, false, 0)) holder->addChild(bar);
        // A short touch chooses the character, while a press held for kKeepTouchSeconds only shows
        // its detail.
        table_->setTouchCallbackFuncForTableCell(
            TouchBase::ShortTouch, [this](TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch) {
                callbackTableCell(table, cell, touch);
            });
        table_->setKeepTouchCallbackFuncForTableCell(
            [this](TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch) {
                callbackTableCellLong(table, cell, touch);
            },
            kKeepTouchSeconds);
    }
    // Main steps up to 6 get the overlay. They are the same steps for which init takes the
    // tutorial supporter, where the limit is written as below 7, so the two constants belong
    // together.
    if (UserTutorial::getOrCreate()->getMainStep() <= kTutorialLastStep) {
        TutorialService::getInstance()->attachTutorialLayer(this);
    }
}

void FriendSelectScene::update(float dt) { SceneBase::update(dt); }

bool FriendSelectScene::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

// Compares the touch with the icon boxes of one row. Icon paths count from 1 and the result from
// 0, so a touch on the third icon returns 2. A missing cell, layout, background or touch, a row
// outside the list and a touch beside the icons all give -1.
int FriendSelectScene::touchedCharacter(engine::ui::TableCell* cell, engine::Touch* touch) const {
    CSLoaderEx* layout = cell ? CSTableView::layoutOf(cell) : nullptr;
    engine::Node* background = layout ? layout->searchChild("background") : nullptr;
    const std::vector<StoryManager::FriendAndGuestData> list = StoryManager::getOrCreate()->getFriendAndGuestData();
    // A null cell or a negative index is turned into list.size(), which the next check refuses
    // together with rows past the end, so list[row] is reached with a valid row only.
    const size_t row = cell && cell->idx() >= 0 ? static_cast<size_t>(cell->idx()) : list.size();
    if (!background || !touch || row >= list.size()) return -1;
    // An icon's bounding box is given in its parent's coordinates, so the touch is converted to
    // the background's space; this holds as long as the icons are direct children of the
    // background.
    const engine::Vec2 point = background->toNodeSpace(touch->location());
    const std::vector<UserCharacterValueEx>& characters = list[row].characters;
    for (size_t k = 1; k <= characters.size(); ++k) {
        engine::Node* icon = layout->searchChild(TableFriendSelect::characterIconPath(k));
        // Characters beyond the last icon in the layout cannot be touched, so the first missing
        // icon ends the search.
        if (!icon) break;
        // A character id of 0 marks an empty place, which does not react even though its icon is
        // there.
        if (characters[k - 1].character_id() != 0 && icon->boundingBox().contains(point)) return static_cast<int>(k - 1);
    }
    return -1;
}

void FriendSelectScene::selectSupport(size_t row, size_t k) {
    StoryManager* story = StoryManager::getOrCreate();
    // The list needs a local of its own because d refers into it until the end of the method.
    const std::vector<StoryManager::FriendAndGuestData> list = story->getFriendAndGuestData();
    if (row >= list.size()) return;
    const StoryManager::FriendAndGuestData& d = list[row];
    // The three lists run side by side; a short one reads an empty record and "not awake".
    story->setSelectedCharacterData(k < d.characters.size() ? d.characters[k] : UserCharacterValueEx());
    story->setSelectedEquipmentData(k < d.equipments.size() ? d.equipments[k] : UserEquipmentValueEx());
    story->_selectedCharacterIsAwake = k < d.awakes.size() && d.awakes[k] > 0;
    SceneBase::replaceScene<QuestLeaveScene>(kTransitionAnimationLoading);
}

void FriendSelectScene::callbackTableCell(TableViewEx*, engine::ui::TableCell* cell, engine::Touch* touch) {
    const int k = touchedCharacter(cell, touch);
    // A result of 0 or more also proves that the cell is not null and that its row is in the list,
    // so the index below needs no check of its own.
    if (k < 0) return;
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    selectSupport(static_cast<size_t>(cell->idx()), static_cast<size_t>(k));
}

void FriendSelectScene::callbackTableCellLong(TableViewEx*, engine::ui::TableCell* cell, engine::Touch* touch) {
    const int k = touchedCharacter(cell, touch);
    if (k < 0) return;
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    const std::vector<StoryManager::FriendAndGuestData> list = StoryManager::getOrCreate()->getFriendAndGuestData();
    // The detail is pushed over this scene, whereas selectSupport replaces it; onEnter therefore
    // runs again when the player comes back from here.
    CharacterDetailRoute::push(list[static_cast<size_t>(cell->idx())].characters[static_cast<size_t>(k)], true);
}

// Chooses the character with the highest sum of HP, attack and defense over all rows. For example
// 900 + 300 + 200 = 1400 beats 1000 + 200 + 100 = 1300, although the second has more HP.
void FriendSelectScene::callbackRecommendedButton(engine::Node*) {
    const std::vector<StoryManager::FriendAndGuestData> list = StoryManager::getOrCreate()->getFriendAndGuestData();
    // Nobody to recommend: the button does nothing.
    if (list.empty()) return;
    size_t bestRow = 0;
    size_t bestCharacter = 0;
    long best = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        for (size_t j = 0; j < list[i].characters.size(); ++j) {
            const UserCharacterValueEx& c = list[i].characters[j];
            if (c.character_id() == 0) continue;
            const long score = static_cast<long>(c.total_hp()) + c.total_attack() + c.total_defense();
            // Only a higher score replaces the best one, so on a tie the character found first
            // stays.
            if (score > best) {
                best = score;
                bestRow = i;
                bestCharacter = j;
            }
        }
    }
    selectSupport(bestRow, bestCharacter);
}

void FriendSelectScene::callbackReturnButton(engine::Node*) {
    StoryManager* story = StoryManager::getOrCreate();
    // The quest is given up whichever screen follows, while the character quest flag and the event
    // id stay as they are, since they decide below where to go.
    story->setQuestId(0);
    // The flag is asked before the event id, so with both set the way leads to the character quest
    // screen.
    if (story->_characterQuestFlg) {
        SceneBase::replaceScene(kCharacterQuestScreen, {}, kTransitionAnimationLoading);
    } else if (story->getEventId() != 0) {
        SceneBase::replaceScene(kEventQuestScreen, {}, kTransitionAnimationLoading);
    } else {
        SceneBase::replaceScene<StageSelectScene>(kTransitionAnimationLoading);
    }
}
