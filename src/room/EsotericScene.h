#pragma once

#include <functional>

#include "core/SceneBase.h"
#include "quest/QuestLeaveScene.h"

class EsotericSceneLayer;

// The set esoteric skill, with the button that opens the list of owned skills. The room view
// and the departure's error popup open it in place of the running screen.
class EsotericScene : public SceneBase {
public:
    static constexpr const char* kScreenName = QuestLeaveScene::kEsotericScreen;
    static constexpr const char* kHomeScreen = "home";

    static EsotericScene* create() { return engine::createObject<EsotericScene>(); }
    bool init() override;
    EsotericScene() = default;

    // The first load state of the main character's screens: not ready while the API client has
    // a request queued or in flight; then the update check goes out and the screen is ready.
    static bool updateCheckState();
    bool sceneLoadStateStart() { return updateCheckState(); }
    // While requests sent from a screen that has popped are still out, a cover over the screen
    // below; `redraw` runs once they are answered or given up, so that the screen shows what the
    // tables hold then (a wear or a set put back by its undo). Nothing when the client is idle.
    static void redrawAfterRequests(SceneBase* screen, std::function<void()> redraw);
    void onEnter() override;
    void callbackEsotericChangeButton();
    void callbackHomeButton();

    EsotericSceneLayer* getLayout() const { return layer_; }

private:
    EsotericSceneLayer* layer_ = nullptr;  // child
};
