#pragma once

#include "core/SceneBase.h"

class ChaosWordList;
class ChaosWordListSceneLayer;
class ScrollBar;

// The chaos word collection, view-only: every word of the master table, the owned ones written
// out. Pushed by the esoteric list; its return button and the back key pop it.
class ChaosWordListScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "chaos-words";

    static ChaosWordListScene* create() { return engine::createObject<ChaosWordListScene>(); }
    bool init() override;
    ChaosWordListScene() = default;

    bool sceneLoadStateStart();
    void onEnter() override;
    void callbackReturnButton();

    ChaosWordListSceneLayer* getLayout() const { return layer_; }
    ChaosWordList* getList() const { return list_; }

private:
    ChaosWordListSceneLayer* layer_ = nullptr;  // child
    ChaosWordList* list_ = nullptr;             // child of "table_bg"
    ScrollBar* scrollBar_ = nullptr;            // child of "table_bg"
};
