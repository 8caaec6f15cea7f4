#pragma once

#include <vector>

#include "core/SceneBase.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine
class ResultSceneLayer;

// The screen after a won quest battle, and after a skipped one: it sends the result, lets its
// layer count up what the battle brought, and when the layer ends leads the player through the
// clear conversation and a resource download to the map that fits the quest and what the clear
// opened. The battle and the departure's skip reach it by its SceneFactory name; it reads the
// quest from StoryManager.
class ResultScene : public SceneBase {
public:
    // The screen's SceneFactory name.
    static constexpr const char* kScreenName = "result";
    // The lists a character, evolution or event quest returns to, by their SceneFactory names
    // (they stand beside or above the quest flow).
    static constexpr const char* kCharacterQuestSelectScreen = "character-quest-select";
    static constexpr const char* kEvolutionQuestScreen = "evolution-quest";
    static constexpr const char* kEventQuestSelectScreen = "event-quest-select";
    static constexpr const char* kPointRewardConfPath = "/event/point_reward_conf.php";
    // The sky a quest without one of its own plays over.
    static constexpr int kDefaultSkyId = 1;

    static ResultScene* create() { return engine::createObject<ResultScene>(); }
    ResultScene();
    ~ResultScene() override;

    // lifecycle, in the base's slot order
    void onEnter() override;
    void update(float dt) override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Ready once the result request has been answered; starts the layer's count-up then.
    bool sceneLoadStateStart();

    // The story road out: to the map of the continent, area and stage (0 for "none").
    void replaceScene(int continentId, int areaId, int stageId);

    // what the screen shows and knows (the layer is null before init)
    ResultSceneLayer* layer() const { return layer_; }
    const std::vector<int>& questIdsBefore() const { return questIdsBefore_; }
    bool isFirstClear() const { return firstClear_; }
    // True once the layer's end has sent the player on its road.
    bool hasLeft() const { return left_; }

private:
    // The quest's clear conversation, if due, then the download, then `next`.
    void conversationOrDownload(std::function<void()> next);
    void leaveByStoryRoad();

    ResultSceneLayer* layer_ = nullptr;  // a child
    std::vector<int> questIdsBefore_;
    bool firstClear_ = false;
    bool firstEntry_ = true;
    bool left_ = false;
};
