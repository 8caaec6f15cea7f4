/*
 * Runs the document hub, from refreshing the player's tables to opening the screens behind its
 * menu. init sends the request and queues sceneLoadStateWait, which polls the HTTP client and
 * moves on to the layout step once the client is idle. If the request fails, loading ends early
 * and a scheduled waitForRetry builds the layout later. Both routes meet in buildLayout, which
 * wires the entries, fills the counts and attaches the scroll bar and the tutorial. The entry
 * callbacks play the button sound and then replace the scene.
 */
#include "document/DocumentScene.h"

#include <functional>
#include <utility>
#include <vector>

#include "core/HttpClientEx.h"
#include "data/master/AvatarMaster.h"
#include "data/master/CardMaster.h"
#include "data/master/CharacterMaster.h"
#include "data/master/DegreeMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/ItemMaster.h"
#include "data/master/MaterialMaster.h"
#include "data/master/ThemaSkillMaster.h"
#include "data/user/DataBaseManager.h"
#include "data/user/UserAvatarBook.h"
#include "data/user/UserCardBook.h"
#include "data/user/UserCharacterBook.h"
#include "data/user/UserDegree.h"
#include "data/user/UserEquipmentBook.h"
#include "data/user/UserItemBook.h"
#include "data/user/UserMaterialBook.h"
#include "data/user/UserThemaSkill.h"
#include "document/DocumentCardListScene.h"
#include "document/DocumentItemListScene.h"
#include "engine/Sprite.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"
#include "ui/ScrollBar.h"
#include "ui/TouchUtils.h"
#include "ui/UISound.h"
#include "frame/HeaderEx.h"

namespace {

// Names the scheduled poll, so that waitForRetry can unschedule the same one that
// sceneLoadStateWait started.
constexpr const char* kWaitForRetry = "document retry";

// Gives the full path of a menu node: "card_button" becomes "frame.scroll_view.menu.card_button".
std::string entry(const char* name) { return std::string(DocumentScene::kMenuPath) + name; }

}  // namespace

bool DocumentScene::init() {
    if (!SceneBase::init()) return false;
    // Sent before the wait step is queued, so that an idle client seen there means this request is
    // over and not that none was made yet.
    DataBaseManager::getOrCreate()->allUserDataInitRequest();
    setSceneLoadState(&DocumentScene::sceneLoadStateWait);
    return true;
}

// A step of the scene's loading: returning false keeps the loading going, with the same step or
// the one just set, and returning true ends it.
bool DocumentScene::sceneLoadStateWait() {
    switch (HttpClientEx::getInstance()->getRequestState()) {
        case HttpClientEx::kStateIdle:
            setSceneLoadState(&DocumentScene::sceneLoadStateLayout);
            return false;
        case HttpClientEx::kStateFailed:
            // The switch finishes so that the connection popup can be answered; the layout
            // follows once its retry has brought the tables.
            setSceneLoadState(nullptr);
            schedule([this](float dt) { waitForRetry(dt); }, 0, kWaitForRetry);
            return true;
        // The request is still under way, so the step stays in place and looks again.
        default:
            return false;
    }
}

void DocumentScene::waitForRetry(float) {
    // Stays failed while the popup is unanswered and is busy during the retry; only idle means
    // that the tables have arrived.
    if (HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateIdle) return;
    // Stops the poll before building, so the layout is built once.
    unschedule(kWaitForRetry);
    buildLayout();
}

bool DocumentScene::sceneLoadStateLayout() {
    buildLayout();
    setSceneLoadState(nullptr);
    return true;
}

