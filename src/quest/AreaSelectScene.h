#pragma once

#include <map>
#include <vector>

#include "core/SceneBase.h"

namespace engine {
class Node;
class Touch;
class Event;
}  // namespace engine
class AreaSelectSceneLayer;
class AreaSelectSceneMap;
class FlashAreaIcon;
class FlashAreaSelection;
class HeaderEx;
class PopUpClearReward;

// The area map of one continent (StoryManager's): its released areas as icons, clouds over the
// unopened ones on the first continent, what a clear opened at area level, ghost marks, and the
// road from a tapped area to its stage map (through its opening conversation, once). Its side
// buttons switch to the hard or normal form, jump to the newest stage, and open character
// quests, the event entrance and the clear rewards. In the quest state's recollection mode a
// tapped area opens the replay's stage list instead.
class AreaSelectScene : public SceneBase {
public:
    // The screen's SceneFactory name (SceneFactory::kAreaSelect).
    static constexpr const char* kScreenName = "area-select";
    // The screens it leads to, by their SceneFactory names.
    static constexpr const char* kHomeScreen = "home";
    static constexpr int kHomeViewMain = 3;
    // The main tutorial runs on the map below this step; the area map's own tutorial from this
    // player level.
    static constexpr int kTutorialMainStepLimit = 3;
    static constexpr int kAreaTutorialLevel = 20;
    static constexpr const char* kCharacterQuestScreen = "chara-quest-select";
    static constexpr const char* kEventEntranceScreen = "event-entrance";
    static constexpr const char* kRecollectionScreen = "recollection";
    static constexpr const char* kRecollectionStageSelectScreen = "recollection-stage-select";
    static constexpr float kReleaseStartDelay = 1.0f;
    static constexpr float kIconFadeTime = 1.0f;
    static constexpr int kCharacterQuestTutorialLevel = 20;

    static AreaSelectScene* create() { return engine::createObject<AreaSelectScene>(); }
    AreaSelectScene();
    ~AreaSelectScene() override;

    // lifecycle, in the base's slot order
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool sceneLoadStateStart();

    // touch handlers
    void callbackAreaIcon(engine::Node* sender);
    void callbackReturnButton(engine::Node* sender);
    void callbackModeChangeButton(engine::Node* sender);
    void callbackClearRewardButton(engine::Node* sender);
    void callbackEventButton(engine::Node* sender);
    void callbackNewButton(engine::Node* sender);
    void callbackCharaButton(engine::Node* sender);

    // the release show
    void startAreaRelease();
    void callbackFlashAreaClear(engine::Node* sender);
    void callbackFlashAreaRelease(engine::Node* sender);
    // Both lists hold the ids the ghost table is keyed by, read as stage ids.
    void callbackGhostUpdate(std::vector<int> appeared, std::vector<int> left);
    void setIconTouchEnabled(bool enabled);

    // what the screen shows (null before the first entry)
    AreaSelectSceneLayer* layer() const { return layer_; }
    AreaSelectSceneMap* map() const { return map_; }
    const std::map<int, FlashAreaIcon*>& areaIcons() const { return areaIcons_; }
    FlashAreaSelection* areaSelection() const { return areaSelection_; }
    PopUpClearReward* clearRewardPopup() const { return clearRewardPopup_; }
    HeaderEx* headerFrame() const { return headerFrame_; }

private:
    AreaSelectSceneLayer* layer_ = nullptr;          // a child
    AreaSelectSceneMap* map_ = nullptr;              // in the layer's scroll view
    std::map<int, FlashAreaIcon*> areaIcons_;        // on the map
    FlashAreaSelection* areaSelection_ = nullptr;    // on the map, or none
    PopUpClearReward* clearRewardPopup_ = nullptr;   // a child
    HeaderEx* headerFrame_ = nullptr;                // a child
};
