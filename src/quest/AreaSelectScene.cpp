/*
 * Builds the area map for the continent held in StoryManager and turns touches on it into scene
 * changes. onEnter creates the layer, map, icons and reward popup once; when the transition ends,
 * either the release show or the ghost update starts. The show is a chain of callbacks: a delayed
 * clear animation, a release animation, then the reset of the release data and the ghost update.
 * The continent, area and stage ids live in StoryManager, so handlers that choose a place store it
 * there before replacing the scene.
 */
#include "quest/AreaSelectScene.h"

#include "core/HttpClientEx.h"
#include "data/master/AreaMaster.h"
#include "data/master/ContinentMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuest.h"
#include "data/user/UserStatus.h"
#include "data/user/UserTutorial.h"
#include "engine/Fade.h"
#include "engine/Invoke.h"
#include "engine/Series.h"
#include "engine/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "quest/AreaSelectSceneLayer.h"
#include "quest/AreaSelectSceneMap.h"
#include "quest/FlashAreaIcon.h"
#include "quest/FlashAreaSelection.h"
#include "quest/FlashStoryClear.h"
#include "quest/FlashStoryRelease.h"
#include "quest/PopUpClearReward.h"
#include "quest/StageSelectScene.h"
#include "quest/StoryManager.h"
#include "startup/DataManager.h"
#include "tutorial/TutorialService.h"
#include "ui/LabelEx.h"
#include "ui/UISound.h"
#include "frame/HeaderDeviceInfo.h"
#include "frame/HeaderEx.h"

namespace {

// Looked up in the layer twice: to hang the map in it, and to lock scrolling during the main
// tutorial.
constexpr const char* kMapView = "map";
constexpr const char* kReleaseStartKey = "area release start";

}  // namespace

AreaSelectScene::AreaSelectScene() = default;

AreaSelectScene::~AreaSelectScene() = default;

bool AreaSelectScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&AreaSelectScene::sceneLoadStateStart);
    // The escape key takes the same way out as the home button; null is fine because
    // callbackReturnButton ignores its sender.
    _escapeKeyCallback = [this] { callbackReturnButton(nullptr); };
    return true;
}

// Holds the update check back while the client is busy: returns false without starting it, and
// true once the check has been handed over.
bool AreaSelectScene::sceneLoadStateStart() {
    if (HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateBusy) return false;
    DataManager::getOrCreate()->updateCheckRequest();
    return true;
}

