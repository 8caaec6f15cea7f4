/*
 * Runs the map of one area: stage icons joined by roads, the player's avatar standing beside the
 * current stage, and the quest list that opens over the map. onEnter builds the nodes, and the end
 * of the transition picks between the release show, the closing picture and normal play in start.
 * A touched story stage moves the avatar there, and its arrival opens the list; a touched quest
 * leads on to the friend selection. StoryManager carries the area, the stage with an open list and
 * the pending releases between scenes, while currentStageId_ tells where the avatar stands.
 */
#include "quest/StageSelectScene.h"

#include <memory>

#include "core/HttpClientEx.h"
#include "data/master/AreaMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserInvasion.h"
#include "data/user/UserQuest.h"
#include "data/user/UserTutorial.h"
#include "engine/Fade.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "engine/Sprite.h"
#include "engine/Wait.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableCell.h"
#include "quest/FlashStageIcon.h"
#include "quest/FlashStoryClear.h"
#include "quest/FlashStoryRelease.h"
#include "quest/FlashInvasionEscape.h"
#include "quest/FlashQuestLeave.h"
#include "quest/PopUpInvasion.h"
#include "quest/PopUpInvasionNow.h"
#include "quest/PopUpSideStoryKeyCharacter.h"
#include "quest/StageRoad.h"
#include "quest/StageSelectSceneLayer.h"
#include "quest/StageSelectSceneMap.h"
#include "quest/StoryManager.h"
#include "quest/TableQuestSelect.h"
#include "startup/DataManager.h"
#include "tutorial/TutorialService.h"
#include "ui/AvatarCharaView.h"
#include "ui/CharaUtil.h"
#include "ui/EngineUtils.h"
#include "ui/ScrollBar.h"
#include "ui/TouchUtils.h"
#include "ui/UISound.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"
#include "frame/HomeMenu.h"

namespace {

int mainStep() { return UserTutorial::getOrCreate()->getMainStep(); }
bool sub2Cleared(PHPDefine::Sub2Tutorial bit) { return UserTutorial::getOrCreate()->isSub2Cleared(bit); }

constexpr const char* kScrollView = "scroll_view";
constexpr const char* kQuestTableHolder = "quest_table_bg";
constexpr const char* kStageName = "left_bg.stage_name";
// The warp's camera move runs under this action tag on the map's container.
constexpr int kWarpScrollTag = 4801;

}  // namespace

StageSelectScene::StageSelectScene() = default;

StageSelectScene::~StageSelectScene() = default;

bool StageSelectScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&StageSelectScene::sceneLoadStateStart);
    setBGM(1, kBgmCue);
    // Escape steps back one level: it closes an open quest list first, and leaves for the area
    // selection when no list is open.
    _escapeKeyCallback = [this] {
        if (questTableOpen_) {
            callbackStageSelectButton(nullptr);
        } else {
            callbackAreaSelectButton(nullptr);
        }
    };
    DataManager::getOrCreate()->updateCheckRequest();
    return true;
}

// Holds true once no HTTP request is busy.
bool StageSelectScene::sceneLoadStateStart() {
    return HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateBusy;
}

// The handles in questTables_ keep each list alive while it is off the screen; the result is null
// for a stage that has no list.
TableQuestSelect* StageSelectScene::questTable(int stageId) const {
    auto it = questTables_.find(stageId);
    return it == questTables_.end() ? nullptr : it->second.get();
}

