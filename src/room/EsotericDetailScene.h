#pragma once

#include "core/SceneBase.h"

class EsotericDetailSceneLayer;

// One owned esoteric skill in full, with a button that sets it. Pushed by a hold on a row of the
// esoteric list; every way out pops it. It has no screen frame: the list below keeps its own.
class EsotericDetailScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "esoteric-detail";

    static engine::Scene* createScene(int esotericId) { return inPlainScene(create(esotericId)); }
    static EsotericDetailScene* create(int esotericId) { return engine::createObject<EsotericDetailScene>(esotericId); }
    // Only a screen made with an id is a screen.
    bool init() override { return false; }
    bool init(int esotericId);
    EsotericDetailScene() = default;

    bool sceneLoadStateStart();
    void onEnter() override;
    void callbackSetButton();
    void callbackReturnButton();

    int getEsotericId() const { return esotericId_; }
    EsotericDetailSceneLayer* getLayout() const { return layer_; }

private:
    int esotericId_ = 0;
    EsotericDetailSceneLayer* layer_ = nullptr;  // child
};