void DocumentScene::buildLayout() {
    // Makes a second call harmless: the entries, the scroll bar and the tutorial layer are not
    // added twice.
    if (layout_) return;
    layout_ = loadLayout(kFile, HeaderEx::create(Header::kHeadingLand),
                         {{"return_button", [this](engine::Node* sender) { callbackReturn(sender); }}}, nullptr);
    if (!layout_) return;


    using Entry = std::pair<std::string, TouchBase::Callback>;
    // Makes the callback of one collection book. The kind is captured by value because the
    // callback runs long after buildLayout has returned.
    auto list = [this](PHPDefine::ItemUtilKind kind) {
        return [this, kind](engine::Node* sender) { callbackItemList(sender, kind); };
    };
    // The return button already answers as a button; the entries answer a short touch only, so
    // that a flick that scrolls the menu opens nothing.
    const std::vector<Entry> entries = {
        {entry("chara_button"), list(PHPDefine::kItemUtilKindCharacter)},
        {entry("material_button"), list(PHPDefine::kItemUtilKindMaterial)},
        {entry("item_button"), list(PHPDefine::kItemUtilKindItem)},
        {entry("equip_button"), list(PHPDefine::kItemUtilKindEquipment)},
        {entry("card_button"), [this](engine::Node* sender) { callbackCard(sender); }},
        {entry("avatar_button"), list(PHPDefine::kItemUtilKindAvatar)},
        {entry("degree_button"), [this](engine::Node* sender) { callbackDegree(sender); }},
        {entry("theme_button"), [this](engine::Node* sender) { callbackTheme(sender); }},
        {entry("record_button"), [this](engine::Node* sender) { callbackRecord(sender); }},
        {entry("area_clear_button"), [this](engine::Node* sender) { callbackAreaClear(sender); }},
    };
    for (const auto& [path, callback] : entries) {
        // An entry whose node yields no touch object is skipped, and the others still work.
        if (std::shared_ptr<TouchUtils> touch = layout_->setTouchEventNode(path, false)) {
            touch->setTouchCallbackFunc(TouchBase::ShortTouch, callback);
        }
    }
    // The escape key takes the same way out as the return button; the sender is null, which
    // callbackReturn ignores.
    _escapeKeyCallback = [this] { callbackReturn(nullptr); };
    // Needs layout_ to be set, since fillCounts uses it without a test.
    fillCounts();

    // The picture is decoration: if it cannot be loaded, the menu is completed without it.
    if (engine::Sprite* npc = engine::Sprite::create(kNpcImage)) {
        npc->setScale(0.5f);
        layout_->addChildCenter("npc_node", npc);
    }
    scrollBar_ = layout_->createScrollBar("frame.scroll_view", true, 5);
    TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameLand, PHPDefine::kSub1TutorialDocument);
}

// Pairs the rows of each player table with the rows of its master table. The record and area-clear
// entries have no pair here, so their nodes get no numbers.
void DocumentScene::fillCounts() {
    const struct {
        const char* name;
        int now;
        int max;
    } counts[] = {
        {"chara_button", UserCharacterBook::getOrCreate()->getValueMax(), CharacterMaster::getOrCreate()->getValueMax()},
        {"material_button", UserMaterialBook::getOrCreate()->getValueMax(), MaterialMaster::getOrCreate()->getValueMax()},
        {"item_button", UserItemBook::getOrCreate()->getValueMax(), ItemMaster::getOrCreate()->getValueMax()},
        {"equip_button", UserEquipmentBook::getOrCreate()->getValueMax(), EquipmentMaster::getOrCreate()->getValueMax()},
        {"card_button", UserCardBook::getOrCreate()->getValueMax(), CardMaster::getOrCreate()->getValueMax()},
        {"avatar_button", UserAvatarBook::getOrCreate()->getValueMax(), AvatarMaster::getOrCreate()->getValueMax()},
        {"degree_button", UserDegree::getOrCreate()->getValueMax(), DegreeMaster::getOrCreate()->getValueMax()},
        {"theme_button", UserThemaSkill::getOrCreate()->getValueMax(), ThemaSkillMaster::getOrCreate()->getValueMax()},
    };
    for (const auto& count : counts) {
        // Each entry holds two labels below its own node, for example
        // "frame.scroll_view.menu.item_button.now" and the same path ending in ".max".
        layout_->setLabelStringFromInt(entry(count.name) + ".now", count.now);
        layout_->setLabelStringFromInt(entry(count.name) + ".max", count.max);
    }
}

void DocumentScene::playButtonSound() { UISound::play(UISound::kCommonSheet, UISound::kCommonCue); }

void DocumentScene::callbackItemList(engine::Node*, PHPDefine::ItemUtilKind kind) {
    playButtonSound();
    // Tested before createScene, which would otherwise build a whole book scene as the argument of
    // replaceScene even when there is nothing to carry out the change. The sound has already
    // played by then.
    if (!_sceneReplaceScene) return;
    replaceScene(DocumentItemListScene::createScene(kind), kTransitionAnimationLoading);
}

void DocumentScene::callbackCard(engine::Node*) {
    playButtonSound();
    replaceScene<DocumentCardListScene>(kTransitionAnimationLoading);
}

// Opens its screen by name, as do the theme, record and area-record entries, so this code needs no
// include of their classes.
void DocumentScene::callbackDegree(engine::Node*) {
    playButtonSound();
    replaceScene(kDegreeScreen, {}, kTransitionAnimationLoading);
}

void DocumentScene::callbackTheme(engine::Node*) {
    playButtonSound();
    replaceScene(kThemeSkillScreen, {}, kTransitionAnimationLoading);
}

void DocumentScene::callbackRecord(engine::Node*) {
    playButtonSound();
    replaceScene(kRecordScreen, {}, kTransitionAnimationLoading);
}

void DocumentScene::callbackAreaClear(engine::Node*) {
    playButtonSound();
    replaceScene(kAreaRecordScreen, {}, kTransitionAnimationLoading);
}

// Serves both the button and the escape key, and unlike the menu entries it plays no sound of its
// own.
void DocumentScene::callbackReturn(engine::Node*) { replaceScene(kLandScreen, {}, kTransitionAnimationLoading); }
