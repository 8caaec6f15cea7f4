#pragma once

#include "land/LandSceneBase.h"
#include "land/LandScreenNames.h"

class CSLoaderEx;

// The mini-game facility of the land map: the bird game's best score on its panel
// "mini_game01", and a touch that starts and ends on the panel starts the game in its land form,
// whose exit button returns here. Its return button goes back to the map.
class LandMiniGameScene : public LandSceneBase {
public:
    static constexpr const char* kScreenName = LandScreenNames::kMiniGame;
    static constexpr const char* kLayoutFile = "csb/land/LandMiniGameScene.csb";
    static constexpr const char* kPanel = "mini_game01";

    static LandMiniGameScene* create() { return engine::createObject<LandMiniGameScene>(); }
    bool init() override;
    LandMiniGameScene() = default;

    bool sceneLoadStateLayout();
    void callbackReturn(engine::Node* sender) override;
    void attachMiniGameTouchListener();

    CSLoaderEx* getLayout() const { return layout_; }

private:
    // A tap on the panel opens the mini-game.
    bool onPanelTouchBegan(engine::Touch* touch, engine::Event* event);
    void onPanelTouchEnded(engine::Touch* touch, engine::Event* event);
    // Whether a world point lies in the panel's bounding box, in its parent's space.
    bool onPanel(const engine::Vec2& world) const;

    CSLoaderEx* layout_ = nullptr;  // child
};