void AreaSelectScene::onEnter() {
    SceneBase::onEnter();
    // A node can enter more than once. Without this guard a second entry would build the layout,
    // icons and popup again on top of the first set.
    if (layer_) return;
    StoryManager* story = StoryManager::getOrCreate();
    // StoryManager is shared between screens, so leftover quest flags and the event id are cleared
    // before the map is built.
    story->_characterQuestFlg = false;
    story->_evolutionQuestFlg = false;
    story->setEventId(0);
    const int continentId = story->getContinentId();
    HeaderEx* frame = HeaderEx::create(Header::kHeadingLevelGauge);
    layer_ = loadLayout(AreaSelectSceneLayer::create(), frame,
                        {
                            {"home_button", [this](engine::Node* sender) { callbackReturnButton(sender); }},
                            {"hard_button", [this](engine::Node* sender) { callbackModeChangeButton(sender); }},
                            {"normal_button", [this](engine::Node* sender) { callbackModeChangeButton(sender); }},
                            {"left_bg.clear_button", [this](engine::Node* sender) { callbackClearRewardButton(sender); }},
                            {"left_bg.event_button", [this](engine::Node* sender) { callbackEventButton(sender); }},
                            {"left_bg.new_button", [this](engine::Node* sender) { callbackNewButton(sender); }},
                            {"left_bg.chara_button", [this](engine::Node* sender) { callbackCharaButton(sender); }},
                        },
                        nullptr);
    if (!layer_) return;
    headerFrame_ = frame;
    if (headerFrame_ && headerFrame_->getInfo()) headerFrame_->getInfo()->setVisible(false);
    map_ = AreaSelectSceneMap::create();
    auto* scroll = layer_->searchChild<engine::ui::ScrollView>(kMapView);
    if (map_ && scroll) {
        scroll->addChild(map_);
        // The scroll range follows the map's own size; with a smaller inner size, parts of the map
        // could not be reached.
        scroll->setInnerContainerSize(map_->contentSize());
    }
    if (map_) {
        areaSelection_ = FlashAreaSelection::create();
        if (areaSelection_) {
            const engine::Size& size = map_->contentSize();
            // The offset from makePosition is counted from the map's centre: a map of 2000 by 1000
            // gives (1000, 500) plus that offset.
            areaSelection_->setPosition(engine::Vec2(size.width / 2, size.height / 2) + FlashAreaSelection::makePosition());
            map_->addChild(areaSelection_);
            areaSelection_->play();
        }
    }
    // The continent id in StoryManager must name an existing row before this scene is entered,
    // because the row is used directly.
    const ContinentMasterValueEx* continent = ContinentMaster::getOrCreate()->getValueFromPrimaryKey(continentId);
    // Both follow the order of area_id_set, not the size of the ids. With areas 1, 2 and 3
    // released and isNext true only for 2, lastReleased ends as 3 and lastNext as 2, so the map
    // opens on 2. Without an isNext area it opens on 3.
    int lastReleased = 0;
    int lastNext = 0;
    for (int areaId : continent->area_id_set()) {
        const AreaMasterValueEx* area = AreaMaster::getOrCreate()->getValueFromPrimaryKey(areaId);
        if (!area->isRelease()) continue;
        FlashAreaIcon* icon = FlashAreaIcon::create(areaId, map_);
        if (!icon) continue;
        // The tag carries the area id to callbackAreaIcon, which reads it back from its sender.
        icon->setTag(areaId);
        icon->_touchCallback = [this, icon] { callbackAreaIcon(icon); };
        areaIcons_[areaId] = icon;
        // An area that has just been opened starts transparent, and callbackFlashAreaClear fades
        // it in during the show. The label's opacity is set separately from the icon's, here and
        // in the fade.
        if (story->isAreaRelease() && story->isReleaseMasterId(areaId)) {
            icon->setOpacity(0);
            if (icon->getLabel()) icon->getLabel()->setOpacity(0);
        }
        lastReleased = areaId;
        if (area->isNext()) lastNext = areaId;
    }
    // A continent without a released area has no place to show first: the map stays as it is.
    const int focus = lastNext != 0 ? lastNext : lastReleased;
    if (focus != 0 && map_) {
        // A focus of 3 looks up the node "map.area_3". The duration of 0 places the map there at
        // once instead of sliding to it.
        if (engine::Node* place = map_->searchChild("map.area_" + std::to_string(focus))) {
            layer_->scrollToPosition(0, place->position());
        }
    }
    clearRewardPopup_ = PopUpClearReward::create(continentId);
    if (clearRewardPopup_) addChild(clearRewardPopup_);
    // Below step 3 the main tutorial is attached and the map cannot be scrolled. From step 3 on,
    // the area tutorial is considered instead, from level 20, so one entry does not attach both.
    if (UserTutorial::getOrCreate()->getMainStep() < kTutorialMainStepLimit) {
        TutorialService::getInstance()->attachTutorialLayer(this);
        layer_->setScrollViewTouchEnabled(kMapView, false);
    } else {
        const UserStatusValueEx* status = UserStatus::getOrCreate()->getValue();
        // Attached only while its bit is not yet in the player's flags.
        if (status && status->getLv() >= kAreaTutorialLevel) {
            TutorialService::getInstance()->attachTutorialLayer(this, PHPDefine::kSub2TutorialAreaSelect);
        }
    }
}

void AreaSelectScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    // The four release kinds play the show first, and its last callback runs the ghost update. Any
    // other kind has no show, so the ghost update starts right away.
    switch (StoryManager::getOrCreate()->getReleaseKind()) {
        case StoryManager::kReleaseArea:
        case StoryManager::kReleaseHardModeClear:
        case StoryManager::kReleaseContinentAndHardMode:
        case StoryManager::kReleaseHardMode: startAreaRelease(); break;
        default:
            StoryManager::getOrCreate()->ghostUpdate(this, [this](std::vector<int> appeared, std::vector<int> left) {
                callbackGhostUpdate(std::move(appeared), std::move(left));
            });
            break;
    }
}

void AreaSelectScene::update(float dt) { SceneBase::update(dt); }

bool AreaSelectScene::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void AreaSelectScene::setIconTouchEnabled(bool enabled) {
    for (const auto& [id, icon] : areaIcons_) icon->setTouchEnabled(enabled);
}

// ---- the release show ----

