#pragma once

#include "core/SceneBase.h"
#include "quest/QuestLeaveScene.h"
#include "room/RoomRequests.h"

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

    bool sceneLoadStateStart() { return RoomRequests::updateCheckWhenNothingOut(); }
    void onEnter() override;
    void callbackEsotericChangeButton();
    void callbackHomeButton();

    EsotericSceneLayer* getLayout() const { return layer_; }

private:
    EsotericSceneLayer* layer_ = nullptr;  // child
};
