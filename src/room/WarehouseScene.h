#pragma once

#include "core/SceneBase.h"

class CSLoaderEx;
class ScrollBar;
class WarehouseSceneTable;

// The land map's warehouse: the menu of the player's inventories. Equipment and avatars are
// pushed over it and pop back to it; materials, important items and cards replace it, and their
// return buttons open it again. Its return button goes back to the land map.
class WarehouseScene : public SceneBase {
public:
    static constexpr const char* kFile = "csb/land/LandWarehouseSceneLayer.csb";
    // The screens of the libraries above, by name: the land map and the avatar box ("warehouse":
    // opened from here).
    static constexpr const char* kLandScreen = "land";
    static constexpr const char* kAvatarListScreen = "avatar-list";

    static WarehouseScene* create() { return engine::createObject<WarehouseScene>(); }
    bool init() override;
    WarehouseScene() = default;

    bool sceneLoadStateLayout();
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }
    void callbackReturn(engine::Node* sender);
    // A short tap on a row of the menu.
    void callbackRow(int buttonKind);

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    WarehouseSceneTable* getTable() const { return table_; }

private:
    CSLoaderEx* layout_ = nullptr;          // child
    WarehouseSceneTable* table_ = nullptr;  // child of the layout's frame
    ScrollBar* scrollBar_ = nullptr;        // child of the layout's frame
};
