#pragma once

#include "core/SceneBase.h"

namespace engine {
class Touch;
class Event;
}  // namespace engine
class ContinentSelectSceneLayer;

// The root of the story map once the player has quests in more than one continent. A plain
// screen here: its layout under the common frame, left through the frame's home menu. Entering
// it clears the current-quest state, release data included.
class ContinentSelectScene : public SceneBase {
public:
    // The screen's SceneFactory name (SceneFactory::kContinentSelect).
    static constexpr const char* kScreenName = "continent-select";

    static ContinentSelectScene* create() { return engine::createObject<ContinentSelectScene>(); }
    ContinentSelectScene() = default;
    ~ContinentSelectScene() override = default;

    // lifecycle, in the base's slot order
    void onEnter() override;
    void update(float dt) override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool sceneLoadStateStart();

    ContinentSelectSceneLayer* layer() const { return layer_; }

private:
    ContinentSelectSceneLayer* layer_ = nullptr;  // a child
};