void AreaSelectScene::startAreaRelease() {
    // Touches stay off for the whole show, so that no icon can replace the scene halfway through.
    // callbackFlashAreaRelease turns them on again.
    setIconTouchEnabled(false);
    scheduleOnce(
        [this](float) {
            // The release kind is read when the delay has passed, not when it was scheduled, so
            // the release data must stay in place until the show ends.
            const auto kind = StoryManager::getOrCreate()->isAreaRelease() ? FlashStoryClear::kAreaOpen
                                                                           : FlashStoryClear::kAreaLevelOpen;
            if (FlashStoryClear* clear = FlashStoryClear::create(
                    kind, [this](engine::RefCounted*) { callbackFlashAreaClear(nullptr); }, {})) {
                addChild(clear);
            }
        },
        kReleaseStartDelay, kReleaseStartKey);
}

void AreaSelectScene::callbackFlashAreaClear(engine::Node*) {
    StoryManager* story = StoryManager::getOrCreate();
    if (story->isAreaRelease()) {
        if (areaSelection_) areaSelection_->playRelease();
        // The fade runs on all icons, although only those of newly opened areas were made
        // transparent in onEnter.
        for (const auto& [id, icon] : areaIcons_) {
            icon->runAction(engine::Fade::in(kIconFadeTime));
            if (icon->getLabel()) icon->getLabel()->runAction(engine::Fade::in(kIconFadeTime));
        }
    }
    // This starting value also stands for the kinds the switch does not name: kReleaseHardMode and
    // kReleaseContinentAndHardMode both show the combined animation.
    FlashStoryRelease::Kind kind = FlashStoryRelease::kContinentAndHardMode;
    switch (story->getReleaseKind()) {
        case StoryManager::kReleaseArea: kind = FlashStoryRelease::kArea; break;
        case StoryManager::kReleaseHardModeClear: kind = FlashStoryRelease::kHardModeClear; break;
        default: break;
    }
    if (FlashStoryRelease* release =
            FlashStoryRelease::create(kind, [this](engine::RefCounted*) { callbackFlashAreaRelease(nullptr); })) {
        addChild(release);
    }
}

void AreaSelectScene::callbackFlashAreaRelease(engine::Node*) {
    // Kind 5 ends as 4 and 6 do: left as it stood, the icons would stay untouchable and every later
    // entry would replay the show.
    setIconTouchEnabled(true);
    // The reset waits until here because both earlier steps of the show still read the release
    // kind.
    StoryManager::getOrCreate()->resetReleaseData();
    StoryManager::getOrCreate()->ghostUpdate(this, [this](std::vector<int> appeared, std::vector<int> left) {
        callbackGhostUpdate(std::move(appeared), std::move(left));
    });
}

void AreaSelectScene::callbackGhostUpdate(std::vector<int> appeared, std::vector<int> left) {
    AreaMaster* areas = AreaMaster::getOrCreate();
    for (int stageId : appeared) {
        // The ids are stage ids, so each is first mapped to its area. An area without an icon on
        // this map, such as one of another continent, is skipped.
        auto it = areaIcons_.find(areas->getAreaIdFromStageId(stageId));
        if (it != areaIcons_.end()) it->second->setGhostEffect();
    }
    // Runs after the appeared list, so an area found in both lists gets setGhostEffectEnd last.
    for (int stageId : left) {
        auto it = areaIcons_.find(areas->getAreaIdFromStageId(stageId));
        if (it != areaIcons_.end()) it->second->setGhostEffectEnd();
    }
}

// ---- touches ----

void AreaSelectScene::callbackAreaIcon(engine::Node* sender) {
    if (!sender) return;
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    const int areaId = sender->tag();
    StoryManager* story = StoryManager::getOrCreate();
    story->setAreaId(areaId);
    // The replay's stage list needs only the area id, so this path leaves before any opening
    // conversation is set.
    if (story->_recollectionMode) {
        SceneBase::replaceScene(kRecollectionStageSelectScreen, {}, kTransitionAnimationLoading);
        return;
    }
    story->setStoryConversationId(AreaMaster::getOrCreate()->getValueFromPrimaryKey(areaId)->opening_conversation_id());
    // Captures nothing from this scene, so it can still run after the conversation has taken over
    // and the scene is gone.
    auto toStageMap = [] {
        HttpClientEx::destroyInstance();
        SceneBase::replaceScene<StageSelectScene>(kTransitionAnimationLoading);
    };
    // True means the conversation has started and toStageMap is left for it to call. Calling it
    // here as well would change the scene at once.
    if (story->startStoryConversation(toStageMap)) return;
    toStageMap();
}