void StageSelectScene::onEnter() {
    SceneBase::onEnter();
    // The nodes are built once; entering again with the layer in place, as after a story
    // conversation laid over this scene, keeps them as they are.
    if (layer_) return;
    HeaderEx* frame = HeaderEx::create(Header::kHeadingLevelGauge);
    layer_ = loadLayout(StageSelectSceneLayer::create(), {frame, kZOrderStep},
                        {
                            {"area_select_button", [this](engine::Node* sender) { callbackAreaSelectButton(sender); }},
                            {"stage_select_button", [this](engine::Node* sender) { callbackStageSelectButton(sender); }},
                            {"key_character_button", [this](engine::Node* sender) { callbackKeyCharacterButton(sender); }},
                            {"event_button", [this](engine::Node* sender) { callbackEventButton(sender); }},
                        },
                        nullptr);
    if (!layer_) return;
    headerFrame_ = frame;
    if (headerFrame_) {
        header_ = headerFrame_->getHeader();
        homeMenu_ = headerFrame_->getHomeMenu();
    }
    map_ = StageSelectSceneMap::create();
    auto* scroll = layer_->searchChild<engine::ui::ScrollView>(kScrollView);
    if (map_ && scroll) {
        scroll->setInnerContainerSize(map_->contentSize());
        scroll->addChild(map_);
    }
    // Icons come before roads, because createStageRoad walks stageIcons_ and takes both end points
    // from the icons' positions.
    createStageIcon();
    createStageRoad();
    avatar_ = AvatarCharaView::createOwn();
    if (avatar_ && map_) {
        map_->addChild(avatar_, avatar_->localZ() + kAvatarZLift);
        avatar_->setLwfAnchorPoint({0.5f, 0.0f});
        avatar_->setLwfScale(kAvatarScale, kAvatarScale);
        avatar_->GotoAndPlayMovie("wait");
    }
    StoryManager* story = StoryManager::getOrCreate();
    int stageId = story->getStageId();
    // With no stage remembered, the avatar starts at the first quest, in ascending id order, that
    // is marked as next.
    if (stageId == 0) {
        const std::set<int> questIds =
            AreaMaster::getOrCreate()->getValueFromPrimaryKey(story->getAreaId())->getStoryQuestIds();
        StageMaster* stages = StageMaster::getOrCreate();
        for (int questId : questIds) {
            if (QuestMaster::getOrCreate()->getValueFromPrimaryKey(questId)->isNext()) {
                stageId = stages->getStageIdFromQuestId(questId);
                break;
            }
        }
        // When no quest is next, the last one owned in an unbroken run from the lowest id decides.
        // With quests 11, 12 and 13 of which 11 and 12 are owned, the loop stops at 13 and keeps
        // the stage of 12.
        if (stageId == 0) {
            for (int questId : questIds) {
                if (!UserQuest::getOrCreate()->hasQuest(questId)) break;
                stageId = stages->getStageIdFromQuestId(questId);
            }
        }
    }
    // This first placement sets the avatar down without a walk and returns before arrive, so no
    // list opens here in spite of the true. A remembered stage gets its list from start, after the
    // transition.
    setCharaView(stageId, true, {});
    // The menu stays off through the transition; start turns it on again, as does the end of a
    // release show.
    setHomeMenuEnabled(false);
    keyCharacterPopup_ = PopUpSideStoryKeyCharacter::create();
    if (keyCharacterPopup_) addChild(keyCharacterPopup_, keyCharacterPopup_->localZ() + kZOrderStep);
    if (mainStep() <= kTutorialAttachStep) {
        TutorialService::getInstance()->attachTutorialLayer(this);
        setMapTouchEnabled(false);
    }
}

// Decides what the player sees first. start calls it again when the reply to a finished invasion
// has come in, so that newly opened stages get the same show as any other release.
void StageSelectScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    StoryManager* story = StoryManager::getOrCreate();
    if (story->isStageRelease()) {
        startStageRelease();
    } else if (story->getReleaseKind() == StoryManager::kReleaseContinentClear) {
        // The kind is cleared before the picture shows, because a touch on it builds this scene
        // anew, and that scene must go on to start instead of showing the picture again.
        story->setReleaseKind(StoryManager::kReleaseNone);
        showEndImage();
    } else {
        start();
    }
}

void StageSelectScene::showEndImage() {
    if (endImage_) endImage_->removeFromParent();
    endImage_ = engine::Sprite::create(kEndImage);
    if (!endImage_) return;
    endImage_->setPosition({EngineUtils::kVisibleSize.width / 2, EngineUtils::kVisibleSize.height / 2});
    addChild(endImage_, endImage_->localZ() + kEndImageZLift);
    endImage_->setOpacity(0);
    endImage_->runAction(engine::Fade::in(kEndFadeTime));
    endTouch_ = TouchUtils::setTouchEventNode(endImage_, true);
    if (endTouch_) {
        endTouch_->setTouchCallbackFunc(TouchBase::ShortTouch, [](engine::Node*) {
            SceneBase::replaceScene<StageSelectScene>(kTransitionAnimationLoading);
        });
    }
}

void StageSelectScene::update(float dt) { SceneBase::update(dt); }

bool StageSelectScene::onTouchBegan(engine::Touch*, engine::Event*) { return false; }

