#pragma once

#include "core/SceneBase.h"
#include "quest/QuestLeaveScene.h"

class EsotericList;
class EsotericListSceneLayer;
class PopUpEsotericSetError;
class PopUpEsotericSort;
class ScrollBar;
class TableViewEx;
namespace engine {
class Touch;
namespace ui {
class TableCell;
}
}  // namespace engine

// The owned esoteric skills with their sort: a tap sets a skill the intelligence reaches and
// pops back (the screen below reads the new id from the status record), a hold opens its detail,
// a button the chaos words. Pushed by the set skill's screen and the departure.
class EsotericListScene : public SceneBase {
public:
    static constexpr const char* kScreenName = QuestLeaveScene::kEsotericListScreen;

    static EsotericListScene* create() { return engine::createObject<EsotericListScene>(); }
    bool init() override;
    EsotericListScene() = default;

    bool sceneLoadStateStart();
    void onEnter() override;
    void callbackChaosWordButton();
    void callbackSortButton();
    void callbackReturnButton();
    void callbackTableCell(TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch);

    // state
    EsotericListSceneLayer* getLayout() const { return layer_; }
    EsotericList* getList() const { return list_; }
    PopUpEsotericSetError* getSetErrorPopup() const { return setError_; }
    PopUpEsotericSort* getSortPopup() const { return sort_; }

private:
    EsotericListSceneLayer* layer_ = nullptr;  // child
    EsotericList* list_ = nullptr;             // child of "table_bg"
    ScrollBar* scrollBar_ = nullptr;           // child of "table_bg"
    PopUpEsotericSetError* setError_ = nullptr;  // child
    PopUpEsotericSort* sort_ = nullptr;          // child
};
