#pragma once

#include "core/SceneBase.h"
#include "room/LandItemListLayout.h"

class CSLoaderEx;
class UseItemList;
class ScrollBar;

// The warehouse's important items: the grid of the items held with their count, no sorting and
// no selling; a tap opens the item's detail and the return button goes back to the warehouse.
class UseItemListScene : public SceneBase {
public:
    static constexpr const char* kFile = LandItemListLayout::kFile;

    static UseItemListScene* create() { return engine::createObject<UseItemListScene>(); }
    bool init() override;
    UseItemListScene() = default;

    bool sceneLoadStateLayout();
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }
    void callbaclReturn(engine::Node* sender);

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    UseItemList* getList() const { return list_; }

private:
    CSLoaderEx* layout_ = nullptr;    // child
    UseItemList* list_ = nullptr;     // child of the layout
    ScrollBar* scrollBar_ = nullptr;  // child of the list's holder
};