// Begins normal play, or first collects a finished invasion. In that case it returns early, and
// the reply leads back through onEnterTransitionDidFinish, either to the release show or to here
// again; the steps below run once successRequest has nothing more to send.
void StageSelectScene::start() {
    setHomeMenuEnabled(true);
    UserInvasion* invasions = UserInvasion::getOrCreate();
    // The members of the first finished invasion are noted before the request goes out, for the
    // clear flash that startStageRelease may show after the reply.
    const std::vector<int> finished = invasions->getClearStageIds();
    if (!finished.empty()) {
        const UserInvasionValue* row = invasions->getValueFromPrimaryKey(finished.front());
        for (int id : {row->id1(), row->id2(), row->id3(), row->id4(), row->id5()}) invasionClearCharacters_.push_back(id);
    }
    // A finished invasion is collected first; its reply may open stages, shown as any release.
    // The reply can come after the map has gone: an earlier request's popup sent the player back
    // to the start, and the queue then lets this one go. The map is kept for it, and builds nothing.
    engine::Handle<StageSelectScene> self(this);
    if (invasions->successRequest([self] {
            if (!self->isRunning()) return;
            // Both builders skip what exists already, so this adds just the icons and roads of
            // stages the reply has opened.
            self->createStageIcon();
            self->createStageRoad();
            self->onEnterTransitionDidFinish();
            for (const auto& [id, icon] : self->stageIcons_) icon->play(FlashStageIcon::kEffectStay);
        })) {
        return;
    }
    setMapTouchEnabled(true);
    StoryManager* story = StoryManager::getOrCreate();
    // A stage id left in StoryManager means its list was open when the player went on from here,
    // so it opens again. After a release show the id is 0 and the map stays free.
    if (story->getStageId() != 0) openQuestTable(story->getStageId());
    story->ghostUpdate(this, [this](std::vector<int> appeared, std::vector<int> left) {
        callbackGhostUpdate(std::move(appeared), std::move(left));
    });
    // The release show has noted these stages. Each visit takes its note away, so a later call of
    // start does not repeat it.
    visitPendingStage(pendingKeyCharacterStage_, PHPDefine::kSub2TutorialStageSelect1);
    visitPendingStage(pendingInvasionStage_, PHPDefine::kSub2TutorialStageSelect2);
}

// Moves the avatar to a stage noted during the release show and starts the tutorial part that
// belongs to `bit`. The note is dropped even when that part has been cleared already, and then the
// avatar stays where it is.
void StageSelectScene::visitPendingStage(int& stageId, PHPDefine::Sub2Tutorial bit) {
    const int pending = stageId;
    stageId = 0;
    if (pending == 0 || sub2Cleared(bit)) return;
    auto arrived = [this, bit] {
        TutorialService::getInstance()->attachTutorialLayer(this, bit);
        // A move turns off the touches of both the map and the icons, and arrive gives back just
        // those of the icons, so the map's are restored here.
        setMapTouchEnabled(true);
    };
    // The show leaves the avatar on the last stage it opened; it does not warp to where it stands.
    if (pending == currentStageId_) {
        arrived();
        return;
    }
    setCharaView(pending, false, arrived);
}

// ---- the release show ----

void StageSelectScene::setReleaseTouchEnabled(bool enabled) {
    setMapTouchEnabled(enabled);
    setStageIconTouchEnabled(enabled);
    setHomeMenuEnabled(enabled);
    if (header_) header_->setTouchEnable(enabled);
    if (!layer_) return;
    layer_->setVisibleFromNameList({"area_select_button"}, enabled, enabled);
    // The event button stands only while event mode is open.
    if (!enabled || StoryManager::getOrCreate()->openEventMode()) {
        layer_->setVisibleFromNameList({"event_button"}, enabled, enabled);
    }
}

// Opens the release show with the clear flash. From there the steps call each other:
// releaseNextStage, revealStage and callbackFlashStageRelease repeat for each released stage,
// until the list is empty and releaseAndClearEnd runs.
void StageSelectScene::startStageRelease() {
    // With the id at 0, the call of start that follows the show opens no quest list.
    StoryManager::getOrCreate()->setStageId(0);
    setReleaseTouchEnabled(false);
    scheduleOnce(
        [this](float) {
            const std::vector<int> members = std::move(invasionClearCharacters_);
            // A moved-from vector has no promised content, so it is emptied explicitly; a later
            // release then starts without these members.
            invasionClearCharacters_.clear();
            if (FlashStoryClear* clear = FlashStoryClear::create(
                    FlashStoryClear::kStageClear, [this](engine::RefCounted*) { callbackFlashStageClear(nullptr); },
                    members)) {
                addChild(clear, clear->localZ() + kZOrderStep);
            } else {
                // Without a flash nobody would call back, so the next step is called directly and
                // the show does not stall with the touches locked.
                callbackFlashStageClear(nullptr);
            }
        },
        kReleaseStep, "stage release start");
}

// Follows the clear flash and also comes between two released stages, putting one pause of
// kReleaseStep before the next one.
void StageSelectScene::callbackFlashStageClear(engine::RefCounted*) {
    scheduleOnce([this](float) { releaseNextStage(); }, kReleaseStep, "test");
}

