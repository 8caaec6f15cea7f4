#pragma once

#include <functional>

#include "core/SceneBase.h"
#include "equipment/EquipList.h"

class CSLoaderEx;
class EquipSortPopup;
class MakeDetailPopup;
class MakeList;

// The blacksmith's recipe list, pushed over the blacksmith: a tap on a recipe that can be made
// decides it and pops back, a greyed recipe or a hold opens its detail, the return button pops
// back without deciding. It sorts with the equipment sort popup (and its saved choice), the
// refining and date keys disabled.
class MakeListScene : public SceneBase {
public:
    using DecideCallback = std::function<void(int equipmentId)>;
    static constexpr const char* kFile = "csb/equip/EquipMakeListSceneLayer.csb";

    static engine::Scene* createScene(DecideCallback decide);
    static MakeListScene* create(DecideCallback decide);
    bool init(DecideCallback decide);
    using SceneBase::init;
    MakeListScene() = default;

    bool sceneLoadStateLayerLoad();
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }
    void onTouchEnded(engine::Touch*, engine::Event*) override {}

    void callBackSortBtn();
    void callBackReturn();
    void callbackTableShort(int equipmentId);
    void callbackTableLong(int equipmentId);
    void callbackSort(EquipList::SortKey key);

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    MakeList* getList() const { return list_; }
    MakeDetailPopup* getDetailPopup() const { return detailPopup_; }
    EquipSortPopup* getSortPopup() const { return sortPopup_; }

private:
    CSLoaderEx* layout_ = nullptr;           // child
    MakeList* list_ = nullptr;               // child of the layout
    MakeDetailPopup* detailPopup_ = nullptr; // child
    EquipSortPopup* sortPopup_ = nullptr;    // child
    DecideCallback decide_;
};
