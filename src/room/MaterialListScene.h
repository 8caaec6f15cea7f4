#pragma once

#include <functional>
#include <vector>

#include "core/SceneBase.h"
#include "room/LandItemListLayout.h"

class CSLoaderEx;
class MaterialList;
class MaterialSortPopup;
class ScrollBar;

// The warehouse's material list (mode 0: a tap opens the detail, with selling and sorting) and
// the evolution's material picker (mode 1: only the materials asked for, an owned one's tap is
// handed back to the caller and the picker pops).
class MaterialListScene : public SceneBase {
public:
    enum ShowMode : int {
        kShowModeWarehouse = 0,
        kShowModePicker = 1,
    };
    using SelectCallback = std::function<void(int materialId)>;

    static constexpr const char* kFile = LandItemListLayout::kFile;
    // The caption of the count of materials held.
    static constexpr const char* kCountTitle = LandItemListLayout::kMaterialCountTitle;

    // The warehouse list.
    static engine::Scene* createScene() { return createScene(kShowModeWarehouse, {}, {}); }
    static engine::Scene* createScene(ShowMode mode, SelectCallback callback, const std::vector<int>& materialIds);
    static MaterialListScene* create() { return create(kShowModeWarehouse, {}, {}); }
    static MaterialListScene* create(ShowMode mode, SelectCallback callback, const std::vector<int>& materialIds);
    bool init(ShowMode mode, SelectCallback callback, const std::vector<int>& materialIds);
    using SceneBase::init;
    MaterialListScene() = default;

    bool sceneLoadStateLayout();
    void onEnter() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    void callbackSellButton();
    void callbackSortButton();
    void callbackReturn();
    void callbackTouch(int materialId);
    void callbackSort(int key);

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    MaterialList* getList() const { return list_; }
    MaterialSortPopup* getSortPopup() const { return sortPopup_; }
    ShowMode getMode() const { return mode_; }

private:
    void refresh();

    CSLoaderEx* layout_ = nullptr;            // child
    MaterialList* list_ = nullptr;            // child of the layout
    MaterialSortPopup* sortPopup_ = nullptr;  // child; the warehouse list only
    ScrollBar* scrollBar_ = nullptr;          // child of the list's holder
    ShowMode mode_ = kShowModeWarehouse;
    SelectCallback selectCallback_;
    std::vector<int> materialIds_;
};