// Shows the front stage of the release list. The stage stays in the list until
// callbackFlashStageRelease removes it, so with 7 and 9 released, 7 goes through all the steps
// before 9 becomes the front.
void StageSelectScene::releaseNextStage() {
    const std::vector<int> released = StoryManager::getOrCreate()->getReleaseMasterIds();
    if (released.empty()) {
        releaseAndClearEnd();
        return;
    }
    const int stageId = released.front();
    const StageMasterValueEx* stage = StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId);
    // When several released stages qualify, the last one shown replaces the earlier note. start
    // visits it after the show.
    if (stage->side_story_chara_id() > 0) pendingKeyCharacterStage_ = stageId;
    if (stage->invasion_num() > 0) pendingInvasionStage_ = stageId;
    // The new road starts from the lowest stage filed under the released one; a stage no road
    // leads to is its own start.
    auto roads = stageRoads_.find(stageId);
    // Roads are filed by end stage and then by start stage, in ascending order: for a released
    // stage 5 with roads from 3 and 4, `from` is 3.
    const int from = roads == stageRoads_.end() || roads->second.empty() ? stageId : roads->second.begin()->first;
    float wait = 0;
    // If the avatar stands elsewhere, the camera first goes to the road's start. The scroll takes
    // half a step and the wait a whole one, so the view rests for the other half before the road
    // grows. If the avatar is there already, the wait is 0.
    if (from != currentStageId_ && layer_ && map_) {
        layer_->scrollToPosition(kReleaseStep / 2, map_->getStagePos(from), kEaseRate);
        wait = kReleaseStep;
    }
    scheduleOnce(
        [this, stageId](float) {
            // The camera follows the road: the scroll and the growth both last kReleaseStep, and
            // revealStage is set to run after that same time.
            if (layer_ && map_) layer_->scrollToPosition(kReleaseStep, map_->getStagePos(stageId), 1);
            auto roads = stageRoads_.find(stageId);
            if (roads != stageRoads_.end()) {
                // Every road that leads to the stage grows, not just the one the camera started
                // from.
                for (const auto& [from, road] : roads->second) {
                    road->setVisible(true);
                    road->createRoad(kReleaseStep);
                }
            }
            scheduleOnce([this, stageId](float) { revealStage(stageId); }, kReleaseStep, "stage release effect");
        },
        wait, "create road");
}

void StageSelectScene::revealStage(int stageId) {
    // No list is asked for here, since one would cover the map in the middle of the show. The
    // cheer runs on arrival and falls back to the \"wait\" motion by itself.
    setCharaView(stageId, false, [this] {
        if (avatar_) avatar_->GotoAndPlayMovieWithNextLabel("joy", "wait");
    });
    auto icon = stageIcons_.find(stageId);
    if (icon != stageIcons_.end()) {
        // createStageIcon built this icon hidden because its stage was on the release list; this
        // is where it comes into view.
        icon->second->setVisible(true);
        icon->second->play(FlashStageIcon::kEffectAppear);
    }
    if (FlashStoryRelease* release = FlashStoryRelease::create(
            FlashStoryRelease::kStage, [this](engine::RefCounted*) { callbackFlashStageRelease(nullptr); })) {
        addChild(release, release->localZ() + kZOrderStep);
    } else {
        callbackFlashStageRelease(nullptr);
    }
}

void StageSelectScene::callbackFlashStageRelease(engine::RefCounted*) {
    StoryManager* story = StoryManager::getOrCreate();
    std::vector<int> released = story->getReleaseMasterIds();
    // The check keeps erase from being given the end of an empty list, which would be undefined.
    if (!released.empty()) released.erase(released.begin());
    story->setReleaseMasterIds(released);
    if (released.empty()) {
        releaseAndClearEnd();
    } else {
        callbackFlashStageClear(nullptr);
    }
}

void StageSelectScene::releaseAndClearEnd() {
    StoryManager* story = StoryManager::getOrCreate();
    // The release data goes first, so that start and anything built afterwards no longer see a
    // release in progress.
    story->resetReleaseData();
    setReleaseTouchEnabled(true);
    engine::Handle<StageSelectScene> self(this);
    // If a conversation starts, its end pops it off and goes on to start, with the handle keeping
    // this scene alive meanwhile. If there is none, start follows at once.
    if (!story->startStoryConversation([self] {
            self->popScene();
            self->start();
        })) {
        start();
    }
}

// ---- building ----

void StageSelectScene::createStageIcon() {
    if (!map_) return;
    StoryManager* story = StoryManager::getOrCreate();
    const AreaMasterValueEx* area = AreaMaster::getOrCreate()->getValueFromPrimaryKey(story->getAreaId());
    for (int stageId : area->stage_id_list()) {
        if (stageIcons_.count(stageId) || !StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->isRelease()) {
            continue;
        }
        FlashStageIcon* icon = FlashStageIcon::create(stageId, map_, FlashStageIcon::kEffectStay);
        if (!icon) continue;
        // The tag carries the stage id to callbackStageIcon, which knows the stage by nothing
        // else.
        icon->setTag(stageId);
        icon->_touchCallback = [this, icon] { callbackStageIcon(icon); };
        // A stage still waiting for its release show gets its icon now, since roads need its
        // position, but hidden until revealStage.
        if (story->isStageRelease() && story->isReleaseMasterId(stageId)) icon->setVisible(false);
        stageIcons_[stageId] = icon;
        icon->setLocalZ(icon->localZ() + 1);
        if (TableQuestSelect* table = TableQuestSelect::create(stageId)) {
            table->setTouchCallbackFuncForTableCell(
                TouchBase::ShortTouch, [this](TableViewEx* list, engine::ui::TableCell* cell, engine::Touch* touch) {
                    callbackQuestTableCell(list, cell, touch);
                });
            // The list has no parent until openQuestTable puts it in the holder, so the handle is
            // what keeps it.
            questTables_[stageId] = engine::Handle<TableQuestSelect>(table);
        }
    }
}

