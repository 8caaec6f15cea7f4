#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/PHPDefine.h"
#include "core/SceneBase.h"
#include "engine/RefCounted.h"

namespace engine {
class Node;
class Sprite;
class Touch;
class Event;
namespace ui {
class TableView;
class TableCell;
}  // namespace ui
}  // namespace engine
class AvatarCharaView;
class FlashStageIcon;
class Header;
class HeaderEx;
class HomeMenu;
class PopUpInvasion;
class PopUpInvasionNow;
class PopUpSideStoryKeyCharacter;
class StageRoad;
class StageSelectSceneLayer;
class StageSelectSceneMap;
class TableQuestSelect;
class TouchUtils;

// The stage map of one area: the area's released stages as icons joined by roads, the player's
// avatar on the stage where the player stands, and the quest list of the stage the avatar walks
// or warps to. A quest tap runs the quest state's entry gate and, when it passes, leads on to the
// support selection. The area comes from StoryManager; a stage id held there reopens its list.
class StageSelectScene : public SceneBase {
public:
    // The screen's SceneFactory name.
    static constexpr const char* kScreenName = "stage-select";
    // The screens it leads to, by their SceneFactory names (they stand above or beside it).
    static constexpr const char* kFriendSelectScreen = "friend-select";
    static constexpr const char* kEventEntranceScreen = "event-entrance";
    // The checks for an idle game-API client after an invasion's animation, every kIdlePoll s.
    static constexpr float kIdlePoll = 0.1f;
    static constexpr const char* kEndImage = "image/storyV2/end.png";
    static constexpr int kZOrderStep = 4;
    static constexpr int kAvatarZLift = 2;
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kWalkTime = 1.0f;
    static constexpr float kReleaseStep = 1.0f;
    static constexpr float kEaseRate = 2.0f;
    static constexpr float kAvatarScale = 0.17f;
    // The avatar stops this far beside the icon it goes to, raised by kAvatarRaise.
    static constexpr float kAvatarBeside = 30.0f;
    static constexpr float kAvatarRaise = 10.0f;
    // Facing directions of the avatar.
    static constexpr int kFaceLeft = 1;
    static constexpr int kFaceRight = 2;
    static constexpr float kSelectedIconX = 75.0f;
    static constexpr float kSelectedIconY = 50.0f;
    static constexpr float kEndFadeTime = 1.0f;
    static constexpr int kEndImageZLift = 100;
    static constexpr int kBgmCue = 3;
    // The main tutorial attaches on entry up to this step; the quest list's step hands over to
    // the second quest-selection script at kSelectQuest2Step.
    static constexpr int kTutorialAttachStep = 2;
    static constexpr int kSelectQuest2Step = 4;

    static StageSelectScene* create() { return engine::createObject<StageSelectScene>(); }
    StageSelectScene();
    ~StageSelectScene() override;

    // lifecycle, in the base's slot order
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool sceneLoadStateStart();
    // The end of the entry: opens the held stage's list, then the ghosts.
    void start();

    // The show of what a clear opened (release kind 3): the clear animation, then for each
    // released stage its road drawn, the avatar and the icon, and the release animation; then
    // the conversation that is due and `start`. Touch stays off throughout.
    void startStageRelease();
    void callbackFlashStageClear(engine::RefCounted* sender);
    void callbackFlashStageRelease(engine::RefCounted* sender);
    void releaseAndClearEnd();

    // the avatar and the lists
    void openQuestTable(int stageId);
    // Places the avatar on its first call, else runs (neighbours) or warps (others) it there;
    // openTable opens the stage's list on arrival, onArrive runs then.
    void setCharaView(int stageId, bool openTable, std::function<void()> onArrive);
    void characterWarpEnd(float);

    // touch handlers
    void callbackStageIcon(engine::Node* sender);
    void callbackQuestTableCell(engine::ui::TableView* table, engine::ui::TableCell* cell, engine::Touch* touch);
    void callbackAreaSelectButton(engine::Node* sender);
    void callbackStageSelectButton(engine::Node* sender);
    void callbackKeyCharacterButton(engine::Node* sender);
    void callbackEventButton(engine::Node* sender);
    void callbackGhostUpdate(std::vector<int> appeared, std::vector<int> left);
    // the invasions: the team popup's send button, the running invasion's withdraw button
    void callbackInvasionPopUp(engine::Node* sender);
    void callbackInvasionEscape(engine::Node* sender);

