#pragma once

#include "core/SceneBase.h"

class AvatarList;
class PopUpAvatarSort;
class ScrollBar;
class SewingAvatarListSceneLayer;

// The sewing's avatar picker: the base first (any kind), then the copy (of the base's kind); the
// chosen ones greyed. Each choice pushes the sewing screen, whose sections pop back here to choose
// again. The home's room view puts it in its place, and that starts a new choice.
class SewingAvatarListScene : public SceneBase {
public:
    static SewingAvatarListScene* create() { return engine::createObject<SewingAvatarListScene>(); }
    bool init() override;
    SewingAvatarListScene() = default;

    bool sceneLoadStateStart();
    void onEnter() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    void callbackSortButton();
    void callbackHomeButton();
    void callbackReturnButton();
    void callbackAvatarListCell(int row, int column);
    void callbackPopUpSortEnd();

    // state
    SewingAvatarListSceneLayer* getLayout() const { return layer_; }
    AvatarList* getList() const { return list_; }
    PopUpAvatarSort* getSortPopup() const { return sortPopup_; }

private:
    void buildLayout();
    void pushSewing();

    SewingAvatarListSceneLayer* layer_ = nullptr;  // child
    AvatarList* list_ = nullptr;                   // child of the layer's "table_bg"
    ScrollBar* scrollBar_ = nullptr;               // child of the layer's "table_bg"
    PopUpAvatarSort* sortPopup_ = nullptr;         // child
};