// Joins each icon to those of its next stages. stageRoads_ is keyed by the stage a road leads to
// and then by the one it leaves, which lets the release show find all roads into a stage with one
// lookup.
void StageSelectScene::createStageRoad() {
    if (!map_) return;
    StoryManager* story = StoryManager::getOrCreate();
    for (const auto& [a, iconA] : stageIcons_) {
        for (int b : StageMaster::getOrCreate()->getValueFromPrimaryKey(a)->nextStageIds()) {
            // The lookup by [b] creates an entry even if no road follows, as when stage b has no
            // icon yet. The loop at the end removes such empty entries.
            if (stageRoads_[b].count(a)) continue;
            auto iconB = stageIcons_.find(b);
            if (iconB == stageIcons_.end()) continue;
            StageRoad* road = StageRoad::create(iconA->position(), iconB->second->position());
            if (!road) continue;
            map_->addChild(road, iconB->second->localZ());
            stageRoads_[b][a] = road;
            if (story->isStageRelease() && story->isReleaseMasterId(b)) road->setVisible(false);
        }
        // An icon joins the map after the roads that leave it; one that has a parent from an
        // earlier call is left alone.
        if (!iconA->parent()) iconA->addParent(map_);
    }
    // erase hands back the following iterator, so the loop steps forward in its body and has no
    // increment of its own.
    for (auto it = stageRoads_.begin(); it != stageRoads_.end();) {
        it = it->second.empty() ? stageRoads_.erase(it) : std::next(it);
    }
}

void StageSelectScene::setIconVisible(bool visible) {
    for (const auto& [id, icon] : stageIcons_) {
        if (visible) {
            icon->fadeIn(kFadeTime);
        } else {
            icon->fadeOut(kFadeTime);
        }
    }
}

void StageSelectScene::setRoadVisible(bool visible) {
    for (const auto& [b, roads] : stageRoads_) {
        for (const auto& [a, road] : roads) road->runAction(visible ? engine::Fade::in(kFadeTime) : engine::Fade::out(kFadeTime));
    }
}

void StageSelectScene::setStageIconTouchEnabled(bool enabled) {
    for (const auto& [id, icon] : stageIcons_) icon->setTouchEnabled(enabled);
}

// Puts a second icon of the stage on the scene itself instead of the map, so it keeps its place on
// the screen when the map scrolls. It takes no touches.
void StageSelectScene::createSelectedIcon(int stageId) {
    if (selectedIcon_) {
        selectedIcon_->removeFromParent();
        selectedIcon_ = nullptr;
    }
    selectedIcon_ = FlashStageIcon::create(stageId, map_, FlashStageIcon::kEffectAppear);
    if (!selectedIcon_) return;
    selectedIcon_->setTouchEnabled(false);
    selectedIcon_->setPosition({kSelectedIconX, kSelectedIconY});
    selectedIcon_->addParent(this);
}

// Plays the leaving motion only. The node and the pointer stay until createSelectedIcon replaces
// them, so a set selectedIcon_ does not mean that a list is open.
void StageSelectScene::removeSelectedIcon() {
    if (selectedIcon_) selectedIcon_->play(FlashStageIcon::kEffectDisappear);
}

// ---- the avatar ----

void StageSelectScene::setAvatarDirection(int direction) {
    avatarDirection_ = direction;
    if (avatar_) avatar_->setDirection(CharaUtil::convertDirectionNum(direction));
}

void StageSelectScene::setHomeMenuEnabled(bool enabled) {
    if (homeMenu_) homeMenu_->setButtonEnable(enabled);
}

void StageSelectScene::setMapTouchEnabled(bool enabled) {
    if (layer_) layer_->setScrollViewTouchEnabled(kScrollView, enabled);
}

