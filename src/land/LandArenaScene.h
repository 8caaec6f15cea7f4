#pragma once

#include "land/LandSceneBase.h"
#include "land/LandScreenNames.h"

class CSLoaderEx;
class LandArenaLogTable;

// The arena facility of the land map: the log of arena matches (sample rows for now). Its return
// button goes back to the map.
class LandArenaScene : public LandSceneBase {
public:
    static constexpr const char* kScreenName = LandScreenNames::kArena;
    static constexpr const char* kLayoutFile = "csb/land/LandArenaScene.csb";

    static LandArenaScene* create() { return engine::createObject<LandArenaScene>(); }
    bool init() override;
    LandArenaScene() = default;

    bool sceneLoadStateLayout();
    void callbackReturn(engine::Node* sender) override;

    CSLoaderEx* getLayout() const { return layout_; }
    LandArenaLogTable* getTable() const { return table_; }

private:
    CSLoaderEx* layout_ = nullptr;        // child
    LandArenaLogTable* table_ = nullptr;  // under the layout's "list_frame.node"
};