    // building
    void createStageIcon();
    void createStageRoad();
    void setIconVisible(bool visible);
    void setRoadVisible(bool visible);
    void setStageIconTouchEnabled(bool enabled);
    void createSelectedIcon(int stageId);
    void removeSelectedIcon();

    // what the screen shows (null before the first entry)
    StageSelectSceneLayer* layer() const { return layer_; }
    StageSelectSceneMap* map() const { return map_; }
    AvatarCharaView* avatar() const { return avatar_; }
    const std::map<int, FlashStageIcon*>& stageIcons() const { return stageIcons_; }
    const std::map<int, std::map<int, StageRoad*>>& stageRoads() const { return stageRoads_; }
    TableQuestSelect* questTable(int stageId) const;
    FlashStageIcon* selectedIcon() const { return selectedIcon_; }
    engine::Sprite* endImage() const { return endImage_; }
    HeaderEx* headerFrame() const { return headerFrame_; }
    int currentStageId() const { return currentStageId_; }
    bool isQuestTableOpen() const { return questTableOpen_; }
    int avatarDirection() const { return avatarDirection_; }
    const std::vector<int>& invasionClearCharacters() const { return invasionClearCharacters_; }
    PopUpInvasion* invasionPopup() const { return invasionPopup_; }
    PopUpInvasionNow* invasionNowPopup() const { return invasionNowPopup_; }
    int pendingKeyCharacterStage() const { return pendingKeyCharacterStage_; }
    int pendingInvasionStage() const { return pendingInvasionStage_; }

private:
    void setAvatarDirection(int direction);
    void releaseNextStage();
    void revealStage(int stageId);
    void setReleaseTouchEnabled(bool enabled);
    void arrive();
    void setHomeMenuEnabled(bool enabled);
    void setMapTouchEnabled(bool enabled);
    void showEndImage();
    engine::Vec2 avatarTarget(int stageId, int* direction) const;
    // The tutorial's step when a list opens; true when the list is to keep still.
    bool questTableTutorial();
    // Once the game-API client is idle (checked every kIdlePoll s under `key`), runs `then`.
    void afterIdle(const std::string& key, std::function<void()> then);
    // The avatar goes to a stage the show opened, and its sub tutorial starts unless seen.
    void visitPendingStage(int& stageId, PHPDefine::Sub2Tutorial bit);

    StageSelectSceneLayer* layer_ = nullptr;  // a child
    StageSelectSceneMap* map_ = nullptr;      // in the layer's scroll view
    std::map<int, FlashStageIcon*> stageIcons_;  // on the map
    // The road between A and B, filed under B (one of A's next stages), then A.
    std::map<int, std::map<int, StageRoad*>> stageRoads_;  // on the map
    std::map<int, engine::Handle<TableQuestSelect>> questTables_;
    FlashStageIcon* selectedIcon_ = nullptr;  // a child while a list is open
    AvatarCharaView* avatar_ = nullptr;       // on the map
    engine::Sprite* endImage_ = nullptr;      // a child while the ending picture shows
    std::shared_ptr<TouchUtils> endTouch_;    // the ending picture's tap
    int currentStageId_ = 0;
    int avatarDirection_ = 0;
    bool openTableAfterWalk_ = false;
    std::function<void()> onArrive_;
    bool questTableOpen_ = false;
    // The characters of the invasion being collected, for the clear show.
    std::vector<int> invasionClearCharacters_;
    // Stages the show opened that the avatar visits once the map is the player's (0: none).
    int pendingKeyCharacterStage_ = 0;
    int pendingInvasionStage_ = 0;
    PopUpSideStoryKeyCharacter* keyCharacterPopup_ = nullptr;  // a child
    PopUpInvasion* invasionPopup_ = nullptr;                  // a child, built anew on each use
    PopUpInvasionNow* invasionNowPopup_ = nullptr;            // a child, built anew on each use
    HeaderEx* headerFrame_ = nullptr;                         // a child
    Header* header_ = nullptr;                                // of the frame
    HomeMenu* homeMenu_ = nullptr;                            // of the frame
};