// Finds where the avatar stops: beside the stage, on the side it comes from, facing the stage.
// From x 400 to a stage at x 250 it goes left and stops at 250 + kAvatarBeside; from x 100 it
// stops at 250 - kAvatarBeside. An equal x counts as coming from the left. `direction` must not be
// null.
engine::Vec2 StageSelectScene::avatarTarget(int stageId, int* direction) const {
    engine::Vec2 target = map_ ? map_->getStagePos(stageId) : engine::Vec2();
    target.y += kAvatarRaise;
    const float currentX = avatar_ ? avatar_->position().x : 0.0f;
    if (target.x < currentX) {
        target.x += kAvatarBeside;
        *direction = kFaceLeft;
    } else {
        target.x -= kAvatarBeside;
        *direction = kFaceRight;
    }
    return target;
}

// Moves the avatar to a stage by one of three ways: set down at once when no stage was current, on
// foot to a neighbour, or by warp to any other. The list request and the callback are kept in
// members until arrive uses them, so a new call replaces those of a move still under way.
void StageSelectScene::setCharaView(int stageId, bool openTable, std::function<void()> onArrive) {
    openTableAfterWalk_ = openTable;
    onArrive_ = std::move(onArrive);
    int direction = 0;
    const engine::Vec2 target = avatarTarget(stageId, &direction);
    const int from = currentStageId_;
    // The new stage counts as current from the start of the move, and also when there is no avatar
    // to show it.
    currentStageId_ = stageId;
    if (!avatar_ || !layer_) return;
    if (from == 0) {
        avatar_->setPosition(target);
        layer_->setLabelString(kStageName, StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->name());
        layer_->scrollToPosition(0, target, 1);
        setAvatarDirection(direction);
        if (onArrive_) onArrive_();
        return;
    }
    // No other stage can be chosen during the move. arrive frees the icons; the map's own touch is
    // left to the caller.
    setMapTouchEnabled(false);
    setStageIconTouchEnabled(false);
    if (StageMaster::isNextTo(stageId, from)) {
        avatar_->GotoAndPlayMovie("run2");
        setAvatarDirection(direction);
        layer_->scrollToPosition(kWalkTime + kFadeTime, target, 1);
        avatar_->runAction(engine::Series::create({engine::Move::to(kWalkTime, target), engine::Invoke::create([this] {
                                                       avatar_->GotoAndPlayMovie("wait");
                                                       arrive();
                                                   })}));
        return;
    }
    avatar_->GotoAndPlayMovie("magic_move");
    auto* scroll = layer_->searchChild<engine::ui::ScrollView>(kScrollView);
    bool visible = false;
    if (scroll) {
        // The inner container moves opposite to the view, so its negated position is the view's
        // corner on the map. With the container at x -300 and a view 640 wide, the map shows from
        // 300 to 940: an avatar at 500 is visible, one at 200 is not.
        const engine::Vec2 origin = -scroll->innerContainerPosition();
        const engine::Size& size = scroll->contentSize();
        const engine::Vec2& p = avatar_->position();
        visible = p.x >= origin.x && p.x <= origin.x + size.width && p.y >= origin.y && p.y <= origin.y + size.height;
    }
    // The landing shared by both warps: it sets the avatar down at the target and starts the
    // closing motion, whose end leads to arrive.
    auto land = [this, target, direction] {
        avatar_->setPosition(target);
        setAvatarDirection(direction);
        characterWarpEnd(0);
        avatar_->player()->stopMovie(LWFNodeEx::kRoot);
    };
    // A visible avatar vanishes before the camera leaves, and lands once the scroll is over. For
    // one out of view there is nothing to watch, so the camera sets off at once and the landing
    // waits just for the motion's event.
    if (visible) {
        avatar_->setEventhandlerWithFunc("magic_move", [this, target, land] {
            layer_->scrollToPosition(kFadeTime, target, kEaseRate);
            runAction(engine::Series::create({engine::Wait::create(kFadeTime), engine::Invoke::create(land)}));
        });
    } else {
        layer_->scrollToPosition(kFadeTime, target, kEaseRate);
        avatar_->setEventhandlerWithFunc("magic_move", land);
    }
}

void StageSelectScene::characterWarpEnd(float) {
    if (!avatar_) return;
    avatar_->setVisible(true);
    // The arrival waits for the end of the "magic_move_end" motion: the event of that name is the
    // end of the warp's first motion, which the landing has already cut short.
    avatar_->GotoAndPlayMovieWithEndFunc("magic_move_end", [this] { arrive(); });
}

// Ends a walk or a warp. The list opens before the caller's callback runs, so the callback finds
// the scene in its final state.
void StageSelectScene::arrive() {
    setStageIconTouchEnabled(true);
    if (openTableAfterWalk_) openQuestTable(currentStageId_);
    if (onArrive_) {
        // The callback may start another move, which would replace onArrive_ while it is running;
        // the copy keeps it intact.
        std::function<void()> onArrive = onArrive_;
        onArrive();
    }
}

// ---- the quest list ----