void AreaSelectScene::callbackReturnButton(engine::Node*) {
    if (StoryManager::getOrCreate()->_recollectionMode) {
        SceneBase::replaceScene(kRecollectionScreen, {}, kTransitionAnimationLoading);
        return;
    }
    SceneBase::replaceScene(kHomeScreen, {{"view", engine::Value(kHomeViewMain)}}, kTransitionAnimationLoading);
}

void AreaSelectScene::callbackModeChangeButton(engine::Node*) {
    if (layer_) {
        // Both buttons are switched off on the first tap, so that a second tap cannot start
        // another change.
        layer_->setButtonEnable("hard_button", false);
        layer_->setButtonEnable("normal_button", false);
    }
    StoryManager* story = StoryManager::getOrCreate();
    ContinentMaster* continents = ContinentMaster::getOrCreate();
    int next = 0;
    // The table links only from the normal form to the hard one, so the way back needs a search.
    // If continent 1 names 11 as its hard form, 11 finds row 1 by the loop, while 1 reads 11
    // directly, provided it is cleared. A next of 0 means there is nothing to switch to.
    if (story->isSelectedHardMode()) {
        for (const auto& [id, row] : continents->getValue()) {
            if (row->hard_mode_continent_id() == story->getContinentId()) {
                next = row->continent_id();
                break;
            }
        }
    } else {
        const ContinentMasterValueEx* continent = continents->getValueFromPrimaryKey(story->getContinentId());
        if (continent->isClear()) next = continent->hard_mode_continent_id();
    }
    if (next == 0) return;
    story->setContinentId(next);
    HttpClientEx::destroyInstance();
    // A new scene is needed even for the same class, because onEnter builds its map only once, for
    // the continent stored at that time.
    SceneBase::replaceScene<AreaSelectScene>(kTransitionAnimationLoading);
}

void AreaSelectScene::callbackClearRewardButton(engine::Node*) {
    if (clearRewardPopup_) clearRewardPopup_->open();
}

void AreaSelectScene::callbackEventButton(engine::Node*) {
    // The scene change sits in the callback, so the event entrance is not opened before the
    // download request calls back.
    DataManager::getOrCreate()->resourceDownloadRequest(this, [] {
        SceneBase::replaceScene(kEventEntranceScreen, {{"return", engine::Value(2)}}, kTransitionAnimationLoading);
    });
}

void AreaSelectScene::callbackNewButton(engine::Node*) {
    StoryManager* story = StoryManager::getOrCreate();
    // Must come before the ids are stored below, or the reset could wipe them.
    story->reset();
    StageMaster* stages = StageMaster::getOrCreate();
    AreaMaster* areas = AreaMaster::getOrCreate();
    ContinentMaster* continents = ContinentMaster::getOrCreate();
    int newestStage = 0;
    int continentId = 0;
    int areaId = 0;
    for (const auto& [questId, row] : UserQuest::getOrCreate()->getValue()) {
        const int stageId = stages->getStageIdFromQuestId(questId);
        const int area = areas->getAreaIdFromStageId(stageId);
        const int continent = continents->getContinentIdFromAreaId(area);
        // An id of 0 means the quest has no place in the tables. The check precedes the row
        // lookups, whose results are used directly.
        if (stageId == 0 || area == 0 || continent == 0) continue;
        const StageMasterValueEx* stage = stages->getValueFromPrimaryKey(stageId);
        // Side stories, invasion stages and hard mode continents do not count as the newest stage.
        // Skipping them here also keeps their uncleared quests from ending the loop below.
        if (stage->isSideStory() || stages->isInvasionStage(stageId)) continue;
        if (continents->getValueFromPrimaryKey(continent)->isHardMode()) continue;
        // The three ids come from the one row of the highest stage, so that the stage always
        // lies in its area and the area in its continent.
        if (stageId > newestStage) {
            newestStage = stageId;
            areaId = area;
            continentId = continent;
        }
        // The first uncleared quest that passed the filters ends the walk, after its own stage was
        // counted. With stage 3 cleared and stage 4 not, the result is 4 and later rows are not
        // looked at.
        if (row->clear_cnt() == 0) break;
    }
    story->setContinentId(continentId);
    story->setAreaId(areaId);
    story->setStageId(newestStage);
    SceneBase::replaceScene<StageSelectScene>(kTransitionAnimationLoading);
}

void AreaSelectScene::callbackCharaButton(engine::Node*) {
    SceneBase::replaceScene(kCharacterQuestScreen, {}, kTransitionAnimationLoading);
}