void StageSelectScene::openQuestTable(int stageId) {
    if (!layer_) return;
    questTableOpen_ = true;
    // The remembered id lets start reopen this list when the player returns, and tells the key
    // character popup which stage it is about.
    StoryManager::getOrCreate()->setStageId(stageId);
    setMapTouchEnabled(false);
    if (engine::Node* holder = layer_->searchChild(kQuestTableHolder)) {
        // This takes out the previous list and its scroll bar. The list itself survives through
        // its handle and can be added again later.
        holder->removeAllChildren();
        if (TableQuestSelect* table = questTable(stageId)) {
            holder->addChild(table);
            table->reloadData();
            if (ScrollBar* bar = ScrollBar::create(table, ScrollBar::kImagePathDefault, false, 0)) holder->addChild(bar);
        }
    }
    layer_->questSelectStart();
    setIconVisible(false);
    setRoadVisible(false);
    createSelectedIcon(stageId);
    if (avatar_) avatar_->runAction(engine::Fade::out(kFadeTime));
    layer_->setLabelString(kStageName, StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->name());
    setHomeMenuEnabled(false);
    if (!questTableTutorial()) return;
    // The list keeps still under the tutorial's hand.
    if (TableQuestSelect* table = questTable(stageId)) table->setDragScroll(false);
}

// Brings the tutorial in line with the list just opened and returns true if the list must not
// scroll. One step past kSelectQuest2Step the tutorial is attached but the list may move. Later
// steps hold it only while the first stage-select part is not cleared and updateTutorialLayer
// reports true.
bool StageSelectScene::questTableTutorial() {
    TutorialService* tutorial = TutorialService::getInstance();
    const int step = mainStep();
    if (step < kSelectQuest2Step) {
        tutorial->updateTutorialLayer();
    } else if (step == kSelectQuest2Step) {
        tutorial->skipToSelectQuest2();
        tutorial->attachTutorialLayer(this);
    } else if (step == kSelectQuest2Step + 1) {
        tutorial->attachTutorialLayer(this);
        return false;
    } else if (sub2Cleared(PHPDefine::kSub2TutorialStageSelect1) || !tutorial->updateTutorialLayer()) {
        return false;
    }
    return true;
}

void StageSelectScene::callbackStageSelectButton(engine::Node*) {
    if (!layer_) return;
    questTableOpen_ = false;
    // With the id back at 0, a later start leaves the list closed.
    StoryManager::getOrCreate()->setStageId(0);
    layer_->questSelectCancel();
    setIconVisible(true);
    setRoadVisible(true);
    removeSelectedIcon();
    if (avatar_) avatar_->runAction(engine::Fade::in(kFadeTime));
    setHomeMenuEnabled(true);
    if (mainStep() <= kSelectQuest2Step + 1) TutorialService::getInstance()->updateTutorialLayer();
}

void StageSelectScene::callbackQuestTableCell(engine::ui::TableView*, engine::ui::TableCell* cell, engine::Touch*) {
    // The flag drops as soon as closing begins, so a cell touched while the list is on its way out
    // does nothing.
    if (!questTableOpen_ || !cell) return;
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    const int questId = cell->tag();
    StoryManager* story = StoryManager::getOrCreate();
    // A refused entry ends here, before the quest is stored and before any timer or request is
    // dropped.
    if (!story->checkQuestEntry(this, questId)) return;
    story->setQuestId(questId);
    // Timers such as those of afterIdle and the HTTP client are ended before the scene is
    // replaced. The stage id is kept, so coming back opens this list again.
    unscheduleAll();
    HttpClientEx::destroyInstance();
    SceneBase::replaceScene(kFriendSelectScreen, {}, kTransitionAnimationLoading);
}

// ---- the other touches ----

void StageSelectScene::callbackStageIcon(engine::Node* sender) {
    if (!sender) return;
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    const int stageId = sender->tag();
    if (StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->isInvasion()) {
        // A row for the stage means the invasion is under way, so the popup with the escape button
        // opens; without one, the popup for choosing members does.
        if (UserInvasion::getOrCreate()->findValue(stageId)) {
            if (invasionNowPopup_) invasionNowPopup_->removeFromParent();
            invasionNowPopup_ = PopUpInvasionNow::create();
            if (!invasionNowPopup_) return;
            invasionNowPopup_->setCommonButtonCallbackShort(
                "escape_button", [this](engine::Node* button) { callbackInvasionEscape(button); });
            addChild(invasionNowPopup_, invasionNowPopup_->localZ() + kZOrderStep);
            invasionNowPopup_->open(stageId);
            return;
        }
        if (invasionPopup_) invasionPopup_->removeFromParent();
        invasionPopup_ = PopUpInvasion::create();
        if (!invasionPopup_) return;
        invasionPopup_->setCommonButtonCallbackShort("add_button",
                                                     [this](engine::Node* button) { callbackInvasionPopUp(button); });
        addChild(invasionPopup_, invasionPopup_->localZ() + kZOrderStep);
        invasionPopup_->open(stageId);
        if (!sub2Cleared(PHPDefine::kSub2TutorialStageSelect2)) TutorialService::getInstance()->updateTutorialLayer();
        return;
    }
    // The avatar is here already, so the list opens directly with no move to wait for.
    if (stageId == currentStageId_) {
        if (layer_ && map_) layer_->scrollToPosition(kFadeTime, map_->getStagePos(stageId), 1);
        openQuestTable(stageId);
        return;
    }
    setCharaView(stageId, true, {});
}

void StageSelectScene::callbackAreaSelectButton(engine::Node*) {
    unscheduleAll();
    HttpClientEx::destroyInstance();
    // Both this scene's area and, with the replacement, its map are given up, so the area
    // selection starts with none chosen.
    StoryManager::getOrCreate()->setAreaId(0);
    SceneBase::replaceScene(SceneFactory::kAreaSelect, {}, kTransitionAnimationLoading);
}

void StageSelectScene::callbackEventButton(engine::Node*) {
    SceneBase::replaceScene(kEventEntranceScreen, {{"return", engine::Value(1)}}, kTransitionAnimationLoading);
}

void StageSelectScene::callbackKeyCharacterButton(engine::Node*) {
    if (!keyCharacterPopup_) return;
    // The popup is made once in onEnter, so it is filled anew at each opening with the stage whose
    // list is open.
    keyCharacterPopup_->setData(StoryManager::getOrCreate()->getStageId());
    keyCharacterPopup_->open();
    if (!sub2Cleared(PHPDefine::kSub2TutorialStageSelect1)) TutorialService::getInstance()->updateTutorialLayer();
}

void StageSelectScene::callbackGhostUpdate(std::vector<int> appeared, std::vector<int> left) {
    // While a list is open its stage shows twice, on the map and as the selected icon, and both
    // need the effect. The flag is tested too, because the selected icon outlives the closing of
    // the list.
    const bool selectedToo = questTableOpen_ && selectedIcon_;
    for (int stageId : appeared) {
        auto it = stageIcons_.find(stageId);
        if (it == stageIcons_.end()) continue;
        it->second->setGhostEffect(FlashStageIcon::kEffectAppear);
        if (selectedToo && currentStageId_ == stageId) selectedIcon_->setGhostEffect(FlashStageIcon::kEffectAppear);
    }
    for (int stageId : left) {
        auto it = stageIcons_.find(stageId);
        if (it == stageIcons_.end()) continue;
        it->second->setGhostEffectEnd();
        if (selectedToo && currentStageId_ == stageId) selectedIcon_->setGhostEffectEnd();
    }
}

// ---- the invasions ----

void StageSelectScene::afterIdle(const std::string& key, std::function<void()> then) {
    schedule(
        [this, key, then](float) {
            if (HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateBusy) return;
            unschedule(key);
            then();
        },
        kIdlePoll, key);
}

void StageSelectScene::callbackInvasionPopUp(engine::Node*) {
    if (!invasionPopup_) return;
    const std::map<int, int> chosen = invasionPopup_->getCharaList();
    std::vector<int> members;
    for (const auto& [slot, uId] : chosen) members.push_back(uId);
    // The stage and the chosen members are read from the popup before it closes. The request runs
    // while the leaving flash plays, and the icons replay only when both are over.
    UserInvasion::getOrCreate()->entryRequest(invasionPopup_->getStageID(), chosen);
    invasionPopup_->close();
    auto replay = [this](engine::RefCounted*) {
        afterIdle("invasion start", [this] {
            for (const auto& [id, icon] : stageIcons_) icon->play(FlashStageIcon::kEffectStay);
        });
    };
    if (FlashQuestLeave* flash = FlashQuestLeave::create(members, replay)) {
        addChild(flash, flash->localZ() + kZOrderStep);
    } else {
        replay(nullptr);
    }
}

void StageSelectScene::callbackInvasionEscape(engine::Node*) {
    if (!invasionNowPopup_) return;
    const int stageId = invasionNowPopup_->getStageID();
    auto replay = [this](engine::RefCounted*) {
        afterIdle("invasion escape", [this] {
            // The popup stays open behind the flash and closes when the client is idle again,
            // together with the icons' replay.
            if (invasionNowPopup_) invasionNowPopup_->close();
            for (const auto& [id, icon] : stageIcons_) icon->play(FlashStageIcon::kEffectStay);
        });
    };
    FlashInvasionEscape* flash = FlashInvasionEscape::create(stageId, replay);
    if (flash) addChild(flash, flash->localZ() + kZOrderStep);
    UserInvasion::getOrCreate()->escapeRequest(stageId);
    // The flash is made before the request goes out, but the fallback comes after it, so that the
    // wait covers the escape request too.
    if (!flash) replay(nullptr);
}
